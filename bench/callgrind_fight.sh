#!/usr/bin/env bash
# Instruction counts of one headless fight under callgrind (they do not depend on the
# machine's load): the whole process on a new data folder with no stamp beside the program (a
# first start: the content check runs), again on the same folder (a later start: the check's
# stamp matches) and on another new folder (the stamp beside the program matches), and per frame
# with the scene load left out.
#   bench/callgrind_fight.sh [herofight binary, herofight-headless by default] [fight arguments...]
set -euo pipefail
bin=${1:-build/release/bin/herofight-headless}
shift || true
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(--player ThorForm1 --enemy WolverineForm1 --ai HARD --seed 7)
command -v valgrind >/dev/null || { echo "callgrind_fight: needs valgrind (apt-get install valgrind)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/later"
frames=$("$bin" --data-dir "$work/plain" fight "${args[@]}" | sed -n 's/^frames: \([0-9]*\).*/\1/p')
# Every measured run under valgrind: the check's stamp names the running program. The first with
# no stamp beside the program either (ContentCheck::kStampFile after its name).
rm -f "$(readlink -f "$bin").content_checked.txt"
valgrind --tool=callgrind --callgrind-out-file="$work/first" "$bin" --data-dir "$work/data" fight "${args[@]}" \
  >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" --data-dir "$work/data" fight "${args[@]}" >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$work/new-folder" "$bin" --data-dir "$work/other" fight "${args[@]}" \
  >/dev/null 2>&1
first=$(callgrind_annotate "$work/first" 2>/dev/null | awk '$0 ~ "PROGRAM TOTALS" {gsub(",", "", $1); print $1}')
newFolder=$(callgrind_annotate "$work/new-folder" 2>/dev/null | awk '$0 ~ "PROGRAM TOTALS" {gsub(",", "", $1); print $1}')
cost() { callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null | grep -F "$1" | head -1 | awk '{gsub(",", "", $1); print $1}'; }
total=$(callgrind_annotate "$out" 2>/dev/null | awk '$0 ~ "PROGRAM TOTALS" {gsub(",", "", $1); print $1}')
frame=$(cost '???:plat::Engine::frame(float)')
load=$(cost '???:plat::SceneManager::advance()')
echo "process instructions, first start: $first"
echo "process instructions, later start: $total"
echo "process instructions, first start in a new data folder, the program checked: $newFolder"
echo "frames: $frames"
echo "instructions per frame (scene load excluded): $(( (frame - load) / frames ))"
