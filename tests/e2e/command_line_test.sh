#!/usr/bin/env bash
# The program takes no command line. Started with options that Qt reads
# from one (a title, a geometry, and the VNC platform, which would listen on
# TCP port 5900) and a word of its own, it shows its own window on the X
# display and listens on no port; closed, it ends with status 0.
#   command_line_test.sh PROGRAM OUTPUT_DIR CLOSE_WINDOW
# shellcheck source=x_session.bash
source "$(dirname "$0")/x_session.bash"

readonly ARGUMENTS=(-qwindowtitle Hello -qwindowgeometry 200x100+300+300 -platform vnc --help)

# The TCP ports on which a process listens: the LISTEN sockets (state 0A) of
# its tcp and tcp6 tables whose inodes are among its file descriptors.
listening_ports() {  # pid
  local pid=$1 inodes port
  inodes=$(find "/proc/$pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
  awk -v inodes="$inodes" '
      BEGIN { n = split(inodes, list, "\n"); for (i = 1; i <= n; i++) mine[list[i]] = 1 }
      FNR > 1 && $4 == "0A" && ($10 in mine) { sub(/.*:/, "", $2); print $2 }' \
      "/proc/$pid/net/tcp" "/proc/$pid/net/tcp6" |
    while read -r port; do echo $((16#$port)); done
}

check_own_window() {
  expect_size "client area" "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  expect_pixel "background right of the grid" 460 200 "$DARK_RED"
}

e2e_begin "$@"
e2e_start_x
# The window is found by its own title, on the X display.
e2e_start_program "${ARGUMENTS[@]}"
e2e_settle start check_own_window
ports=$(listening_ports "$program_pid")
[[ -z $ports ]] || e2e_fail "the program listens on TCP port(s) ${ports//$'\n'/ }"
e2e_close_window
echo "PASS: started with ${ARGUMENTS[*]}: its own window, no listening port, closed with status 0; captures in $out"
