#!/usr/bin/env python3
"""Whole runs of the game over a broken content folder or a booby-trapped data folder.

Content that a scene would refuse only once built (a typed member, an empty list, a unit id or
a pool that is not there) ends the run before the first scene with exit 2 and a line naming the
file, the entry and the member. Any file of the data folder replaced by a FIFO, a link to
/dev/zero, a link out of the folder or a file over 64 MB never hangs the run, never grows its
memory, is never written through, and the run goes on (the lock file alone may end it with
exit 2 and a clear line).

Usage: data_folder_runs_test.py GAME CONTENT
"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 120  # a hang is caught here; a run takes a few seconds
GROWTH_KB = 96 * 1024  # more than this over a plain run is memory filled by a file
OVERSIZED = (64 << 20) + (1 << 20)

DATA_FILES = [
    "analytics.jsonl",
    "attribution_first.jsonl",
    "attribution_second.jsonl",
    "content_checked.txt",
    "herofight.lock",
    "notifications.json",
    "opened_urls.jsonl",
    "remote_config.json",
    "settings.json",
    "store.db",
    "store.key",
]


def skill_row(doc):
    return doc["scripts"]["ThorForm1Event"]["rows"][0]


MUTATIONS = [
    ("audio.json", lambda d: d["clips"]["energyField"].__setitem__("length", "7"), ["energyField", "length"]),
    ("ads.json", lambda d: d.__setitem__("instertitial_IOS", 7), ["instertitial_IOS"]),
    ("ads.json", lambda d: d.pop("reward_Android"), ["reward_Android"]),
    ("daily.json", lambda d: d.__setitem__("dailyObjects", []), ["dailyObjects"]),
    ("skills.json", lambda d: skill_row(d).__setitem__("pool", "noSuchPooler"), ["ThorForm1Event", "noSuchPooler"]),
    # Tables a start to the home screen does not read itself: the check reads them.
    ("story.json", lambda d: d["storyEmpties"][4].__setitem__("atk", -1), ["level 5", "atk"]),
    ("effects.json", lambda d: d["ThorPooler"].pop("skill3F2"), ["ThorPooler/skill3F2", "entry is missing"]),
    ("effects.json", lambda d: d["ThorPooler"]["skill3F2"].__setitem__("sound", "noSuchSound"),
     ["ThorPooler/skill3F2", "sound"]),
    ("clips/combatants.json", lambda d: d["combatants"][0].__setitem__("sex", "Robot"), ["combatants[0]", "sex"]),
    ("combatants.json", lambda d: d["player"][3].__setitem__("template", ""), ["player entry 3", "template"]),
]


def run(game, data, content):
    """The exit code, stderr and peak memory (kB) of one run, or None when it hangs."""
    with tempfile.TemporaryFile() as err:
        proc = subprocess.Popen([game, "--data-dir", data, "--content-dir", content, "--headless"],
                                stdout=subprocess.DEVNULL, stderr=err, stdin=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while True:
            # Reaped here rather than by Popen, for the child's own rusage.
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                proc.kill()
                os.wait4(proc.pid, 0)
                return None
            time.sleep(0.05)
        proc.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        return proc.returncode, err.read().decode("utf-8", "replace"), usage.ru_maxrss


def make_hazard(kind, path, outside):
    if kind == "a FIFO":
        os.mkfifo(path, 0o600)
    elif kind == "a link to /dev/zero":
        os.symlink("/dev/zero", path)
    elif kind == "a link out of the folder":
        os.symlink(outside, path)
    elif kind == "a file over 64 MB":
        with open(path, "wb") as f:
            f.truncate(OVERSIZED)  # sparse: no room taken


def main():
    game, content = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        # Content: each mutation ends the run before the first scene, naming what is broken.
        for i, (name, mutate, named) in enumerate(MUTATIONS):
            copy = os.path.join(tmp, f"content{i}")
            shutil.copytree(content, copy)
            target = os.path.join(copy, name)
            with open(target, encoding="utf-8") as f:
                doc = json.load(f)
            mutate(doc)
            with open(target, "w", encoding="utf-8") as f:
                json.dump(doc, f)
            data = os.path.join(tmp, f"data-content{i}")
            os.mkdir(data)
            result = run(game, data, copy)
            label = f"{name} {named}"
            if result is None:
                failures.append(f"{label}: the run hung")
                continue
            rc, err, _ = result
            if rc != 2:
                failures.append(f"{label}: exit {rc}, not 2\n{err}")
            for fragment in [target] + named:
                if fragment not in err:
                    failures.append(f"{label}: the message does not name {fragment!r}\n{err}")
            shutil.rmtree(copy)

        # The data folder: a plain run first, for the memory a run takes.
        plain = os.path.join(tmp, "plain")
        os.mkdir(plain)
        base = run(game, plain, content)
        if base is None or base[0] != 0:
            print(f"a plain run fails: {base}")
            return 1
        limit = base[2] + GROWTH_KB

        outside = os.path.join(tmp, "outside.txt")
        kept = '{"enable_audio": 1}'
        cases = [(f, h) for f in DATA_FILES
                 for h in ("a FIFO", "a link to /dev/zero", "a link out of the folder", "a file over 64 MB")]

        def one(index, case):
            file, hazard = case
            data = os.path.join(tmp, f"data{index}")
            os.mkdir(data)
            target = os.path.join(data, file)
            make_hazard(hazard, target, outside)
            result = run(game, data, content)
            label = f"{file} as {hazard}"
            if result is None:
                return [f"{label}: the run hung"]
            rc, err, peak = result
            out = []
            if rc == 2 and file == "herofight.lock" and target in err:
                pass  # the folder cannot be claimed: said, and nothing touched
            elif rc != 0:
                out.append(f"{label}: exit {rc}\n{err}")
            if peak > limit:
                out.append(f"{label}: {peak} kB at peak, a plain run takes {base[2]} kB")
            shutil.rmtree(data, ignore_errors=True)
            return out

        with open(outside, "w", encoding="utf-8") as f:
            f.write(kept)
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            for out in pool.map(lambda ic: one(*ic), enumerate(cases)):
                failures.extend(out)
        with open(outside, encoding="utf-8") as f:
            if f.read() != kept:
                failures.append("a file out of the data folder was written through a link")

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
