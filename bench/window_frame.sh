#!/usr/bin/env bash
# The desktop window's frame at 1920x1080 on a private Xvfb (no display of its own needed):
# bench_window_frame with the renderer SDL picks, then with SDL's software renderer.
#   bench/window_frame.sh [bench_window_frame binary, the release one by default]
set -euo pipefail
bin=${1:-build/release/bin/bench_window_frame}
command -v Xvfb >/dev/null || { echo "window_frame: needs Xvfb (apt-get install xvfb)"; exit 1; }
display=""
for n in $(seq 140 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "window_frame: no free display number"; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
echo "renderer SDL picks:"
DISPLAY=$display "$bin" --benchmark_counters_tabular=true
echo "SDL's software renderer:"
DISPLAY=$display SDL_RENDER_DRIVER=software "$bin" --benchmark_counters_tabular=true
