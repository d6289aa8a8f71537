#!/usr/bin/env bash
# The built program in a real X server: after a move and a click, hiding and
# showing the window, covering and uncovering it, and shrinking and
# enlarging it bring back the same picture, and the elements stay where they
# are. There is no window manager: the window's client area is the X window
# itself, and minimising is unmapping it. At the end the window is closed,
# and the program ends with status 0.
#   window_life_test.sh PROGRAM OUTPUT_DIR CLOSE_WINDOW
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

reference=''

# Signs that the picture is the one after the click on (3, 7), so that the
# reference is taken only once the click has shown.
check_clicked() {
  expect_size "client area" "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  expect_pixel "cell (3, 7) in the product block" $(($(cell_left 7) + 3)) $(($(cell_top 3) + 3)) "$RED"
  expect_region_some "multiplication sign" 272 455 50 18 "$YELLOW"
  expect_region_all "frame around cell (3, 7)" 292 124 1 39 "$GREEN"
}

check_same() {  # [width height]: the size the window should have now
  local width=${1:-$CLIENT_WIDTH} height=${2:-$CLIENT_HEIGHT}
  expect_size "window" "$width" "$height"
  expect_same_picture "picture" "$reference" "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  if ((width > CLIENT_WIDTH)); then
    expect_region_all "added area on the right" "$CLIENT_WIDTH" 0 $((width - CLIENT_WIDTH)) "$height" "$DARK_RED"
  fi
  if ((height > CLIENT_HEIGHT)); then
    expect_region_all "added area below" 0 "$CLIENT_HEIGHT" "$width" $((height - CLIENT_HEIGHT)) "$DARK_RED"
  fi
}

check_differs() {
  if cmp -s "$reference" "$cap_rgb"; then
    failures+=("the window still shows its whole picture: the cover is not over it")
  fi
}

minimise_and_restore() {
  timeout 10 xdotool windowunmap --sync "$window" || e2e_fail "the window could not be unmapped"
  e2e_capture hidden && e2e_fail "the window can still be captured after it was unmapped"
  timeout 10 xdotool windowmap --sync "$window" || e2e_fail "the window could not be mapped again"
  e2e_settle restored check_same
}

cover_and_uncover() {
  # An analog clock stands over the middle of the grid: cells, headers and
  # the frame around (3, 7) lie under it.
  xclock -geometry "300x300+$((window_x + 100))+$((window_y + 20))" </dev/null >"$out/xclock.log" 2>&1 &
  cover_pid=$!
  timeout 10 xdotool search --sync --onlyvisible --class '^XClock$' >/dev/null ||
    e2e_fail "the covering window did not show"
  e2e_settle covered check_differs
  e2e_stop "$cover_pid"
  cover_pid=''
  e2e_settle uncovered check_same
}

resize_to() {  # width height
  timeout 10 xdotool windowsize --sync "$window" "$1" "$2" ||
    e2e_fail "the window could not be resized to $1 x $2"
}

shrink_and_enlarge() {
  # The smaller size cuts through cells in both directions.
  resize_to 200 150
  e2e_settle shrunk check_same 200 150
  resize_to 600 650
  e2e_settle enlarged check_same 600 650
  resize_to "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  e2e_settle resized-back check_same
}

e2e_begin "$@"
e2e_start_x
e2e_start_program
# The enlarged window has to fit on the screen to be captured whole.
if ((window_x + 600 > SCREEN_WIDTH || window_y + 650 > SCREEN_HEIGHT)); then
  timeout 10 xdotool windowmove --sync "$window" 0 0 || e2e_fail "the window could not be moved onto the screen"
  e2e_update_geometry
fi

e2e_point_at_cell 3 7
e2e_click
e2e_settle clicked check_clicked
# Leaving the window changes nothing; the cycles then run with the pointer
# away from it.
reference=$scratch/reference.rgb
cp "$cap_rgb" "$reference"
e2e_point_outside
e2e_settle left check_same

minimise_and_restore
cover_and_uncover
shrink_and_enlarge
# Once more after all of them, in case one left something that another hid.
minimise_and_restore
e2e_close_window
echo "PASS: unmap and map, cover and uncover, shrink and enlarge leave the picture as it was; closed with status 0; captures in $out"
