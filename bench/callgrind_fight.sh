#!/usr/bin/env bash
# Instruction counts of one headless fight under callgrind (they do not depend on the
# machine's load): the whole process, and per frame with the scene load left out.
#   bench/callgrind_fight.sh [herofight binary, herofight-headless by default] [fight arguments...]
set -euo pipefail
bin=${1:-build/release/bin/herofight-headless}
shift || true
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(--player ThorForm1 --enemy WolverineForm1 --ai HARD --seed 7)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
frames=$("$bin" fight "${args[@]}" | sed -n 's/^frames: \([0-9]*\).*/\1/p')
valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" fight "${args[@]}" >/dev/null 2>&1
cost() { callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null | grep -F "$1" | head -1 | awk '{gsub(",", "", $1); print $1}'; }
total=$(callgrind_annotate "$out" 2>/dev/null | awk '$0 ~ "PROGRAM TOTALS" {gsub(",", "", $1); print $1}')
frame=$(cost '???:plat::Engine::frame(float)')
load=$(cost '???:plat::SceneManager::advance()')
echo "process instructions: $total"
echo "frames: $frames"
echo "instructions per frame (scene load excluded): $(( (frame - load) / frames ))"
