#!/usr/bin/env bash
# Instructions of a real start to the home scene under callgrind (they do not depend on the
# machine's load): the whole process, from the dynamic loader to the end of the home scene's
# first start hook, and the largest parts of it; on a new data folder with a program that has not
# passed the content check (a first start), on the same folder (a later start) and on another new
# folder (a first start of a program that has passed the check).
#   bench/callgrind_boot.sh [herofight binary, herofight-headless by default]
set -euo pipefail
command -v valgrind >/dev/null || { echo "callgrind_boot: needs valgrind (apt-get install valgrind)"; exit 1; }
bin=${1:-build/release/bin/herofight-headless}
out=$(mktemp -d)
stamp=content_checked.txt  # ContentCheck::kStampFile
trap 'rm -rf "$out"' EXIT
measure() {  # $1: a name for the run, $2: its data folder; prints the instructions to the home scene and its largest parts
  valgrind --tool=callgrind --callgrind-out-file="$out/$1" --dump-after='HomeMenu::onStart()' "$bin" --headless \
    --data-dir "$2" >/dev/null 2>&1
  part="$out/$1.1"
  [ -f "$part" ] || { echo "callgrind_boot: the home scene was not reached"; exit 1; }
  total=$(callgrind_annotate "$part" 2>/dev/null | awk '$0 ~ "PROGRAM TOTALS" {gsub(",", "", $1); print $1}')
  echo "instructions to the home scene, $1 start: $total"
  annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$part" 2>/dev/null)
  for f in "ContentCheck::run" "GameScenes::registerTemplates() [" "GameTables::load(" "rtld.c:_dl_start " "HomeMenu::onStart() ["; do
    n=$(grep -F "$f" <<<"$annotated" | head -1 | awk '{print $1}')
    label=${f%%[ (]*}
    echo "  of which ${label#rtld.c:}: ${n:-0}"
  done
}
# A new data folder and no stamp beside the program (the content check runs), the same folder
# again (its stamp matches), then another new folder (the stamp beside the program matches).
rm -f "$(readlink -f "$bin").$stamp"
measure first "$out/data"
measure later "$out/data"
measure new-folder "$out/other"
