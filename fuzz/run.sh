#!/usr/bin/env bash
# Runs every fuzz harness (or those named) for MINUTES minutes each.
#   fuzz/run.sh MINUTES [NAME...]
# Builds the libFuzzer binaries with Clang into build-fuzz/ (BUILD_DIR to
# change), installing Clang first when it is missing. Each run starts from a
# scratch copy of the harness's seed corpus and its past crashes; a new
# crash is written to fuzz/crashes/NAME/ and the script ends with an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:?usage: fuzz/run.sh MINUTES [NAME...]}
shift
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(data_json gcdata_json font sheet texts play_script deal)
build=${BUILD_DIR:-$root/build-fuzz}

if ! command -v clang++-14 >/dev/null || ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-14 libclang-rt-14-dev
fi
"$root/scripts/install-deps.sh"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOLITAIRE_FUZZ=ON -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF
# The asset tools that run during the build are instrumented too; the leaks
# of the libraries they draw with are not ours to find.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" --parallel "${JOBS:-4}" --target "${harnesses[@]/%/_fuzzer}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for name in "${harnesses[@]}"; do
  work=$(mktemp -d)
  cp -r "$root/fuzz/corpus/$name/." "$work/"
  [ -d "$root/fuzz/crashes/$name" ] && cp -r "$root/fuzz/crashes/$name/." "$work/"
  mkdir -p "$root/fuzz/crashes/$name"
  echo "== $name: $minutes minute(s)"
  if ! "$build/fuzz/${name}_fuzzer" "$work" -max_total_time=$((minutes * 60)) -max_len=65536 -timeout=20 \
       -rss_limit_mb=4096 -artifact_prefix="$root/fuzz/crashes/$name/" -print_final_stats=1; then
    echo "== $name found a fault; its input is in fuzz/crashes/$name/"
    status=1
  fi
  rm -rf "$work"
done
exit $status
