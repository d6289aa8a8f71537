#!/usr/bin/env bash
# The program configures, builds and installs with BUILD_TESTING off, and
# then looks for no test or benchmark library, no Qt Test and no resource
# compiler. It builds with Ninja Multi-Config, the generator that the other
# builds do not use, from the initial cache INITIAL_CACHE (compiler, Qt) and
# with JOBS jobs.
#   program_alone_test.sh CMAKE_COMMAND CTEST_COMMAND SOURCE_DIR WORK_DIR INITIAL_CACHE JOBS
set -euo pipefail
cmake=$1 ctest=$2 source_dir=$3 work=$4 initial_cache=$5 jobs=$6
here=$(dirname "$0")

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
build=$work/build
"$cmake" -C "$initial_cache" -S "$source_dir" -B "$build" -G "Ninja Multi-Config" \
  -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configure failed"; }

# Every package or program that CMake looked for leaves an entry in the cache.
looked_for=$(grep -E -i '^(gtest|gmock|benchmark|qt6test|x11|mingw_windres|host_cpp)[a-z0-9_]*[:]' \
  "$build/CMakeCache.txt" || true)
[[ -z $looked_for ]] || fail "with BUILD_TESTING off the configure looked for test tools:"$'\n'"$looked_for"

"$cmake" --build "$build" --config Release --parallel "$jobs" >"$work/build.log" 2>&1 ||
  { tail -n 50 "$work/build.log" >&2; fail "build failed"; }
registered=$("$ctest" --test-dir "$build" -C Release -N | grep -E '^Total Tests:' || true)
[[ $registered == "Total Tests: 0" ]] || fail "with BUILD_TESTING off CTest still lists tests ($registered)"

"$here/install_test.sh" "$cmake" "$build" Release "$work/install"
echo "ok: BUILD_TESTING=OFF looks for no test tool and builds and installs the program"
