#!/usr/bin/env python3
"""Writes the combatants' clip timelines and the combatant map under data/clips/.

    data/clips/shared.json       the locomotion, combo and reaction clips every combatant plays
    data/clips/<Script>.json     one per skill script: its skill clips (and a first form's
                                 awakening clip), merged over the shared set at load time
    data/clips/combatants.json   every CharacterState: its skill script, base, template layout,
                                 ratio record, voice, camera presets and awakened form

The recipes below are the one place where a skill's events, their order and their count are
written down. The handler rows (kind, damage base and share, push rule, ...) are not: they are
read from data/skills.json, the file the game's scripts take their tables from, so the tool
can check before writing that every skill clip spends exactly its budget, that its pushing
tick comes last and that every event it fires has a handler.

Run from anywhere:  python3 tools/gen_clips.py        (the output is committed)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "clips")
CONTROLLER = os.path.join(ROOT, "data", "animators", "combatant.json")

# ---------------------------------------------------------------------------------------------
# The event vocabulary: names the base scripts answer, and the names skill scripts may add.

BASE_EVENTS = ["Walk", "Run", "Buff", "Defend", "EndHit", "Jump", "EndJump", "EndAttack", "EndSkill",
               "ResetIdle", "NormalAttack", "SkillStopTuLuc", "DashToTarget", "StartTele", "StopTele",
               "SkillEndPlayCam"]
AWAKENING_EVENTS = ["TuLuc_LevelUp", "LevelUp"]
SCRIPT_EVENTS = ["Skill1", "Skill2TuLuc", "Skill2", "Skill2Instance", "DamToTarget", "DamToTarget1",
                 "DamToTargetPush", "Skill3TuLuc", "Skill3", "Skill3Instance", "Skill3ToTarget",
                 "Skill3Effect", "DamToTarget3"]

BASES = {
    "BaseForm1Skill": BASE_EVENTS + AWAKENING_EVENTS,
    "BaseAwakenSkill": BASE_EVENTS,
    "BaseForm2Skill": BASE_EVENTS + AWAKENING_EVENTS,
    "BaseCreepSkill": BASE_EVENTS,
}

# ---------------------------------------------------------------------------------------------
# Handler rows, from data/skills.json. Each row becomes what the timing and the checks need:
# kind, budget (1, 2 or 3 names the damage base BulletDamage, Skill2Damage, Skill3Damage; None
# for no damage), fraction (one number, or a pair for stt 0 and stt != 0; a spread's is per
# ball, three balls an event) and push ("never", "always", "stt" (stt != 0), "stt>=n" or
# "collider", a projectile that keeps its collider's own rule, which knocks back).

ROWS_FILE = os.path.join(ROOT, "data", "skills.json")


def read_rows():
    with open(ROWS_FILE) as f:
        return json.load(f)["scripts"]


ROWS = read_rows()


def share(value):
    if isinstance(value, str):
        m, n = value.split("/")
        return int(m) / int(n)
    return float(value)


def handler_of(row):
    kind = row["kind"].lower()
    extra = row.get("extra")
    if kind == "hit" and extra in ("Sweep", "Aim"):
        kind += "+" + extra.lower()
    elif kind == "sweep" and extra == "Hit":
        kind = "sweep+hit"
    elif kind == "orb":
        kind = "orb-make" if row.get("orbCount") else "orb"
    fraction = share(row.get("fraction", 0))
    if "fractionFinal" in row:
        fraction = (fraction, share(row["fractionFinal"]))
    push = row.get("push", "Never")
    push = {"Collider": "collider", "Never": "never", "Always": "always", "SttNonZero": "stt"}.get(
        push, f"stt>={row.get('pushFrom', 0)}")
    return {"kind": kind, "budget": {"Bullet": 1, "Skill2": 2, "Skill3": 3}.get(row.get("base")),
            "fraction": fraction, "push": push}


def rows_of(name):
    s = ROWS[name]
    return s["rows"] if "rows" in s else s["species"]["Elite1"]


# A skill recipe lists its events in order: a name, or (name, stt). "ticks:Name:n" expands to n
# events of Name with stt 0 and a last one with stt 1; "orbs:Name:n" to stt 0 .. n - 1.
# "close" in a skill makes it open by closing in: a glide (skill 2) or a blink (skill 3).

SCRIPTS = {}


def script(name, skill2, skill3=None, close2=False, close3=False):
    if name not in ROWS:
        raise SystemExit(f"{name}: no rows in {ROWS_FILE}")
    handlers = {r["event"]: handler_of(r) for r in rows_of(name)}
    SCRIPTS[name] = {"base": ROWS[name]["base"], "handlers": handlers, "skills": {
        "skill1": ["Skill1"], "skill2": skill2, "skill3": skill3}, "close": {"skill2": close2, "skill3": close3}}


# Thor
script("ThorForm1Event", ["DamToTarget", "Skill2"], ["Skill3Instance", "Skill3"], close2=True)
script("ThorForm2Event", ["DamToTarget", "Skill2"], ["ticks:DamToTarget3:4"], close2=True)
script("ThorForm3Event", ["Skill2", "ticks:DamToTarget:3"], ["Skill3"])
# Wolverine
script("WolverineForm1Event", ["ticks:DamToTarget:4"], ["ticks:DamToTarget3:6"], close2=True, close3=True)
script("WolverineForm2Event", ["ticks:DamToTarget:5"], ["ticks:DamToTarget3:12"], close2=True, close3=True)
script("WolverineForm3Event", ["ticks:DamToTarget:1"], ["ticks:DamToTarget3:16"], close2=True, close3=True)
# BlackWidow
script("BlackWidowForm1Event", ["ticks:Skill2:6"], ["ticks:DamToTarget3:3"], close3=True)
script("BlackWidowForm2Event", ["Skill2"], ["ticks:DamToTarget3:7"], close3=True)
script("BlackWidowForm3Event", ["ticks:DamToTarget:3"], ["ticks:DamToTarget3:13"], close2=True, close3=True)
# CaptainAmerica
script("CaptainAmericaForm1Event", ["Skill2", "DamToTarget"], ["Skill3"], close3=True)
# CaptainAmerica awakened forms
script("CaptainAmericaForm2Event", ["Skill2", "DamToTarget"], ["Skill3"], close3=True)
script("CaptainAmericaForm3Event", ["DamToTarget"] * 4 + ["Skill2"],
       ["Skill3ToTarget", "Skill3Instance", "Skill3", "Skill3", "Skill3", "DamToTarget3"], close2=True)
# CaptainMarvel
script("CaptainMarvelForm1Event", ["Skill2Instance", "Skill2"], ["Skill3Instance", "Skill3"])
script("CaptainMarvelForm2Event", ["Skill2"], ["ticks:DamToTarget3:5"], close3=True)
script("CaptainMarvelForm3Event", ["ticks:DamToTarget:4"], ["ticks:DamToTarget3:11"], close2=True, close3=True)
# DoctorStrange: the orbs launch in the order of their points, each after its skill's making event
script("DoctorStrangeForm1Event", ["Skill2Instance", "ticks:Skill2:2"], ["Skill3Instance", "Skill3Effect", "Skill3"])
script("DoctorStrangeForm2Event", ["orbs:Skill2:3"], ["Skill3Instance", "ticks:Skill3:2"])
script("DoctorStrangeForm3Event", ["Skill2Instance", "Skill2"], ["orbs:Skill3:6"])
# HawkEye
script("HawkEyeForm1Event", ["Skill2"], ["ticks:Skill3:10"])
script("HawkEyeForm2Event", ["Skill2"], ["Skill3Instance", "Skill3"])
script("HawkEyeForm3Event", ["Skill2"], ["Skill3"] * 5 + ["ticks:DamToTarget3:5"])
# DeadPool
script("DeadPoolForm1Event", ["ticks:Skill2:6"], ["DamToTarget3"] * 14 + ["Skill3"], close3=True)
script("DeadPoolForm2Event", ["Skill2", "DamToTarget", "DamToTarget", "DamToTargetPush"],
       ["DamToTarget3"] * 13 + ["Skill3"], close3=True)
script("DeadPoolForm3Event", ["ticks:Skill2:2"], ["DamToTarget3"] * 5 + ["Skill3"], close3=True)
# IronMan
script("IronManForm1Event", ["Skill2Instance", "ticks:DamToTarget:3"], ["Skill3Instance", "Skill3"])
script("IronManForm2Event", ["DamToTarget"], ["Skill3Instance", "Skill3"], close2=True)
script("IronManForm3Event", ["Skill2Instance", "ticks:Skill2:1"], ["Skill3Instance", "Skill3"])
# Hulk
script("HulkForm1Event", ["DamToTarget"], ["ticks:DamToTarget3:7"], close2=True, close3=True)
script("HulkForm2Event", ["ticks:DamToTarget:2"], ["ticks:DamToTarget3:14"], close2=True, close3=True)
script("HulkForm3Event", ["ticks:DamToTarget:2"], ["ticks:DamToTarget3:7"], close2=True, close3=True)
# Loki
script("LokiForm1Event", ["Skill2Instance", "Skill2"], ["Skill3Instance", "Skill3"])
script("LokiForm2Event", ["Skill2Instance", "Skill2"], ["Skill3Instance", "Skill3"])
script("LokiForm3Event", ["ticks:DamToTarget:4"], ["Skill3Instance", "ticks:Skill3:4"], close2=True)
# SpiderMan: strings of throws and of blows, each closed by a pushing blow
script("SpiderManForm1Event", ["Skill2", "DamToTarget"], ["DamToTarget3"] * 4 + ["Skill3"], close3=True)
script("SpiderManForm2Event", ["Skill2"] * 6 + ["DamToTarget"], ["DamToTarget3"] * 5 + ["Skill3"], close3=True)
script("SpiderManForm3Event", ["Skill2"] * 6 + ["DamToTarget"], ["DamToTarget3"] * 9 + ["Skill3"], close3=True)
# Thanos
script("ThanosForm1Event", ["DamToTarget"], ["ticks:DamToTarget3:3"], close2=True, close3=True)
script("ThanosForm2Event", ["Skill2Instance", "ticks:Skill2:3"], ["Skill3"])
script("ThanosForm3Event", ["ticks:DamToTarget:6"], ["ticks:DamToTarget3:3"], close2=True, close3=True)
# BlackPanther
script("BlackPantherForm1Event", ["Skill2"], ["DamToTarget3"] * 5 + ["Skill3"], close3=True)
script("BlackPantherForm2Event", ["Skill2"], ["DamToTarget3"] * 5 + ["Skill3"], close3=True)
script("BlackPantherForm3Event", ["DamToTarget1", "Skill2"], ["DamToTarget3"] * 5 + ["Skill3"], close2=True,
       close3=True)


def steps_of(name, event, count):
    """count events of a row: ticks whose last one pushes when the row pushes by stt."""
    push = next(r.get("push", "Never") for r in rows_of(name) if r["event"] == event)
    return [f"ticks:{event}:{count}"] if push == "SttNonZero" else [event] * count


def closes(name, event):
    return next(r["kind"] for r in rows_of(name) if r["event"] == event) == "Hit"


# Creeps: the skill-1 bullet, the skill-2 charge and one skill-2 attack (event, count); no skill 3.
CREEP_ATTACKS = {
    "BlackPantherCreepEvent": ("DamToTarget", 1),
    "CaptainAmericaCreepEvent": ("DamToTarget", 5),
    "DeadPoolCreepEvent": ("Skill2", 2),
    "DoctorStrangeCreepEvent": ("Skill2", 1),
    "HawkEyeCreepEvent": ("Skill2", 1),
    "HulkCreepEvent": ("DamToTarget", 1),
    "IronManCreepEvent": ("Skill2", 3),
    "JotunCreepEvent": ("DamToTarget", 1),
    "LokiCreepEvent": ("Skill2", 3),
    "SpiderManCreepEvent": ("DamToTarget", 5),
    "WolverineCreepEvent": ("DamToTarget", 2),
}
for name, (event, count) in CREEP_ATTACKS.items():
    script(name, steps_of(name, event, count), None, close2=closes(name, event))

# Elites and the bosses of chapters 12 and 13: besides a creep's events a skill-3 charge, an
# optional opening event of skill 3 (an aim or a drop, "Skill3Instance") and a skill-3 attack.
ELITES = {
    # name: (skill-2 event, count, skill-3 event, count, skill 3 opens with Skill3Instance)
    "BlackPantherEliteEvent": ("DamToTarget", 1, "Skill3", 1, False),
    "CaptainAmericaEliteEvent": ("DamToTarget", 5, "DamToTarget3", 1, False),
    "DeadPoolEliteEvent": ("Skill2", 1, "DamToTarget3", 3, False),
    "DoctorStrangeEliteEvent": ("Skill2", 1, "Skill3", 2, True),
    "HawkEyeEliteEvent": ("Skill2", 1, "Skill3", 10, False),
    "HulkEliteEvent": ("DamToTarget", 1, "DamToTarget3", 3, False),
    "IronManEliteEvent": ("Skill2", 3, "Skill3", 1, True),
    "JotunEliteEvent": ("DamToTarget", 1, "Skill3", 1, False),
    "LokiEliteEvent": ("Skill2", 3, "Skill3", 1, False),
    "SpiderManEliteEvent": ("Skill2", 4, "DamToTarget3", 5, False),
    "ThanosEliteEvent": ("DamToTarget", 2, "Skill3", 2, True),
    "WolverineEliteEvent": ("DamToTarget", 2, "DamToTarget3", 5, False),
    "Cam12Boss1Event": ("DamToTarget", 2, "DamToTarget3", 5, False),
    "Cam12Boss2Event": ("DamToTarget", 2, "DamToTarget3", 1, False),
    "Cam13Boss1Event": ("Skill2", 1, "DamToTarget3", 1, False),
    "Cam13Boss2Event": ("Skill2", 1, "Skill3", 2, True),
}
for name, (e2, n2, e3, n3, opens) in ELITES.items():
    skill3 = (["Skill3Instance"] if opens else []) + steps_of(name, e3, n3)
    script(name, steps_of(name, e2, n2), skill3, close2=closes(name, e2), close3=closes(name, e3))

# ---------------------------------------------------------------------------------------------
# The clips. Names are the clip names of the shared controller (data/animators/combatant.json);
# what a clip fires follows what the controllers expect of it.


def ev(time, name, value=None):
    e = {"time": round(time, 4), "name": name}
    if value is not None:
        e["int"] = value
    return e


def clip(length, events=(), loop=False):
    c = {"length": round(length, 4), "events": list(events)}
    if loop:
        c["loop"] = True
    return c


def shared_clips():
    clips = {
        "idle": clip(0.5, [ev(0, "ResetIdle")], loop=True),
        "walk_back": clip(0.6, [ev(0, "Walk")], loop=True),
        "walk_front": clip(0.6, [ev(0, "Run")], loop=True),
        "charge": clip(0.5, [ev(0, "Buff")], loop=True),
        "guard": clip(0.4, [ev(0, "Defend")], loop=True),
        "dash": clip(0.3, [], loop=True),
        "fall": clip(0.3, [], loop=True),
        "knock_down": clip(0.6),
        "win": clip(1.0, [], loop=True),
        "dead": clip(1.0),
    }
    for direction in ("front", "back"):
        # Take-off fires Jump on its last frame; the landing fires EndJump on its last frame.
        clips[f"jump_{direction}_start"] = clip(0.1, [ev(0.1, "Jump")])
        clips[f"jump_{direction}_up"] = clip(0.3)
        clips[f"jump_{direction}_down"] = clip(0.2)
        clips[f"jump_{direction}_end"] = clip(0.15, [ev(0.15, "EndJump")])
    for step in range(1, 6):
        length = 0.5 if step == 5 else 0.35
        clips[f"attack{step}"] = clip(length, [ev(length * 0.5 if step == 5 else 0.15, "NormalAttack", step),
                                               ev(length, "EndAttack", step)])
    for variant in range(1, 6):
        # The pushing reaction lasts as long as the knock-back slide.
        length = 0.65 if variant == 5 else 0.3
        clips[f"hit{variant}"] = clip(length, [ev(length, "EndHit")])
    return clips


GAP_HIT = 0.12
GAP_SHOT = 0.15
THROW_FLIGHT = 0.6  # longest flight of a throw across the arena (21 units at 0.025 s each), rounded up
CHARGE_TIME = 0.45


def expand(steps):
    out = []
    for s in steps:
        if isinstance(s, tuple):
            out.append(s)
        elif s.startswith("ticks:"):
            _, name, n = s.split(":")
            n = int(n)
            out += [(name, 0)] * (n - 1) + [(name, 1)]
        elif s.startswith("orbs:"):
            _, name, n = s.split(":")
            out += [(name, i) for i in range(int(n))]
        else:
            out.append((s, None))
    return out


def skill_clip(recipe, skill):
    handlers = recipe["handlers"]
    steps = expand(recipe["skills"][skill])
    events = []
    t = 0.05
    charge = f"{skill.capitalize()}TuLuc" if skill != "skill1" else None
    if charge and charge in handlers:
        events.append(ev(t, charge))
        t += CHARGE_TIME
        events.append(ev(t, "SkillStopTuLuc"))
        t += 0.05
    if recipe["close"].get(skill):
        if skill == "skill2":
            events.append(ev(t, "DashToTarget"))
            t += 0.2
        else:
            events.append(ev(t, "StartTele"))
            t += 0.2
            events.append(ev(t, "StopTele"))
            t += 0.1
    else:
        t += 0.15 if skill != "skill1" else 0.2
    last_throw = None
    for name, stt in steps:
        h = handlers[name]
        pushes = pushes_at(h, stt)
        if last_throw is not None and pushes and t < last_throw + THROW_FLIGHT:
            t = last_throw + THROW_FLIGHT  # let every throw land before the pushing blow
        events.append(ev(t, name, stt))
        if h["kind"] == "throw":
            last_throw = t
        t += GAP_SHOT if h["kind"] in ("bullet", "throw", "spread", "orb") else GAP_HIT
    if last_throw is not None:
        t = max(t, last_throw + THROW_FLIGHT)
    t += 0.15
    events.append(ev(t, "SkillEndPlayCam"))
    t += 0.05
    events.append(ev(t, "EndSkill"))
    return clip(t, events)


def awakening_clip():
    return clip(1.5, [ev(0.1, "TuLuc_LevelUp"), ev(1.2, "LevelUp")])


def empty_skill_clip():
    # A skill the combatant does not have still ends the cinematic and the skill at once.
    return clip(0.2, [ev(0.15, "SkillEndPlayCam"), ev(0.2, "EndSkill")])


# ---------------------------------------------------------------------------------------------
# Checks of every recipe against its handler table.


def fraction_of(h, stt):
    f = h["fraction"]
    if isinstance(f, tuple):
        return f[1] if stt else f[0]
    if h["kind"] == "spread":
        return 3 * f  # three balls an event, each with the row's share
    return f


def pushes_at(h, stt):
    p = h["push"]
    if p in ("always", "collider"):
        return True
    if p == "never":
        return False
    if p == "stt":
        return bool(stt)
    if p.startswith("stt>="):
        return (stt or 0) >= int(p[5:])
    raise ValueError(p)


def check(name, recipe, clips):
    errors = []
    allowed = set(BASES[recipe["base"]]) | set(recipe["handlers"])
    for handler in recipe["handlers"]:
        if handler not in SCRIPT_EVENTS:
            errors.append(f"{name}: handler {handler} is not an event name")
    for clip_name, c in clips.items():
        budget = {"skill1": 1, "skill2": 2, "skill3": 3}.get(clip_name)
        total = 0.0
        seen_push = False
        last_damage_pushes = None
        for e in c["events"]:
            if e["name"] not in allowed:
                errors.append(f"{name}: clip {clip_name}: event {e['name']} has no handler")
                continue
            h = recipe["handlers"].get(e["name"])
            if not h or h["budget"] is None:
                continue
            if h["budget"] != budget:
                errors.append(f"{name}: clip {clip_name}: {e['name']} spends skill {h['budget']}'s damage")
            stt = e.get("int")
            total += fraction_of(h, stt)
            p = pushes_at(h, stt)
            if seen_push and not p:
                errors.append(f"{name}: clip {clip_name}: a non-pushing {e['name']} after a pushing tick")
            seen_push = seen_push or p
            last_damage_pushes = p
        if budget and clip_name in ("skill1", "skill2", "skill3") and c["events"][-2:] != [
                ev(c["events"][-2]["time"], "SkillEndPlayCam"), ev(c["events"][-1]["time"], "EndSkill")]:
            errors.append(f"{name}: clip {clip_name} does not end with SkillEndPlayCam, EndSkill")
        if budget and any(recipe["handlers"].get(e["name"], {}).get("budget") for e in c["events"]):
            if abs(total - 1.0) > 1e-6:
                errors.append(f"{name}: clip {clip_name} spends {total:.4f} of its budget")
            if not last_damage_pushes:
                errors.append(f"{name}: clip {clip_name}: the last damaging tick does not push")
    return errors


# ---------------------------------------------------------------------------------------------
# The combatants.

HEROES = [  # (CharacterState prefix, script prefix, female)
    ("Deadpool", "DeadPool", False), ("Spiderman", "SpiderMan", False), ("CapAmerica", "CaptainAmerica", False),
    ("Thor", "Thor", False), ("IronMan", "IronMan", False), ("Hulk", "Hulk", False),
    ("Wolverine", "Wolverine", False), ("Loki", "Loki", False), ("Thanos", "Thanos", False),
    ("Doctor", "DoctorStrange", False), ("BPanther", "BlackPanther", False), ("HawkEye", "HawkEye", False),
    ("CaptainMarvel", "CaptainMarvel", True), ("BlackWidow", "BlackWidow", True),
]

# Story chapters in CharacterState order: (opponent prefix, creep script, elite script, the
# stronger opponents at offsets 8 and 17 as (state name, script)).
CHAPTERS = [
    ("Deadpool", "DeadPoolCreepEvent", "DeadPoolEliteEvent",
     [("DeadpoolStoryForm2", "DeadPoolForm2Event"), ("DeadpoolStoryForm3", "DeadPoolForm3Event")]),
    ("Spiderman", "SpiderManCreepEvent", "SpiderManEliteEvent",
     [("SpidermanStoryForm2", "SpiderManForm2Event"), ("SpidermanStoryForm3", "SpiderManForm3Event")]),
    ("Loki", "LokiCreepEvent", "LokiEliteEvent",
     [("LokiStoryForm2", "LokiForm2Event"), ("LokiStoryForm3", "LokiForm3Event")]),
    ("Captain", "CaptainAmericaCreepEvent", "CaptainAmericaEliteEvent",
     [("CapAmericaStoryForm2", "CaptainAmericaForm2Event"), ("CapAmericaStoryForm3", "CaptainAmericaForm3Event")]),
    ("IronMan", "IronManCreepEvent", "IronManEliteEvent",
     [("IronManStoryForm2", "IronManForm2Event"), ("IronManStoryForm3", "IronManForm3Event")]),
    ("Hulk", "HulkCreepEvent", "HulkEliteEvent",
     [("HulkStoryForm2", "HulkForm2Event"), ("HulkStoryForm3", "HulkForm3Event")]),
    ("Jotun", "JotunCreepEvent", "JotunEliteEvent",
     [("ThorStoryForm2", "ThorForm2Event"), ("ThorStoryForm3", "ThorForm3Event")]),
    ("Wolverine", "WolverineCreepEvent", "WolverineEliteEvent",
     [("WolverineStoryForm2", "WolverineForm2Event"), ("WolverineStoryForm3", "WolverineForm3Event")]),
    ("Doctor", "DoctorStrangeCreepEvent", "DoctorStrangeEliteEvent",
     [("DoctorStoryForm2", "DoctorStrangeForm2Event"), ("DoctorStoryForm3", "DoctorStrangeForm3Event")]),
    ("BPanther", "BlackPantherCreepEvent", "BlackPantherEliteEvent",
     [("BPantherBoss1", "BlackPantherForm2Event"), ("BPantherBoss2", "BlackPantherForm3Event")]),
    ("Hawkeye", "HawkEyeCreepEvent", "HawkEyeEliteEvent",
     [("HawkeyeBoss1", "HawkEyeForm2Event"), ("HawkeyeBoss2", "HawkEyeForm3Event")]),
    # Chapter 12 has no family scripts of its own: its creeps and elites fight as the Jotun family.
    ("CamBoss12", "JotunCreepEvent", "JotunEliteEvent",
     [("CamBoss12_Boss1", "Cam12Boss1Event"), ("CamBoss12_Boss2", "Cam12Boss2Event")]),
    # Chapter 13: its creeps fight as the DoctorStrange family, its elites are Thanos's.
    ("CamBoss13", "DoctorStrangeCreepEvent", "ThanosEliteEvent",
     [("CamBoss13_Boss1", "Cam13Boss1Event"), ("CamBoss13_Boss2", "Cam13Boss2Event")]),
]
ELITE_OFFSETS = (2, 5, 11, 14)
STRONG_OFFSETS = (8, 17)
SPECIES_SCRIPTS = {"BlackPantherEliteEvent", "JotunEliteEvent", "ThanosEliteEvent"}


def read_state_names():
    """Every CharacterState name by value, read from core/CharacterState.h."""
    names = {}
    with open(os.path.join(ROOT, "core", "CharacterState.h")) as f:
        for line in f:
            line = line.strip().rstrip(",")
            if "=" in line and not line.startswith(("//", "enum", "#")):
                name, value = [p.strip() for p in line.split("=")]
                if value.isdigit():
                    names[int(value)] = name
    return names


def zooms(recipe):
    # Close-in skills get the near shot, the others the wide one.
    return ("Near" if recipe["close"]["skill2"] else "Normal",
            "Near" if recipe["close"]["skill3"] else "Far")


def combatants(names):
    rows = []

    def row(value, script_name, layout, ratio, sex="Male", awake=None, species=None):
        recipe = SCRIPTS[script_name]
        z2, z3 = zooms(recipe)
        r = {"id": names[value], "script": script_name, "base": recipe["base"], "layout": layout, "ratio": ratio,
             "sex": sex, "zoomSkill2": z2, "zoomSkill3": z3}
        if awake:
            r["awake"] = awake
        if species is not None:
            r["eliteSpecies"] = species
        rows.append(r)

    for i, (state, hero, female) in enumerate(HEROES):
        sex = "Female" if female else "Male"
        for form in (1, 2, 3):
            value = 3 * i + form
            assert names[value] == f"{state}Form{form}", (value, names[value])
            if form == 1:
                row(value, f"{hero}Form1Event", "FirstForm", "CharacterNormal", sex, awake=f"{state}Form2")
            else:
                row(value, f"{hero}Form{form}Event", "AwakenedForm", "CharacterNormal", sex)
    for chapter, (prefix, creep, elite, strong) in enumerate(CHAPTERS):
        start = 200 + 18 * chapter
        elites = 0
        for offset in range(18):
            value = start + offset
            if offset in ELITE_OFFSETS:
                elites += 1
                species = f"Elite{elites}" if elite in SPECIES_SCRIPTS else None
                row(value, elite, "Creep", "CreepWithSkill3", species=species)
            elif offset in STRONG_OFFSETS:
                state, script_name = strong[STRONG_OFFSETS.index(offset)]
                assert names[value] == state, (value, names[value], state)
                if SCRIPTS[script_name]["base"] == "BaseCreepSkill":
                    row(value, script_name, "Creep", "CreepWithSkill3")
                else:
                    row(value, script_name, "AwakenedForm", "CharacterNormal")
            else:
                # Creeps have no skill 3: their ratio record gives it no cost, so no weight.
                row(value, creep, "Creep", "CreepWithSkill2")
    return rows


def script_clips(name, recipe):
    clips = {}
    for skill in ("skill1", "skill2", "skill3"):
        clips[skill] = skill_clip(recipe, skill) if recipe["skills"][skill] else empty_skill_clip()
    # Only a form that awakens has the awakening clip; the others' transform state fires nothing.
    clips["active"] = awakening_clip() if recipe["base"] in ("BaseForm1Skill", "BaseForm2Skill") else clip(0.5)
    return clips


def controller_clip_names():
    """The clip names the shared controller's states play, when the controller is there."""
    if not os.path.exists(CONTROLLER):
        return None
    with open(CONTROLLER) as f:
        doc = json.load(f)
    return {s["clip"] for s in doc.get("states", [])}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    names = read_state_names()
    errors = []
    outputs = {}
    for name, recipe in SCRIPTS.items():
        clips = script_clips(name, recipe)
        errors += check(name, recipe, clips)
        outputs[name] = clips
    shared = shared_clips()
    wanted = controller_clip_names()
    if wanted is not None:
        made = set(shared) | {"skill1", "skill2", "skill3", "active"}
        for missing in sorted(wanted - made):
            errors.append(f"the controller plays clip '{missing}', which no recipe makes")
    rows = combatants(names)
    expected = sorted(v for v in names if v != 0)
    if sorted(int(k) for k in (v for v in names if names[v] in {r["id"] for r in rows})) != expected:
        errors.append("not every combatant has a row")
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    os.makedirs(OUT, exist_ok=True)
    write(os.path.join(OUT, "shared.json"), {"clips": shared})
    for name, clips in outputs.items():
        recipe = SCRIPTS[name]
        write(os.path.join(OUT, f"{name}.json"), {"script": name, "base": recipe["base"], "clips": clips})
    write(os.path.join(OUT, "combatants.json"), {"combatants": rows})
    print(f"wrote {len(outputs)} script clip sets, the shared set and {len(rows)} combatants to {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
