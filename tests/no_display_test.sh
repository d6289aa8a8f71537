#!/usr/bin/env bash
# Without a display the program says so in one line and exits with a
# failure status of its own, not by an abort.
set -u
program=$1
output=$(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:no-such-display timeout 20 "$program" 2>&1)
status=$?
fail() { echo "$1"; echo "status $status, output:"; echo "$output"; exit 1; }
[ "$status" -eq 1 ] || fail "expected exit status 1"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "expected one line"
[[ "$output" == "multiplication_grid: no display to open the window on"* ]] || fail "unexpected message"
echo "ok: $output"
