#!/usr/bin/env bash
# The whole suite, then the Xtream loading benchmark (ours and its raw floor), built with ASan + UBSan
# in a folder of its own. Any sanitizer report fails the run. Not part of CI's `make test`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-sanitize}
cd "$root"
start=$(date +%s)
if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVINA_SANITIZE=ON "${launcher[@]}"
fi
nice -n 19 cmake --build "$build" -j "${JOBS:-2}"
built=$(date +%s)
# Leaks are checked; what the libraries keep until exit (fonts, GL, D-Bus, ...) is listed in
# lsan.supp, by library, so that a leak of ours still fails the run.
# No strict string checks: libxkbcommon-x11 hands strndup a buffer without a terminating NUL, which
# that check reports in every test that opens a window.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The suite at normal priority: its tests wait in wall-clock time, and at the lowest priority any other
# work on the machine would take their processor away.
bash scripts/test.sh "$build"
tested=$(date +%s)
nice -n 19 "$build/bin/orvina-bench" xtream-load --generate 20000 --rounds 3
done_at=$(date +%s)
echo "sanitizer build $((built - start)) s, suite $((tested - built)) s, benchmark $((done_at - tested)) s"
