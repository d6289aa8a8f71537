#!/usr/bin/env bash
# A start that goes well after a warning of Qt's: the window opens and is
# drawn, Qt's warning then reaches stderr unchanged, and closing the window
# ends the program with status 0.
#   start_warning_test.sh PROGRAM OUTPUT_DIR CLOSE_WINDOW
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

readonly WARNING='Unknown scale factor rounding policy: Bogus. Supported values are: Round, Ceil, Floor, RoundPreferFloor, PassThrough.'

check_drawn() {
  expect_size "client area" "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  expect_pixel "background right of the grid" 460 200 "$DARK_RED"
  expect_pixel "header of row 1" 19 51 "$LIGHT_GREEN"
}

e2e_begin "$@"
e2e_start_x
export QT_SCALE_FACTOR_ROUNDING_POLICY=Bogus
e2e_start_program
e2e_settle drawn check_drawn
e2e_close_window
[[ $(cat "$out/program.log") == "$WARNING" ]] ||
  e2e_fail "stderr should hold Qt's warning alone, unchanged; it holds:"$'\n'"$(cat "$out/program.log")"
echo "PASS: drawn after an early warning, which then reached stderr unchanged; closed with status 0; captures in $out"
