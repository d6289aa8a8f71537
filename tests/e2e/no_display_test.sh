#!/usr/bin/env bash
# Started where it cannot open or draw its window (no display, a platform
# plugin that is missing or broken, a screen that Qt cannot paint on), the
# program says what failed in one line and exits with status 1 by itself,
# not by a signal.
#   no_display_test.sh PROGRAM OUTPUT_DIR XCB_PLUGIN
# XCB_PLUGIN is Qt's installed xcb platform plugin (libqxcb.so).
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

readonly CASE_SECONDS=10

e2e_begin "$1" "$2"
xcb_plugin=$3
unset QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH

# A broken plugin: a copy of the xcb plugin whose metadata says it is the
# plugin "brk". Qt finds it and loads it, and the plugin, which only answers
# to "xcb", makes no platform.
broken_plugins=$scratch/broken-plugins
mkdir "$broken_plugins"
perl -0777 -pe 's/Keys\x81cxcb/Keys\x81cbrk/ or die "no xcb key in the metadata of $ARGV\n"' \
  "$xcb_plugin" >"$broken_plugins/libqbrk.so" || e2e_fail "could not make the broken plugin out of $xcb_plugin"

# A screen of 8 bits per pixel, on which Qt's xcb backing store cannot paint.
e2e_start_x 8
eight_bit_display=$DISPLAY

# A display number with neither a server lock nor a socket.
missing=:$(e2e_free_display $((200 + $$ % 300))) || e2e_fail "no unused display number"

# name | what its one line says (an extended regular expression) |
# what it must not say ("-": no such check) | environment given to the program
cases=(
  "display without a server|no display|-|DISPLAY=$missing"
  "display without a server, xcb asked for|no display|-|DISPLAY=$missing QT_QPA_PLATFORM=xcb"
  "no DISPLAY at all, xcb asked for|no display|-|-u DISPLAY QT_QPA_PLATFORM=xcb"
  "a platform plugin that is not installed|plugin.*\"nonexistent\"|display|DISPLAY=$missing QT_QPA_PLATFORM=nonexistent"
  "a platform plugin that loads but makes no platform|plugin.*\"brk\"|display|DISPLAY=$missing QT_QPA_PLATFORM=brk QT_QPA_PLATFORM_PLUGIN_PATH=$broken_plugins"
  "a screen of 8 bits per pixel|cannot draw|-|DISPLAY=$eight_bit_display QT_QPA_PLATFORM=xcb"
)

failed=0
index=0
for case in "${cases[@]}"; do
  IFS='|' read -r name says must_not_say settings <<<"$case"
  read -r -a environment <<<"$settings"
  log=$out/case-$((++index)).log
  status=0
  timeout "$CASE_SECONDS" env "${environment[@]}" "$program" </dev/null >"$log" 2>&1 || status=$?
  lines=$(grep -c . "$log" || true)
  problems=()
  if ((status == 124)); then
    problems+=("it was still running after $CASE_SECONDS s")
  elif ((status >= 128)); then
    problems+=("it ended by signal $((status - 128)) (status $status)")
  elif ((status != 1)); then
    problems+=("it exited with status $status, expected 1")
  fi
  ((lines == 1)) || problems+=("it printed $lines lines, expected one")
  grep -qiE "$says" "$log" || problems+=("its output does not say /$says/")
  if [[ $must_not_say != - ]] && grep -qiE "$must_not_say" "$log"; then
    problems+=("its output says /$must_not_say/")
  fi
  if ((${#problems[@]})); then
    failed=1
    echo "FAIL: $name (${environment[*]}):" >&2
    for problem in "${problems[@]}"; do echo "  $problem" >&2; done
    echo "  output, in $log:" >&2
    sed 's/^/    | /' "$log" >&2
  else
    echo "ok: $name: status $status: $(grep . "$log")"
  fi
done
exit "$failed"
