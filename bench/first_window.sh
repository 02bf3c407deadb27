#!/usr/bin/env bash
# How soon the game's first window shows, against an empty SDL window of the
# same size, measured in turns in one private Xvfb server, so both meet the
# same X server, Mesa and disk cache. Prints each one's median over RUNS
# starts (default 15) and the ratio of the medians.
#   bench/first_window.sh [RUNS]        (BUILD_DIR defaults to ./build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-15}
for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "first_window.sh needs $tool (apt-get install xvfb)" >&2; exit 2; }
done
scratch=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
display=:$((90 + RANDOM % 500))
# A display number another server holds is tried again.
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((90 + RANDOM % 500)); done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
# The game keeps its saves in a folder of its own here; no sound device.
export HOME=$scratch XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
measure() { "$build/bench/first_window" "$@" 2>/dev/null; }
median() { sort -n | awk '{v[NR]=$1} END{print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
# One start of each first, unmeasured: the files come into the disk cache.
kinds=(empty_window solitaire)
path() { if [ "$1" = solitaire ]; then echo "$build/solitaire"; else echo "$build/bench/$1"; fi; }
for kind in "${kinds[@]}"; do measure "$(path "$kind")" >/dev/null || true; : >"$scratch/$kind"; done
for _ in $(seq "$runs"); do
  for kind in "${kinds[@]}"; do measure "$(path "$kind")" >>"$scratch/$kind"; done
done
empty=$(median <"$scratch/empty_window")
game=$(median <"$scratch/solitaire")
echo "first window mapped, median of $runs starts each under Xvfb:"
echo "  empty SDL window  $empty ms"
echo "  the game          $game ms"
awk -v g="$game" -v e="$empty" 'BEGIN{printf "  ratio             %.2f\n", g/e}'
