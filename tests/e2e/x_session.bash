# Shared by the end-to-end tests: a private X server, the program in it, its
# window, captures of that window and pixel checks on them. Sourced, not run.
#
# A test script calls  e2e_begin PROGRAM OUTPUT_DIR [CLOSE_WINDOW]  first;
# CLOSE_WINDOW is the helper that asks a window to close (close_window.cpp). The captures stay
# in OUTPUT_DIR as PNG files (one per step, named after it) for a look when a
# test fails; the program's and the X server's output go to *.log there.
#
# The names set here are used by the scripts that source this file.
# shellcheck disable=SC2034

set -euo pipefail

readonly TITLE='تعلم جدول الضرب مع زوكار'
readonly CLIENT_WIDTH=468 CLIENT_HEIGHT=493
readonly SCREEN_WIDTH=1024 SCREEN_HEIGHT=768

# Colours as "red green blue".
readonly DARK_RED='64 0 0'
readonly LIGHT_GREEN='192 255 192'
readonly YELLOW='255 255 0'
readonly GREEN='0 255 0'
readonly RED='255 0 0'
readonly WHITE='255 255 255'

# How long one step may take before the test gives up on it.
readonly WINDOW_WAIT_SECONDS=20
readonly SETTLE_SECONDS=10
readonly CLOSE_SECONDS=5

program=''
out=''
close_window=''
scratch=''
xvfb_pid=''
program_pid=''
cover_pid=''
window=''
window_x=0
window_y=0
failures=()

e2e_log() { printf '%s\n' "$*" >&2; }

e2e_fail() {
  e2e_log "FAIL: $*"
  exit 1
}

# --- set-up and tear-down -------------------------------------------------

e2e_begin() {
  program=$1
  out=$2
  close_window=${3:-}
  mkdir -p "$out"
  rm -f "$out"/*.png "$out"/*.log
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
  trap e2e_end EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM

  local tool
  for tool in Xvfb xdotool xwd xprop convert identify xclock timeout od cmp awk; do
    command -v "$tool" >/dev/null || e2e_fail "'$tool' is not installed; tools/setup installs it"
  done
  [[ -x $program ]] || e2e_fail "no program at $program"
  [[ -z $close_window || -x $close_window ]] || e2e_fail "no close_window helper at $close_window"

  # A core dump of a crashing program would land in the current directory.
  ulimit -c 0
  cd "$scratch"
  # The program gets a session-like environment of its own, at 96 DPI and
  # without any scaling that the calling shell may have set.
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_QPA_PLATFORMTHEME \
        WAYLAND_DISPLAY XDG_SESSION_TYPE XAUTHORITY
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export LC_ALL=C.UTF-8
}

e2e_stop() {  # pid
  local pid=$1 i
  [[ -n $pid ]] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 30; i++)); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

e2e_end() {
  local status=$?
  trap - EXIT INT TERM
  e2e_stop "$cover_pid"
  e2e_stop "$program_pid"
  e2e_stop "$xvfb_pid"
  if ((status != 0)) && [[ -n $out ]]; then
    [[ -s $out/program.log ]] && { e2e_log "--- program output:"; cat "$out/program.log" >&2; }
    e2e_log "--- captures and logs kept in $out"
  fi
  [[ -n $scratch ]] && rm -rf "$scratch"
  exit "$status"
}

# Prints a display number that nothing uses, starting the search at $1.
e2e_free_display() {
  local n
  for ((n = $1; n < $1 + 200; n++)); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

# Starts Xvfb on a free display, with a screen of DEPTH bits per pixel (24
# unless given), and exports DISPLAY. Two tests that pick the same number at
# once: the loser's server exits, and it tries the next one.
# shellcheck disable=SC2120
e2e_start_x() {  # [depth]
  local depth=${1:-24} n attempt i lock_pid
  n=$((100 + $$ % 300))
  for ((attempt = 0; attempt < 10; attempt++)); do
    n=$(e2e_free_display "$n") || e2e_fail "no free X display number"
    Xvfb ":$n" -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x${depth}" -dpi 96 -nolisten tcp -noreset \
      </dev/null >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      lock_pid=''
      if [[ -r /tmp/.X$n-lock ]]; then read -r lock_pid <"/tmp/.X$n-lock" || true; fi
      if [[ $lock_pid == "$xvfb_pid" ]] && DISPLAY=":$n" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        # Keep the pointer away from where the window will open, so that it
        # delivers no move before the test makes one.
        timeout 10 xdotool mousemove --sync $((SCREEN_WIDTH - 1)) $((SCREEN_HEIGHT - 1))
        return 0
      fi
      sleep 0.1
    done
    e2e_stop "$xvfb_pid"
    xvfb_pid=''
    n=$((n + 1))
  done
  cat "$out/xvfb.log" >&2
  e2e_fail "Xvfb did not start"
}

# Starts the program, with the given arguments, in the X server and waits
# for its window by the title. The title is compared with what xdotool reads
# of _NET_WM_NAME: its own search matches WM_NAME, whose encoding follows the
# program's locale.
# shellcheck disable=SC2120
e2e_start_program() {  # [argument...]
  QT_QPA_PLATFORM=xcb "$program" "$@" </dev/null >"$out/program.log" 2>&1 &
  program_pid=$!
  local deadline=$((SECONDS + WINDOW_WAIT_SECONDS)) candidate
  while [[ -z $window ]]; do
    kill -0 "$program_pid" 2>/dev/null || e2e_fail "the program ended before its window showed"
    ((SECONDS < deadline)) || e2e_fail "no window titled '$TITLE' within ${WINDOW_WAIT_SECONDS} s"
    for candidate in $(timeout 5 xdotool search --onlyvisible '' 2>/dev/null); do
      if [[ $(timeout 5 xdotool getwindowname "$candidate" 2>/dev/null) == "$TITLE" ]]; then
        window=$candidate
        break
      fi
    done
    [[ -n $window ]] || sleep 0.1
  done
  e2e_update_geometry
}

e2e_update_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_x=$X window_y=$Y
}

e2e_program_alive() {
  kill -0 "$program_pid" 2>/dev/null || e2e_fail "the program has ended"
}

# Closes the window as a window manager's close button does, with a
# WM_DELETE_WINDOW message, and checks that the program then ends by itself
# within CLOSE_SECONDS, with status 0.
e2e_close_window() {
  [[ -n $close_window ]] || e2e_fail "the test was given no close_window helper"
  e2e_program_alive
  timeout 10 "$close_window" "$window" || e2e_fail "the window could not be asked to close"
  local deadline=$((SECONDS + CLOSE_SECONDS)) status=0
  while kill -0 "$program_pid" 2>/dev/null; do
    ((SECONDS <= deadline)) || e2e_fail "the program still runs ${CLOSE_SECONDS} s after its window was asked to close"
    sleep 0.1
  done
  wait "$program_pid" || status=$?
  program_pid=''
  ((status == 0)) || e2e_fail "after its window was closed the program ended with status $status"
}

# --- pointer --------------------------------------------------------------

# Cell (row, column) of the grid: its top-left pixel and its centre.
cell_left() { echo $((56 + 40 * ($1 - 1))); }
cell_top() { echo $((48 + 40 * ($1 - 1))); }

e2e_point_at() {  # x y, relative to the client area
  timeout 10 xdotool mousemove --window "$window" --sync "$1" "$2" ||
    e2e_fail "the pointer did not reach ($1, $2) in the window"
}

e2e_point_at_cell() {  # row column
  e2e_point_at $(($(cell_left "$2") + 16)) $(($(cell_top "$1") + 16))
}

e2e_point_outside() {
  timeout 10 xdotool mousemove --sync $((SCREEN_WIDTH - 1)) $((SCREEN_HEIGHT - 1)) ||
    e2e_fail "the pointer did not leave the window"
}

e2e_click() {
  timeout 10 xdotool click 1 || e2e_fail "xdotool could not click"
}

# --- captures -------------------------------------------------------------

# Captures the window into $out/NAME.png and $scratch/NAME.rgb (8-bit RGB,
# row by row); sets cap_rgb, cap_png, cap_width, cap_height. Fails quietly
# while the window cannot be captured (unmapped).
e2e_capture() {  # name
  cap_png=$out/$1.png
  cap_rgb=$scratch/$1.rgb
  rm -f "$cap_rgb"
  timeout 10 xwd -silent -id "$window" >"$scratch/capture.xwd" 2>/dev/null || return 1
  timeout 10 convert "xwd:$scratch/capture.xwd" -write "png:$cap_png" -depth 8 "rgb:$cap_rgb" 2>/dev/null || return 1
  read -r cap_width cap_height < <(identify -format '%w %h\n' "$cap_png") || return 1
}

# Captures until two captures in a row are the same picture and the check
# function passes on it, or until SETTLE_SECONDS have gone by; then prints
# what the check found and fails.
e2e_settle() {  # name check-function [arguments...]
  local name=$1 deadline=$((SECONDS + SETTLE_SECONDS)) have_previous=0 stable=0
  shift
  while :; do
    e2e_program_alive
    if e2e_capture "$name"; then
      stable=0
      ((have_previous)) && cmp -s "$scratch/previous.rgb" "$cap_rgb" && stable=1
      if ((stable)); then
        failures=()
        "$@"
        ((${#failures[@]} == 0)) && return 0
      fi
      cp "$cap_rgb" "$scratch/previous.rgb"
      have_previous=1
    fi
    if ((SECONDS >= deadline)); then
      [[ -f $cap_rgb ]] || e2e_fail "$name: the window could not be captured"
      ((stable)) || { failures=(); "$@"; }
      e2e_log "$name: the picture in $cap_png does not show what it should:"
      ((stable)) || e2e_log "  (the picture was still changing after ${SETTLE_SECONDS} s)"
      local failure
      for failure in "${failures[@]}"; do e2e_log "  $failure"; done
      ((${#failures[@]})) || e2e_log "  (it passes now, but did not hold still)"
      exit 1
    fi
    sleep 0.1
  done
}

# --- pixel checks on the last capture; they add to failures ----------------

pixel() {  # x y -> "r g b"
  local r g b
  if (($1 < 0 || $2 < 0 || $1 >= cap_width || $2 >= cap_height)); then
    echo "outside the ${cap_width} x ${cap_height} capture"
    return
  fi
  read -r r g b < <(od -An -v -tu1 -j $((($2 * cap_width + $1) * 3)) -N3 "$cap_rgb")
  echo "$r $g $b"
}

expect_pixel() {  # what x y colour
  local got
  got=$(pixel "$2" "$3")
  [[ $got == "$4" ]] || failures+=("$1: pixel ($2, $3) expected ($4), got ($got)")
}

expect_pixel_not() {  # what x y colour...
  local what=$1 x=$2 y=$3 got colour
  shift 3
  got=$(pixel "$x" "$y")
  for colour in "$@"; do
    [[ $got != "$colour" ]] || failures+=("$what: pixel ($x, $y) must not be ($colour), got ($got)")
  done
}

# Counts the pixels of a rectangle that have a colour; prints
# "count total x y rgb" with the first pixel that has it (mode=has) or the
# first that lacks it (mode=lacks), or "-" when there is none.
region_scan() {  # mode x y width height colour
  local mode=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
  if ((x < 0 || y < 0 || w < 1 || h < 1 || x + w > cap_width || y + h > cap_height)); then
    echo "0 0 outside-the-capture"
    return
  fi
  convert -size "${cap_width}x${cap_height}" -depth 8 "rgb:$cap_rgb" \
      -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- |
    od -An -v -tu1 -w3 |
    awk -v mode="$mode" -v x0="$x" -v y0="$y" -v w="$w" -v colour="$colour" '
      { i = NR - 1; rgb = $1 " " $2 " " $3; hit = (rgb == colour) }
      hit { count++ }
      sample == "" && ((mode == "has") == hit) { sample = (x0 + i % w) " " (y0 + int(i / w)) " " rgb }
      END { if (sample == "") sample = "-"; print count + 0, NR, sample }'
}

region_describe() {  # x y width height
  if (($3 == 1)); then
    echo "column $1, rows $2 to $(($2 + $4 - 1))"
  elif (($4 == 1)); then
    echo "row $2, columns $1 to $(($1 + $3 - 1))"
  else
    echo "columns $1 to $(($1 + $3 - 1)), rows $2 to $(($2 + $4 - 1))"
  fi
}

expect_region_all() {  # what x y width height colour
  local count total sx sy sr sg sb
  read -r count total sx sy sr sg sb < <(region_scan lacks "$2" "$3" "$4" "$5" "$6")
  ((total > 0 && count == total)) || failures+=("$1: $(region_describe "$2" "$3" "$4" "$5") expected all ($6); $((total - count)) of $total pixels are not, first ($sx, $sy) = ($sr $sg $sb)")
}

expect_region_some() {  # what x y width height colour
  local count total rest
  read -r count total rest < <(region_scan has "$2" "$3" "$4" "$5" "$6")
  ((count > 0)) || failures+=("$1: $(region_describe "$2" "$3" "$4" "$5") expected some ($6), found none")
}

expect_region_none() {  # what x y width height colour
  local count total sx sy rest
  read -r count total sx sy rest < <(region_scan has "$2" "$3" "$4" "$5" "$6")
  ((total > 0 && count == 0)) || failures+=("$1: $(region_describe "$2" "$3" "$4" "$5") expected no ($6); $count of $total pixels are, first ($sx, $sy)")
}

expect_size() {  # what width height
  ((cap_width == $2 && cap_height == $3)) ||
    failures+=("$1: the window is ${cap_width} x ${cap_height}, expected $2 x $3")
}

# The part that the last capture and a reference picture (an .rgb file of
# e2e_capture, of the given size) have in common from the top-left corner
# is the same in both.
expect_same_picture() {  # what reference.rgb reference-width reference-height
  local what=$1 w h a=$cap_rgb b=$2
  w=$((cap_width < $3 ? cap_width : $3))
  h=$((cap_height < $4 ? cap_height : $4))
  if ((w != cap_width || h != cap_height)); then
    a=$scratch/capture-part.rgb
    convert -size "${cap_width}x${cap_height}" -depth 8 "rgb:$cap_rgb" -crop "${w}x${h}+0+0" +repage -depth 8 "rgb:$a"
  fi
  if ((w != $3 || h != $4)); then
    b=$scratch/reference-part.rgb
    convert -size "${3}x${4}" -depth 8 "rgb:$2" -crop "${w}x${h}+0+0" +repage -depth 8 "rgb:$b"
  fi
  cmp -s "$a" "$b" && return 0
  local first differing index x y expected got
  first=$(cmp "$b" "$a" 2>/dev/null | awk '{ print $5 + 0; exit }') || true
  differing=$(cmp -l "$b" "$a" 2>/dev/null | awk '{ print int(($1 - 1) / 3) }' | uniq | wc -l) || true
  index=$(((first - 1) / 3))
  x=$((index % w)) y=$((index / w))
  expected=$(od -An -v -tu1 -j $((index * 3)) -N3 "$b" | xargs)
  got=$(od -An -v -tu1 -j $((index * 3)) -N3 "$a" | xargs)
  failures+=("$what: $differing pixels of the top-left ${w} x ${h} differ from the picture before; first ($x, $y) expected ($expected), got ($got)")
}
