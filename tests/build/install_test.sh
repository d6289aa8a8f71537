#!/usr/bin/env bash
# `cmake --install` of a build tree puts the program, and nothing else, at
# <prefix>/bin/multiplication_grid, and the installed program starts. The
# prefix, the logs and the program's runtime folder are in WORK_DIR.
#   install_test.sh CMAKE_COMMAND BUILD_DIR CONFIG WORK_DIR
set -euo pipefail
cmake=$1 build=$2 config=$3 work=$4
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

installed=$(cd "$prefix" && find . ! -type d | sort)
[[ $installed == "./bin/multiplication_grid" ]] ||
  fail "expected only ./bin/multiplication_grid under $prefix, found:"$'\n'"${installed:-(nothing)}"
[[ -x $prefix/bin/multiplication_grid ]] || fail "the installed program is not executable"

# On Qt's offscreen platform the program opens its window and runs until it
# is stopped: still running after two seconds, it has started.
mkdir -m 700 "$work/runtime"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
  timeout 2 "$prefix/bin/multiplication_grid" </dev/null >"$work/run.log" 2>&1 || status=$?
((status == 124)) || { cat "$work/run.log" >&2; fail "the installed program ended with status $status"; }
echo "ok: $build installs only bin/multiplication_grid, which starts"
