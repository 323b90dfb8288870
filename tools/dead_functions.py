#!/usr/bin/env python3
"""Lists the functions our code defines that nothing calls.

Reads every object file of a build (an -O0 build such as build/dev, where nothing is inlined
away), collects the symbols named by each object's relocations (calls, addresses taken,
vtables) and prints the functions defined by the game's and the engine's objects that no
object names, the tests' included. With --tests-only it also prints those that only tests
name. Inline functions a header defines and nothing uses are never emitted, so they are not
seen; a function called only by itself is not seen either.

    tools/dead_functions.py [--build build/dev] [--tests-only] [--check]

With --check it exits 1 when it lists a function (scripts/test runs it so, keeping the list
empty).
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys


REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def objects(build):
    for root, _, files in os.walk(build):
        if "_deps" in root or "CompilerId" in root:
            continue
        for f in files:
            if f.endswith(".o") and not stale(os.path.join(root, f), build):
                yield os.path.join(root, f)


def stale(path, build):
    # <build>/<folder>/CMakeFiles/<target>.dir/<source>.o, <source> under <folder> of the repo:
    # an object whose source is gone (a removed or moved file) is left over from an earlier
    # build and calls nothing any more.
    parts = os.path.relpath(path, build).split(os.sep)
    if "CMakeFiles" not in parts:
        return False
    i = parts.index("CMakeFiles")
    source = os.path.join(REPO, *parts[:i], *parts[i + 2 :])[: -len(".o")]
    return not os.path.exists(source)


def is_test(path):
    return any(part in path for part in ("/tests/", "/tests_", "/fuzz", "/bench"))


def run(args):
    return subprocess.run(args, capture_output=True, text=True, check=True).stdout


def defined(path):
    for line in run(["nm", "--defined-only", path]).splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in ("T", "W"):
            yield parts[2]


def referenced(path):
    for line in run(["readelf", "-rW", path]).splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[2].startswith("R_"):
            yield parts[4].split("@")[0]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default="build/dev")
    ap.add_argument("--tests-only", action="store_true")
    ap.add_argument("--check", action="store_true", help="exit 1 when a function is listed")
    a = ap.parse_args()
    refs, game_refs, defs = set(), set(), set()
    found = False

    def read(o):
        test = is_test(o)
        return test, list(referenced(o)), [] if test else list(defined(o))

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for test, referenced_here, defined_here in pool.map(read, objects(a.build)):
            found = True
            refs.update(referenced_here)
            if not test:
                game_refs.update(referenced_here)
            defs.update(defined_here)
    if not found:
        sys.exit(f"no object files under {a.build}: build it first")
    names = sorted(defs | refs)
    demangled = dict(zip(names, run_input(["c++filt"], "\n".join(names)).splitlines()))
    # A constructor or destructor has several symbols for one function: compare demangled names.
    used = {demangled[r] for r in refs}
    used_by_game = {demangled[r] for r in game_refs}
    skip = ("std::", "__", "void std::", "operator", "main", "LLVMFuzzer")
    # C library functions our sanitizer support replaces: the loader calls them by name.
    interposed = {"dlclose"}
    ours = {demangled[d] for d in defs if not demangled[d].startswith(skip) and not d.startswith(("_ZTh", "_ZTv"))}
    ours -= interposed
    dead = sorted(ours - used)
    print(f"# called by nothing: {len(dead)}")
    print("\n".join(dead))
    if a.tests_only:
        only = sorted((ours & used) - used_by_game)
        print(f"# called only by tests: {len(only)}")
        print("\n".join(only))
    if a.check and dead:
        sys.exit("dead_functions: the functions above are called by nothing: remove them or call them")


def run_input(args, text):
    return subprocess.run(args, input=text, capture_output=True, text=True, check=True).stdout


if __name__ == "__main__":
    main()
