#!/usr/bin/env bash
# Makes the screenshots of docs/tutorial-and-panels.md again from the game: the player test plays
# a first session in the window in English and in Vietnamese, and the steps the doc shows are
# copied to their names. Run after a release build:  tools/player_screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/bin/herofight
en=build/release/player
vi=build/release/player-vi
tests/player/first_session.py --game "$game" --out "$en"
tests/player/first_session.py --game "$game" --out "$vi" --language vi
copy() {  # copy STEP NAME: the step's screenshot of both runs, as NAME.png and NAME-vi.png
  cp "$en"/[0-9][0-9]-"$1".png "docs/$2.png"
  cp "$vi"/[0-9][0-9]-"$1".png "docs/$2-vi.png"
}
copy tutorial-first-line tutorial-caption
copy tutorial-skip-question tutorial-skip-question
copy tutorial-lesson-dash tutorial-lesson
copy tutorial-lesson-active tutorial-lesson-transform
copy tutorial-end-panel panel-tutorial-end
copy story-level-dialog story-level-dialog
copy story-dialogue-line-1 story-dialogue
copy story-win-panel panel-win
copy pause-panel panel-pause
copy revive-offer panel-revive
copy defeat-panel panel-defeat
echo "docs screenshots of the first session written"
