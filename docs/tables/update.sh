#!/usr/bin/env bash
# Redraws docs/tables/GAME.png for every game: its deal with seed 1 as dealt,
# 960x640, made by `solitaire-tool play`. Run after a build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${BUILD_DIR:-$root/build}/tools/solitaire-tool/solitaire-tool
out=$root/docs/tables
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The tool names every game key when asked for one it does not know.
keys=$( ("$tool" deal "" 2>&1 || true) | sed -n "s/.*the keys are: //p")
[ -n "$keys" ] || { echo "update.sh: no game keys from $tool" >&2; exit 1; }
printf 'wait 100\nshot table\n' >"$work/script.txt"
for key in $keys; do
  "$tool" play "$key" --seed 1 --script "$work/script.txt" --out "$work/$key"
  # A palette keeps the committed pictures small.
  if command -v pngquant >/dev/null; then
    pngquant --force --quality 70-95 --speed 1 --output "$out/$key.png" "$work/$key/table.png"
  else
    mv "$work/$key/table.png" "$out/$key.png"
  fi
done
echo "wrote $(wc -w <<<"$keys") pictures into $out"
