#!/usr/bin/env bash
# tools/run builds the program and starts it, with CMAKE_GENERATOR naming a
# multi-configuration generator in the environment, on a copy of the source
# tree in WORK_DIR (without its build folders and .git). START_FROM is the
# state of the copy's build/program/ before the run:
#   no_build_folder           there is none;
#   multi_config_build_folder configured with Ninja Multi-Config (from
#                             INITIAL_CACHE), as tools/run once left it.
#   tools_run_test.sh CMAKE_COMMAND SOURCE_DIR WORK_DIR INITIAL_CACHE START_FROM
set -euo pipefail
cmake=$1 source_dir=$2 work=$3 initial_cache=$4 start_from=$5
copy=$work/source

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$copy"
find "$source_dir" -mindepth 1 -maxdepth 1 ! -name .git ! \( -type d -name 'build*' \) \
  -exec cp -a -t "$copy" {} +

case $start_from in
  no_build_folder) ;;
  multi_config_build_folder)
    "$cmake" -C "$initial_cache" -S "$copy" -B "$copy/build/program" -G "Ninja Multi-Config" \
      -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
      { cat "$work/configure.log" >&2; fail "the configure with Ninja Multi-Config failed"; } ;;
  *) fail "unknown start: $start_from" ;;
esac

# On Qt's offscreen platform the program opens its window and runs until it
# is stopped. tools/run ends in exec, so once it has built the program its
# process is the program.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY CMAKE_GENERATOR="Ninja Multi-Config" \
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
  "$copy/tools/run" </dev/null >"$work/run.log" 2>&1 &
run=$!
trap 'kill "$run" 2>/dev/null && wait "$run" || true' EXIT

ended() {
  local status=0
  wait "$run" || status=$?
  tail -n 30 "$work/run.log" >&2
  fail "tools/run ended with status $status $1"
}

until [[ $(readlink "/proc/$run/exe" 2>/dev/null || true) == "$copy"/build/program/*/multiplication_grid ]]; do
  kill -0 "$run" 2>/dev/null || ended "before it started the program"
  sleep 1
done
# Still running two seconds later, the program has started.
sleep 2
kill -0 "$run" 2>/dev/null || ended "right after it started the program"
echo "ok: tools/run started $(readlink "/proc/$run/exe")"
