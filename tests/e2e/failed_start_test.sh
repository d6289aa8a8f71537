#!/usr/bin/env bash
# Started where it cannot open or draw its window, the program ends by
# itself with status 1 and one line that names what failed and Qt's reason
# for it, and nothing else of what Qt said on the way: no display, a display
# that Qt gives up on after an unrelated warning, a warning that Qt makes
# fatal, a platform plugin that is missing or broken, a platform without its
# device, a screen that Qt cannot paint on, and an X server that goes away
# while the window is not yet drawn.
#   failed_start_test.sh PROGRAM OUTPUT_DIR XCB_PLUGIN NEVER_MAP
# XCB_PLUGIN is Qt's installed xcb platform plugin (libqxcb.so); NEVER_MAP is
# the stand-in window manager that never maps a window (never_map.cpp).
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

readonly CASE_SECONDS=10
readonly NAME='^multiplication_grid: '

e2e_begin "$1" "$2"
xcb_plugin=$3
never_map=$4
[[ -x $never_map ]] || e2e_fail "no never_map helper at $never_map"
unset QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH QT_FATAL_WARNINGS QT_FATAL_CRITICALS QT_LOGGING_RULES

# Starts the program with the given environment and checks how it ended:
# status 1 by itself, one line, what that line says (an extended regular
# expression) and, unless "-", what it must not say (case aside).
try_start() {  # name says must_not_say environment...
  local name=$1 says=$2 must_not_say=$3 log status=0
  shift 3
  log=$out/case-$((++cases)).log
  timeout "$CASE_SECONDS" env "$@" "$program" </dev/null >"$log" 2>&1 || status=$?
  check_ending "$name ($*)" "$status" "$log" "$says" "$must_not_say"
}

check_ending() {  # what status log says must_not_say
  local what=$1 status=$2 log=$3 says=$4 must_not_say=$5 lines problems=() problem
  lines=$(grep -c . "$log" || true)
  if ((status == 124)); then
    problems+=("it was still running after $CASE_SECONDS s")
  elif ((status >= 128)); then
    problems+=("it ended by signal $((status - 128)) (status $status)")
  elif ((status != 1)); then
    problems+=("it exited with status $status, expected 1")
  fi
  ((lines == 1)) || problems+=("it printed $lines lines, expected one")
  grep -qE "$says" "$log" || problems+=("its line does not say /$says/")
  if [[ $must_not_say != - ]] && grep -qiE "$must_not_say" "$log"; then
    problems+=("its line says /$must_not_say/")
  fi
  if ((${#problems[@]} == 0)); then
    echo "ok: $what: status $status: $(grep . "$log")"
    return 0
  fi
  failed=1
  echo "FAIL: $what:" >&2
  for problem in "${problems[@]}"; do echo "  $problem" >&2; done
  echo "  output, in $log:" >&2
  sed 's/^/    | /' "$log" >&2
}

failed=0
cases=0

# A broken plugin: a copy of the xcb plugin whose metadata says it is the
# plugin "brk". Qt finds it and loads it, and the plugin, which only answers
# to "xcb", makes no platform.
broken_plugins=$scratch/broken-plugins
mkdir "$broken_plugins"
perl -0777 -pe 's/Keys\x81cxcb/Keys\x81cbrk/ or die "no xcb key in the metadata of $ARGV\n"' \
  "$xcb_plugin" >"$broken_plugins/libqbrk.so" || e2e_fail "could not make the broken plugin out of $xcb_plugin"

# A display number with neither a server lock nor a socket.
missing=:$(e2e_free_display $((200 + $$ % 300))) || e2e_fail "no unused display number"
# Qt warns of this before it loads its platform plugin: it is never the reason.
early_warning=QT_SCALE_FACTOR_ROUNDING_POLICY=Bogus
no_display="${NAME}no display to open the window on \(could not connect to display"

try_start "display without a server" "$no_display $missing\)$" - DISPLAY="$missing"
try_start "display without a server, after an unrelated warning" "$no_display $missing\)$" bogus \
  DISPLAY="$missing" "$early_warning"
try_start "no DISPLAY at all, xcb asked for" "$no_display\)$" - -u DISPLAY QT_QPA_PLATFORM=xcb
try_start "no DISPLAY, with warnings made fatal" "$NAME.* \(could not connect to display\)$" - \
  -u DISPLAY QT_FATAL_WARNINGS=1
try_start "a platform plugin that is not installed" \
  "${NAME}no platform plugin to open the window with \(Could not find the Qt platform plugin \"nonexistent\"" \
  'display|bogus' DISPLAY="$missing" QT_QPA_PLATFORM=nonexistent "$early_warning"
try_start "a platform plugin that loads but makes no platform" \
  "${NAME}cannot start its platform plugin \(Could not load the Qt platform plugin \"brk\"" display \
  DISPLAY="$missing" QT_QPA_PLATFORM=brk QT_QPA_PLATFORM_PLUGIN_PATH="$broken_plugins"

# The platforms that draw straight on a device give up where the machine
# has no such device. Where it has one, they could open the window on it, so
# they are not tried there.
if compgen -G '/dev/dri/*' >/dev/null; then
  echo "skipped: eglfs, since this machine has a DRM device"
else
  try_start "eglfs without XDG_RUNTIME_DIR" "${NAME}cannot open its window \(.+\)$" QStandardPaths \
    -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=eglfs
fi
if compgen -G '/dev/fb*' >/dev/null; then
  echo "skipped: linuxfb, since this machine has a framebuffer device"
else
  try_start "linuxfb without XDG_RUNTIME_DIR" "${NAME}cannot open its window \(.+\)$" QStandardPaths \
    -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=linuxfb
fi

# A screen of 8 bits per pixel, on which Qt's xcb backing store cannot paint.
e2e_start_x 8
try_start "a screen of 8 bits per pixel" "${NAME}cannot draw its window on this screen$" - QT_QPA_PLATFORM=xcb
e2e_stop "$xvfb_pid"
xvfb_pid=''

# The X server goes away while the window is not yet drawn: a stand-in
# window manager holds back the window's map, so that it is never drawn,
# and the server is stopped once the program has asked for the map.
e2e_start_x
"$never_map" </dev/null >"$out/never_map.log" 2>&1 &
cover_pid=$!
wait_for_line() {  # pattern
  local deadline=$((SECONDS + WINDOW_WAIT_SECONDS))
  until grep -q "$1" "$out/never_map.log"; do
    kill -0 "$cover_pid" 2>/dev/null || e2e_fail "never_map ended: $(cat "$out/never_map.log")"
    ((SECONDS < deadline)) || e2e_fail "never_map did not report '$1' within ${WINDOW_WAIT_SECONDS} s"
    sleep 0.05
  done
}
wait_for_line '^ready$'
log=$out/case-$((++cases)).log
timeout "$CASE_SECONDS" "$program" </dev/null >"$log" 2>&1 &
program_pid=$!
wait_for_line '^map request'
e2e_stop "$xvfb_pid"
xvfb_pid=''
status=0
wait "$program_pid" || status=$?
program_pid=''
check_ending "the X server stopped before the window was drawn" "$status" "$log" \
  "${NAME}cannot open its window \(The X11 connection broke" -

exit "$failed"
