#!/usr/bin/env bash
# Runs the whole suite under a virtual display and a private D-Bus session, as CI does, then checks
# that nothing the end-to-end tests printed carries a credential.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x800x24" \
    dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j 2
bash "$(dirname "$0")/check-secrets.sh" "$build/Testing/Temporary/LastTest.log"
