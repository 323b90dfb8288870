#!/usr/bin/env bash
# Makes the screenshots of docs/ again from the game: the layout check draws every screen the
# every-screen walk opens (English and Vietnamese) and writes each as a PNG; the ones the docs
# show are copied to their names, and the runs the walk does not reach (the first run's home,
# a fight, the fortune wheel mid-turn, the login calendar) are drawn by herofight itself.
# Run after a dev and a release build:  tools/doc_screenshots.sh  (HEROFIGHT=<program> draws the
# runs with another build of herofight)
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(mktemp -d)
shots="$data/shots"
mkdir -p "$shots"
trap 'rm -rf "$data"' EXIT
HEROFIGHT_LAYOUT_SHOTS="$shots" LSAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
  build/dev/bin/tests_desktop --gtest_filter='BothLanguages/Layout.*' >/dev/null
copy() { cp "$shots/$1.png" "docs/$2.png"; }
copy English-home home-screen
copy English-home home-interface-shown
copy English-home_without_its_interface home-interface-hidden
copy English-gift gift-dialog
copy English-remove_ads remove-ads-dialog
copy English-settings settings-dialog
copy English-rate_prompt rate-prompt
copy English-mode_selection mode-select
copy English-quests quest-daily
copy English-quests__achievement_tab quest-achievements
copy English-shop__tab_0 shop-packs
copy English-shop__tab_1 shop-coins
copy English-shop__tab_3 shop-free
copy English-story__map story-map
copy English-tournament__bracket tournament
copy English-versus__select versus-select
copy English-versus__boost_dialog versus-boost
copy English-hero_collection hero-collection
copy Vietnamese-hero_collection hero-collection-vi
copy Vietnamese-shop__tab_1 shop-coins-vi
copy Vietnamese-spin_dialog spin-dialog-vi
copy Vietnamese-tournament__bracket tournament-vi
copy Vietnamese-story__map story-map-vi
copy Vietnamese-story__the_map_s_tutorial story-map-tutorial-vi
copy English-reward_popup__its_video_offer reward-popup
copy Vietnamese-shop__pack_reveal pack-reveal-vi
copy English-spin_dialog__ten_spins spin-ten
copy Vietnamese-training__fight fight-hud-vi
run=${HEROFIGHT:-build/release/bin/herofight}
shot() {  # shot FILE FRAMES [ARGS...]: a frame of a run on a data folder whose first run is done
  local file=$1 frames=$2; shift 2
  rm -rf "$data/run"; cp -r "$data/done" "$data/run"
  xvfb-run -a -s "-screen 0 1920x1080x24" "$run" --data-dir "$data/run" --screenshot "$file" --frames "$frames" "$@" >/dev/null
}
"$run" --headless --data-dir "$data/done" >/dev/null
shot docs/spin-dialog.png 1300 modes  # the wheel mid-turn
xvfb-run -a -s "-screen 0 1920x1080x24" "$run" --data-dir "$data/first" --screenshot docs/img/home.png --frames 420 >/dev/null
xvfb-run -a -s "-screen 0 1920x1080x24" "$run" --screenshot docs/img/fight.png --frames 300 fight --player ThorForm1 --enemy WolverineForm1 >/dev/null
echo "docs screenshots written"
