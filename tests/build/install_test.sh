#!/usr/bin/env bash
# `cmake --install` of a build tree puts the program, and nothing else, at
# <prefix>/bin/multiplication_grid, and the installed program starts.
#   install_test.sh BUILD_DIR CONFIG PREFIX
set -euo pipefail
build=$1 config=$2 prefix=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --config "$config" --prefix "$prefix" >"$prefix.log" 2>&1 ||
  { cat "$prefix.log" >&2; fail "cmake --install failed"; }

installed=$(cd "$prefix" && find . ! -type d | sort)
[[ $installed == "./bin/multiplication_grid" ]] ||
  fail "expected only ./bin/multiplication_grid under $prefix, found:"$'\n'"${installed:-(nothing)}"
[[ -x $prefix/bin/multiplication_grid ]] || fail "the installed program is not executable"

# On Qt's offscreen platform the program opens its window and runs until it
# is stopped: still running after two seconds, it has started.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$(mktemp -d)" \
  timeout 2 "$prefix/bin/multiplication_grid" </dev/null >"$prefix.run.log" 2>&1 || status=$?
((status == 124)) || { cat "$prefix.run.log" >&2; fail "the installed program ended with status $status"; }
echo "ok: $build installs only bin/multiplication_grid, which starts"
