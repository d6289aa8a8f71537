#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line
# and exits with a non-zero status of its own, not by a signal.
#   no_display_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.log
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Run where a core dump, should there be one, harms nothing.
cd "$scratch"
ulimit -c 0
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XAUTHORITY QT_QPA_PLATFORM

# A display number with neither a server lock nor a socket.
missing=''
for ((n = 200 + $$ % 300; n < 1000; n++)); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
    missing=":$n"
    break
  fi
done
[[ -n $missing ]] || { echo "FAIL: no unused display number" >&2; exit 1; }

# name | environment given to the program
cases=(
  "display without a server|DISPLAY=$missing"
  "display without a server, xcb asked for|DISPLAY=$missing QT_QPA_PLATFORM=xcb"
  "no DISPLAY at all, xcb asked for|-u DISPLAY QT_QPA_PLATFORM=xcb"
)

failed=0
index=0
for case in "${cases[@]}"; do
  name=${case%%|*}
  read -r -a environment <<<"${case#*|}"
  log=$out/case-$((++index)).log
  status=0
  timeout 20 env "${environment[@]}" "$program" </dev/null >"$log" 2>&1 || status=$?
  lines=$(grep -c . "$log" || true)
  problems=()
  if ((status == 0)); then
    problems+=("it exited with status 0")
  elif ((status == 124)); then
    problems+=("it was still running after 20 s")
  elif ((status >= 128)); then
    problems+=("it ended by signal $((status - 128)) (status $status)")
  elif ((status > 123)); then
    problems+=("it could not be run (status $status)")
  fi
  ((lines == 1)) || problems+=("it printed $lines lines, expected one")
  grep -qi 'display' "$log" || problems+=("its output does not say that there is no display")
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
