#!/usr/bin/env bash
# The built program in a real X server: the picture at start, after the
# pointer moves over cell (3, 7) and after a click on it; then the window is
# closed, and the program ends with status 0.
#   pointer_and_click_test.sh PROGRAM OUTPUT_DIR CLOSE_WINDOW
# The *_fill helpers print "x y", two arguments.
# shellcheck disable=SC2046
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

# Pixels a little inside a label's top-left corner: inside its border, clear
# of its centred caption.
fill_x() { echo $(($1 + 3)); }
column_header_left() {
  local lefts=(855 1440 2040 2640 3240 3840 4425 5025 5625 6225)
  echo $((lefts[$1 - 1] / 15))
}
column_header_fill() { echo "$(fill_x "$(column_header_left "$1")") 11"; }
row_header_fill() { echo "19 $(($(cell_top "$1") + 3))"; }
cell_fill() { echo "$(($(cell_left "$2") + 3)) $(($(cell_top "$1") + 3))"; }

# The marker frame's outline, one pixel wide, with its top-left pixel at
# (left, top) and 41 x 39 pixels in all.
expect_frame_at() {  # what left top
  expect_region_all "$1 left side" "$2" "$3" 1 39 "$GREEN"
  expect_region_all "$1 right side" $(($2 + 40)) "$3" 1 39 "$GREEN"
  expect_region_all "$1 top side" "$2" "$3" 41 1 "$GREEN"
  expect_region_all "$1 bottom side" "$2" $(($3 + 38)) 41 1 "$GREEN"
}

check_start() {
  expect_size "client area" "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  expect_pixel "background right of the grid" 460 200 "$DARK_RED"
  expect_region_all "background above the headers" 0 0 "$CLIENT_WIDTH" 8 "$DARK_RED"
  expect_frame_at "frame around cell (4, 1)" 52 165
  expect_pixel_not "cell (4, 1) inside the frame" $(cell_fill 4 1) "$RED" "$GREEN"
  expect_pixel "column header 1 before any move" $(column_header_fill 1) "$LIGHT_GREEN"
  expect_pixel "column header 7 before any move" $(column_header_fill 7) "$LIGHT_GREEN"
  expect_pixel "row header 3 before any move" $(row_header_fill 3) "$LIGHT_GREEN"
  expect_pixel_not "cell (1, 1) before any click" $(cell_fill 1 1) "$RED" "$GREEN"
  # Everything below the grid, the hidden equation row with its borders
  # included, is the background alone.
  expect_region_all "hidden equation row" 0 443 "$CLIENT_WIDTH" 50 "$DARK_RED"
}

check_moved_to_3_7() {
  expect_pixel "column header 7 under the pointer" $(column_header_fill 7) "$YELLOW"
  expect_pixel "row header 3 under the pointer" $(row_header_fill 3) "$GREEN"
  local number
  for number in 1 10; do
    expect_pixel_not "column header $number, not under the pointer" $(column_header_fill $number) "$LIGHT_GREEN" "$YELLOW" "$GREEN"
  done
  for number in 1 4; do
    expect_pixel_not "row header $number, not under the pointer" $(row_header_fill $number) "$LIGHT_GREEN" "$YELLOW" "$GREEN"
  done
  expect_frame_at "frame around cell (3, 7)" 292 124
  expect_region_none "frame's old place around cell (4, 1)" 52 165 41 39 "$GREEN"
  expect_pixel_not "cell (3, 7) before any click" $(cell_fill 3 7) "$RED" "$GREEN"
  expect_region_all "equation row still hidden" 0 443 "$CLIENT_WIDTH" 50 "$DARK_RED"
}

check_clicked_3_7() {
  local row column
  for ((row = 1; row <= 3; row++)); do
    for ((column = 1; column <= 7; column++)); do
      expect_pixel "cell ($row, $column) in the product block" $(cell_fill "$row" "$column") "$RED"
    done
  done
  local outside
  for outside in "4 1" "4 7" "1 8" "3 8" "10 10"; do
    read -r row column <<<"$outside"
    expect_pixel_not "cell ($row, $column) outside the product block" $(cell_fill "$row" "$column") "$RED" "$GREEN"
  done
  # The multiplication sign stands between the row label (right edge 271)
  # and the column label (left edge 322).
  expect_region_some "multiplication sign" 272 455 50 18 "$YELLOW"
  expect_region_some "row number 3 of the equation" 232 451 39 38 "$YELLOW"
  expect_region_some "column number 7 of the equation" 323 451 40 38 "$YELLOW"
  expect_region_some "product 21 of the equation" 100 451 62 38 "$WHITE"
  # The product label's right border, in the strip that the equals label
  # overlaps, is drawn all the way down.
  expect_region_none "right border of the product label" 163 451 1 38 "$DARK_RED"
  # The headers and the frame stay as the move left them.
  expect_pixel "column header 7 after the click" $(column_header_fill 7) "$YELLOW"
  expect_pixel "row header 3 after the click" $(row_header_fill 3) "$GREEN"
  expect_frame_at "frame after the click" 292 124
}

e2e_begin "$@"
e2e_start_x
e2e_start_program
e2e_settle start check_start
e2e_point_at_cell 3 7
e2e_settle moved check_moved_to_3_7
e2e_click
e2e_settle clicked check_clicked_3_7
e2e_close_window
echo "PASS: start picture, move over (3, 7), click on (3, 7), closed with status 0; captures in $out"
