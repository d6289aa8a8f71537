#!/usr/bin/env bash
# The built program in a real X server at a device pixel ratio of 2
# (QT_SCALE_FACTOR=2): every icon that its window hands the windowing system
# in _NET_WM_ICON is at most the picture's true size, 456 x 482, rather than
# the picture enlarged to the doubled size. At the end the window is closed,
# and the program ends with status 0.
#   dense_icon_test.sh PROGRAM OUTPUT_DIR CLOSE_WINDOW
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

readonly ICON_WIDTH=456 ICON_HEIGHT=482

icon_sizes=()

# Prints the two values of the window's _NET_WM_ICON at `index` and the one
# after it, or "<field not available>" where the property ends before them.
# xprop reads at most -len bytes of the property, and counts a 32-bit value
# as 4 or 8 bytes depending on the machine: 8 per value reads enough on both.
icon_values() {  # index
  timeout 10 xprop -id "$window" -len $((($1 + 2) * 8)) -notype \
    -f _NET_WM_ICON 32c " \$$1 \$$(($1 + 1))\n" _NET_WM_ICON
}

# Sets icon_sizes to "WIDTH x HEIGHT" of every icon in _NET_WM_ICON: the
# property is a list of icons, each its width, its height and then
# width * height pixels.
read_icon_sizes() {
  local index=0 name width height
  icon_sizes=()
  while read -r name width height < <(icon_values "$index") &&
      [[ $name == _NET_WM_ICON && $width =~ ^[0-9]+$ && $height =~ ^[0-9]+$ ]]; do
    icon_sizes+=("$width x $height")
    index=$((index + 2 + width * height))
  done
}

# At the scale factor's density the window is twice its client area; at 96
# DPI the icon would come out at its true size anyway.
expect_doubled_window() {
  local width height
  read -r width height < <(timeout 10 xdotool getwindowgeometry --shell "$window" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w + 0, h + 0 }')
  ((width == 2 * CLIENT_WIDTH && height == 2 * CLIENT_HEIGHT)) ||
    e2e_fail "the window is $width x $height, not its client area doubled: QT_SCALE_FACTOR=2 did not take"
}

# The icon is set before the window is mapped; waiting a little does no harm.
wait_for_icon() {
  local deadline=$((SECONDS + WINDOW_WAIT_SECONDS))
  read_icon_sizes
  while ((${#icon_sizes[@]} == 0)); do
    e2e_program_alive
    ((SECONDS < deadline)) || e2e_fail "the window has no _NET_WM_ICON within ${WINDOW_WAIT_SECONDS} s"
    sleep 0.1
    read_icon_sizes
  done
}

expect_icons_at_most_true_size() {
  local size width height
  for size in "${icon_sizes[@]}"; do
    read -r width _ height <<<"$size"
    ((width >= 1 && height >= 1 && width <= ICON_WIDTH && height <= ICON_HEIGHT)) ||
      e2e_fail "_NET_WM_ICON holds a $size icon, larger than the picture's $ICON_WIDTH x $ICON_HEIGHT"
  done
}

e2e_begin "$@"
export QT_SCALE_FACTOR=2
e2e_start_x
e2e_start_program
expect_doubled_window
wait_for_icon
expect_icons_at_most_true_size
e2e_close_window
echo "PASS: at QT_SCALE_FACTOR=2, _NET_WM_ICON holds ${#icon_sizes[@]} icon(s): ${icon_sizes[*]}, none larger than $ICON_WIDTH x $ICON_HEIGHT; closed with status 0"
