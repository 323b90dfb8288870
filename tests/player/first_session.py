#!/usr/bin/env python3
"""A person's first session, played in the real window.

Starts a private X server (Xvfb on a display number of its own), runs the game in its window on
a fresh data folder and plays it with real X input events (XTEST, through xdotool): the mouse
goes to where a button is drawn and clicks it, keys are pressed and held as a person holds them.
Where things are drawn is read from the window's layout file (HEROFIGHT_PROBE); nothing inside
the game is called. The road: the loading scene, every tutorial lesson (the transformation
included; the skip question opened and answered No), the tutorial's real fight and its panel,
the home screen, Play, the story hero pick, the map, the level dialog, the story dialogue, a
fight won with the keyboard, its panel's Next level, level 2's pause panel and Resume, level 2 lost
standing still (the revive offer and the defeat), and its Map button to the map with level 2 still
current. A screenshot of each step is written into the output folder; every wait
has its own time limit, and a step that times out writes a screenshot and fails the run.

    tests/player/first_session.py --game build/release/bin/herofight --out build/release/player [--language vi]
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STEP_SECONDS = 25      # a screen to come up, a lesson to move on
FIGHT_SECONDS = 150    # a whole fight won with the keyboard

# What a lesson's control is worked with: a key tapped, or held until the lesson moves on.
# A hero's skill costs: its ratio record in the game's tables (every hero fights with the same one).
RATIOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "ratios.json")
HERO_RATIO = "CharacterNormal"

CONTROL_KEYS = {
    "attack": ("tap", "j"), "jump": ("tap", "k"), "dash": ("tap", "l"), "defend": ("hold", "s"),
    "charge": ("hold", "h"), "skill1": ("tap", "u"), "skill2": ("tap", "i"), "skill3": ("tap", "o"),
    "active": ("tap", "p"),
}


class StepFailed(Exception):
    pass


class Screen:
    """One reading of the window's layout file."""

    def __init__(self, text):
        self.frame = -1
        self.scene = ""
        self.window = (0, 0, 1280, 720)
        self.buttons, self.texts, self.images, self.uifigures, self.figures = [], [], [], [], []
        for line in text.splitlines():
            f = line.split("\t")
            kind = f[0]
            if kind == "frame":
                self.frame = int(f[1])
            elif kind == "scene":
                self.scene = f[1]
            elif kind == "button":
                self.buttons.append((f[1], tuple(map(int, f[2:6])), f[6] == "1"))
            elif kind == "text":
                self.texts.append((f[1], tuple(map(int, f[2:6])), "\t".join(f[6:])))
            elif kind == "image":
                self.images.append((f[1], tuple(map(int, f[2:6])), f[6], float(f[7])))
            elif kind == "uifigure":
                self.uifigures.append((f[1], tuple(map(int, f[2:6])), f[6] if len(f) > 6 else ""))
            elif kind == "figure":
                self.figures.append((f[1], int(f[2]), int(f[3])))
            elif kind == "window":
                self.window = tuple(map(int, f[1:5]))

    def button(self, suffix, live=True):
        for path, rect, ok in self.buttons:
            if path.endswith(suffix) and (ok or not live):
                return rect
        return None

    def text(self, suffix):
        for path, _, t in self.texts:
            if path.endswith(suffix):
                return t
        return None

    def shown(self, suffix):
        return any(p.endswith(suffix) for p, *_ in self.buttons + self.texts + self.images + self.uifigures)

    def uifigure(self, suffix):
        for path, rect, _ in self.uifigures:
            if path.endswith(suffix):
                return rect
        return None


class Session:
    def __init__(self, game, out, language):
        self.game = game
        self.language = language
        self.out = out
        self.work = tempfile.mkdtemp(prefix="herofight-player-")
        self.probe = os.path.join(self.work, "probe")
        os.makedirs(self.probe)
        self.display = None
        self.xvfb = None
        self.proc = None
        self.step = 0
        self.held = set()
        self.log = open(os.path.join(out, "game.log"), "w")

    # --- the X server and the game

    def start(self):
        for n in range(140, 240):
            if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
                self.display = f":{n}"
                break
        if not self.display:
            raise StepFailed("no free display number for Xvfb")
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait(lambda: os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}"), 10, "the X server to start",
                  screen=False)
        env = dict(os.environ, DISPLAY=self.display, HEROFIGHT_PROBE=self.probe, SDL_AUDIODRIVER="dummy")
        env.pop("WAYLAND_DISPLAY", None)
        env["LC_ALL"] = env["LANG"] = "vi_VN.UTF-8" if self.language == "vi" else "en_US.UTF-8"
        self.proc = subprocess.Popen([self.game, "--data-dir", os.path.join(self.work, "data")], env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        for k in list(self.held):
            self.keyup(k)
        for p in (self.proc, self.xvfb):
            if p and p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.log.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- looking

    def read(self):
        if self.proc and self.proc.poll() is not None:
            raise StepFailed(f"the game ended (exit {self.proc.returncode}); see {self.log.name}")
        try:
            with open(os.path.join(self.probe, "layout.txt")) as f:
                return Screen(f.read())
        except FileNotFoundError:
            return Screen("")

    def wait(self, predicate, seconds, what, screen=True):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = predicate(self.read()) if screen else predicate()
            if value:
                return value
            time.sleep(0.05)
        if screen:
            self.shot("timed-out", quiet=True)
        raise StepFailed(f"waited {seconds} s for {what}")

    def shot(self, name, quiet=False):
        self.step += 1
        path = os.path.abspath(os.path.join(self.out, f"{self.step:02d}-{name}.png"))
        if os.path.exists(path):
            os.remove(path)
        with open(os.path.join(self.probe, "shot.part"), "w") as f:
            f.write(path + "\n")
        os.replace(os.path.join(self.probe, "shot.part"), os.path.join(self.probe, "shot"))
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and not os.path.exists(path):
            time.sleep(0.05)
        if not quiet:
            print(f"  screenshot {os.path.basename(path)}", flush=True)

    # --- X input (XTEST)

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display), check=True)

    def click_at(self, rect):
        x, y, w, h = rect
        self.xdo("mousemove", str(x + w // 2), str(y + h // 2))
        time.sleep(0.05)
        self.xdo("mousedown", "1")
        time.sleep(0.08)
        self.xdo("mouseup", "1")

    def click(self, suffix, seconds=STEP_SECONDS):
        rect = self.wait(lambda s: s.button(suffix), seconds, f"the button {suffix} to be pressable")
        self.click_at(rect)
        return rect

    def tap(self, key):
        self.keydown(key)
        time.sleep(0.08)
        self.keyup(key)

    def keydown(self, key):
        self.xdo("keydown", key)
        self.held.add(key)

    def keyup(self, key):
        self.xdo("keyup", key)
        self.held.discard(key)

    def release_all(self):
        for k in list(self.held):
            self.keyup(k)


# --- the road


def tutorial(s):
    s.wait(lambda sc: sc.scene == "Tutorial" and sc.text("TextBox/txt_content"), STEP_SECONDS * 2,
           "the tutorial's first line")
    time.sleep(0.8)  # typed whole
    s.shot("tutorial-first-line")
    # The skip question, answered No: the lessons go on.
    s.click("TutorialUi/btn_skip")
    s.wait(lambda sc: sc.button("AreUSure/btn_no"), STEP_SECONDS, "the skip question")
    s.shot("tutorial-skip-question")
    s.click("AreUSure/btn_no")
    s.wait(lambda sc: not sc.shown("AreUSure/frame"), STEP_SECONDS, "the skip question to close")

    advance = ["click", "space", "Return"]
    taps = 0
    lessons = 0
    while True:
        sc = s.wait(lambda sc: sc if (sc.text("TextBox/txt_content") or sc.uifigure("TutorialUi/Hand"))
                    and not sc.shown("PanelEndTutorial") else (sc if not sc.button("TutorialUi/btn_skip", live=False)
                                                                and sc.scene == "Tutorial" else None),
                    STEP_SECONDS, "a tutorial line or lesson")
        if not sc.button("TutorialUi/btn_skip", live=False):
            return  # the lessons are over: the real fight
        line = sc.text("TextBox/txt_content")
        if line:
            time.sleep(0.7)  # the line types in half a second
            sc = s.read()
            line = sc.text("TextBox/txt_content")
            if not line:
                continue
            how = advance[taps % len(advance)]
            taps += 1
            if how == "click":
                s.click("TutorialUi/TextBox")
            else:
                s.tap(how)
            s.wait(lambda now: now.text("TextBox/txt_content") != line, 5, f"the line \"{line}\" to go on ({how})")
            continue
        hand = sc.uifigure("TutorialUi/Hand")
        caption = sc.text("HandTitle/txt_hint") or ""
        lessons += 1
        control = nearest_control(sc, hand)
        s.shot(f"tutorial-lesson-{control}")
        print(f"  lesson {lessons}: the hand on {control}, \"{caption}\"", flush=True)
        play_lesson(s, control, hand, caption)


def nearest_control(sc, hand):
    """The fight control drawn nearest the pointing hand."""
    hx, hy = hand[0] + hand[2] / 2, hand[1] + hand[3] / 2
    best, dist = None, None
    for path, (x, y, w, h), _, _ in sc.images:
        parts = path.split("/")
        name = parts[-1]
        if name not in CONTROL_KEYS and name != "Joystick":
            continue
        d = (x + w / 2 - hx) ** 2 + (y + h / 2 - hy) ** 2
        if dist is None or d < dist:
            best, dist = name, d
    return best


def moved_on(hand, caption):
    def check(sc):
        now = sc.uifigure("TutorialUi/Hand")
        return now is None or now != hand or (sc.text("HandTitle/txt_hint") or "") != caption
    return check


def play_lesson(s, control, hand, caption):
    done = moved_on(hand, caption)
    deadline = time.monotonic() + STEP_SECONDS
    if control == "Joystick":
        sc = s.read()
        player, enemy = fighters(sc)
        key = "Right" if enemy[1] > player[1] else "Left"
        s.keydown(key)
        try:
            s.wait(done, STEP_SECONDS, "the walk lesson to move on (walking to the opponent)")
        finally:
            s.keyup(key)
        return
    how, key = CONTROL_KEYS[control]
    if how == "hold":
        s.keydown(key)
        try:
            s.wait(done, STEP_SECONDS, f"the {control} lesson to move on (holding {key})")
        finally:
            s.keyup(key)
        return
    while time.monotonic() < deadline:
        s.tap(key)
        end = time.monotonic() + (3 if control.startswith("skill") or control == "active" else 0.5)
        while time.monotonic() < end:
            if done(s.read()):
                return
            time.sleep(0.05)
    s.shot("timed-out", quiet=True)
    raise StepFailed(f"the {control} lesson did not move on after tapping {key} for {STEP_SECONDS} s "
                     f"(mana {s.read().text('txt_player_mp')})")


def fighters(sc, enemy_path=None):
    figs = sorted(sc.figures, key=lambda f: f[1])
    if len(figs) < 2:
        return None, None
    if enemy_path:
        enemy = next((f for f in figs if f[0] == enemy_path), None)
        player = next((f for f in figs if f[0] != enemy_path), None)
        return player, enemy
    return figs[0], figs[-1]


def mana_of(sc):
    """The player's mana as its label shows it ("210/420")."""
    shown = sc.text("Canvas/txt_player_mp") or "0/0"
    try:
        return float(shown.split("/")[0])
    except ValueError:
        return 0.0


def skill_costs():
    """(key, mana) of the three skills, the dearest first, as the hero's ratio record sets them."""
    with open(RATIOS) as f:
        record = next(r for r in json.load(f)["ratioInformation"] if r["id"] == HERO_RATIO)
    return [("o", record["skill3Mp"]), ("i", record["skill2Mp"]), ("u", record["skill1Mp"])]


def hit_points(sc, side):
    """A side's ("player", "enemy") hit-point bar as a share of full, or None where it is not drawn."""
    return next((round(fill, 2) for path, _, _, fill in sc.images if path.endswith(f"Canvas/img_{side}_hp")), None)


def keyboard_fight(s, won, lost, what):
    """Walks up to the opponent, attacks with J and casts the dearest skill the bar pays for, until
    won; a fight that is lost (its panel up) fails at once."""
    sc = s.wait(lambda sc: sc if len(sc.figures) >= 2 else None, STEP_SECONDS, "both fighters")
    enemy_path = fighters(sc)[1][0]
    costs = skill_costs()
    # Near enough to the opponent to stop walking: an eighth of the window's width.
    reach = max(60, sc.window[2] // 8)
    deadline = time.monotonic() + FIGHT_SECONDS
    walking = None
    last_skill = time.monotonic()
    try:
        while time.monotonic() < deadline:
            sc = s.read()
            if won(sc):
                return sc
            if lost(sc):
                s.release_all()
                s.shot("lost", quiet=True)
                raise StepFailed(f"{what} was lost with the keyboard (the opponent kept {hit_points(sc, 'enemy')} "
                                 f"of its hit points)")
            player, enemy = fighters(sc, enemy_path)
            side = None
            if player and enemy:
                side = "Right" if enemy[1] > player[1] else "Left"
            if side and abs(enemy[1] - player[1]) > reach:
                if walking != side:
                    if walking:
                        s.keyup(walking)
                    s.keydown(side)
                    walking = side
                time.sleep(0.1)
                continue
            if walking:
                s.keyup(walking)
                walking = None
            # The strongest skill the bar pays for; else a combo, then a moment on guard.
            mana = mana_of(sc)
            cast = next((key for key, cost in costs if mana >= cost), None)
            if cast and time.monotonic() - last_skill > 1.5:
                s.tap(cast)
                last_skill = time.monotonic()
                time.sleep(0.3)
                continue
            for _ in range(4):
                s.tap("j")
                time.sleep(0.1)
            s.keydown("s")
            time.sleep(0.3)
            s.keyup("s")
            time.sleep(0.05)
    finally:
        s.release_all()
    s.shot("timed-out", quiet=True)
    raise StepFailed(f"{what} was not won with the keyboard in {FIGHT_SECONDS} s")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--language", choices=["en", "vi"], default="en", help="the device language of the first run")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.endswith(".png"):
            os.remove(os.path.join(args.out, old))
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"player test: {tool} is missing (scripts/setup installs it)")
            return 1
    s = Session(os.path.abspath(args.game), args.out, args.language)
    started = time.monotonic()
    try:
        s.start()
        print("player test: the loading scene", flush=True)
        s.wait(lambda sc: sc.scene in ("Loading", "Home", "Tutorial"), STEP_SECONDS, "the window's first frames")
        s.shot("loading")
        print("player test: the tutorial", flush=True)
        tutorial(s)
        print("player test: the tutorial's real fight", flush=True)
        s.shot("tutorial-real-fight")
        keyboard_fight(s, lambda sc: sc.button("PanelEndTutorial/btn_home") and sc.shown("rectWin/txt_title"),
                       lambda sc: sc.shown("rectLose/txt_title"), "the tutorial's fight")
        time.sleep(1.2)
        s.shot("tutorial-end-panel")
        s.click("PanelEndTutorial/btn_home")
        home(s)
    except StepFailed as e:
        print(f"player test FAILED at step {s.step}: {e}\n  screenshots in {args.out}", flush=True)
        sc = s.read()
        print(f"  on screen ({sc.scene}): " + ", ".join(p for p, _, ok in sc.buttons if ok), flush=True)
        return 1
    finally:
        s.stop()
    print(f"player test passed in {time.monotonic() - started:.0f} s; screenshots in {args.out}")
    return 0


def home(s):
    s.wait(lambda sc: sc.scene == "Home", STEP_SECONDS * 2, "the home scene")
    time.sleep(1.5)
    s.shot("home-login-calendar")
    s.click("DailyRewardDialog/Box/btn_claim")
    s.wait(lambda sc: sc.button("ResutlsDialog/Reward/btn_nothanks"), STEP_SECONDS, "the reward popup's No thanks")
    s.shot("home-reward-popup")
    s.click("ResutlsDialog/Reward/btn_nothanks")
    s.click("HomeCanvas/btn_start")
    s.wait(lambda sc: sc.button("SelectModeCanvas/tabStory"), STEP_SECONDS, "mode selection")
    s.shot("mode-selection")
    s.click("SelectModeCanvas/tabStory")
    time.sleep(0.5)
    s.click("SelectModeCanvas/btn_Next")
    s.wait(lambda sc: sc.button("HeroesSelectedManager/btn_fight", live=False), STEP_SECONDS, "the story hero pick")
    time.sleep(0.8)
    s.shot("story-hero-pick")
    s.click("Content/Cell 0 to 4/Hero0")  # the first owned hero
    time.sleep(0.5)
    s.click("HeroesSelectedManager/btn_fight")
    sc = s.wait(lambda sc: sc if sc.button("StoryManager/Levels/level_1", live=False) else None, STEP_SECONDS,
                "the story map")
    time.sleep(0.8)
    if s.read().button("TutorialStory/btn_close"):
        s.shot("story-map-tutorial")
        s.click("TutorialStory/btn_close")
        time.sleep(0.5)
    s.shot("story-map")
    s.click("StoryManager/Levels/level_1")
    s.wait(lambda sc: sc.button("ResultStoryDialog/Panel/btn_Fight"), STEP_SECONDS, "the level dialog")
    time.sleep(0.6)
    s.shot("story-level-dialog")
    s.click("ResultStoryDialog/Panel/btn_Fight")
    story_fight(s)


def lost_story_fight(sc):
    """The lose panel is up: its revive offer or its defeat."""
    return sc.button("PanelLose/before/btn_nothanks", live=False) or sc.button("PanelLose/after/btn_map", live=False)


def story_fight(s):
    s.wait(lambda sc: sc.scene == "InGame" and sc.button("box/btn_next"), STEP_SECONDS * 2, "the story dialogue")
    lines = 0
    advance = ["click", "space", "Return"]
    while True:
        time.sleep(1.0)  # the line types in half a second
        sc = s.read()
        if not sc.button("box/btn_next"):
            break
        line = sc.text("box/txt_content")
        lines += 1
        s.shot(f"story-dialogue-line-{lines}")
        how = advance[(lines - 1) % len(advance)]
        if how == "click":
            s.click("box/btn_next")
        else:
            s.tap(how)
        s.wait(lambda now: now.text("box/txt_content") != line or not now.button("box/btn_next"), 5,
               f"the dialogue line \"{line}\" to go on ({how})")
    print(f"player test: the story dialogue told {lines} lines; the fight", flush=True)
    s.wait(lambda sc: sc.button("Canvas/attack"), STEP_SECONDS, "the fight controls")
    s.shot("story-fight")
    keyboard_fight(s, lambda sc: sc.button("PanelWin/after/btn_next_level"), lost_story_fight,
                   "story level 1")
    time.sleep(1.5)
    s.shot("story-win-panel")
    s.click("PanelWin/after/btn_next_level")
    # Level 2 starts; its pause panel takes the player home, where the map opens again.
    s.wait(lambda sc: sc.scene == "InGame" and sc.button("Canvas/btn_pause") and sc.button("Canvas/attack"),
           STEP_SECONDS * 2, "story level 2's fight")
    s.shot("story-level-2")
    # The pause button works once the fight has started (after the ready banner).
    deadline = time.monotonic() + STEP_SECONDS
    while not s.read().button("PanelPause/btn_resume"):
        if time.monotonic() > deadline:
            s.shot("timed-out", quiet=True)
            raise StepFailed("the pause button did not open the pause panel")
        s.click("Canvas/btn_pause")
        time.sleep(1.0)
    s.shot("pause-panel")
    s.click("PanelPause/btn_resume")
    s.wait(lambda sc: sc.button("Canvas/attack"), STEP_SECONDS, "the fight controls after Resume")
    # The player stands still and loses: the revive offer, No thanks, the defeat, the map.
    print("player test: level 2 lost on purpose: the revive offer and the defeat", flush=True)
    s.wait(lambda sc: sc.button("PanelLose/before/btn_nothanks") or sc.button("PanelLose/after/btn_map"),
           FIGHT_SECONDS, "the lose panel")
    if s.read().button("PanelLose/before/btn_nothanks"):
        s.shot("revive-offer")
        s.click("PanelLose/before/btn_nothanks")
    s.wait(lambda sc: sc.button("PanelLose/after/btn_map"), STEP_SECONDS, "the defeat view")
    time.sleep(0.8)
    s.shot("defeat-panel")
    s.click("PanelLose/after/btn_map")
    s.wait(lambda sc: sc.scene == "Home", STEP_SECONDS * 2, "the home scene")
    # Leaving a fight may show an interstitial (now or a moment later): the player closes it.
    deadline = time.monotonic() + STEP_SECONDS
    while not s.read().button("StoryManager/Levels/level_2"):
        if time.monotonic() > deadline:
            s.shot("timed-out", quiet=True)
            raise StepFailed("waited for the story map again")
        ad = s.read().button("AdPlaceholder/btn_close")
        if ad:
            s.shot("interstitial")
            s.click_at(ad)
        time.sleep(0.3)
    time.sleep(0.8)
    s.shot("story-map-level-2")
    sc = s.read()
    marked = [p.split("/") for p, *_ in sc.images]
    current = [m[-2] for m in marked if len(m) > 2 and m[-1] == "arrow" and m[-3] == "Levels"]
    if current != ["level_2"]:
        raise StepFailed(f"level 2 is not the current level on the map (marked: {current})")
    print("player test: the map shows level 2 current", flush=True)


if __name__ == "__main__":
    sys.exit(main())
