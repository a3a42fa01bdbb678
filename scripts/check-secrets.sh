#!/usr/bin/env bash
# Fails when the captured output of the end-to-end tests holds a password or a stream address with
# its credentials. Reads the log CTest keeps of every test's output (passing ones included).
#   scripts/check-secrets.sh BUILD_DIR/Testing/Temporary/LastTest.log [TEST_NAME_REGEX]
set -euo pipefail
log=$1
tests=${2:-'^tst_(journey|smoke|browsejourney|detailjourney|settingsjourney)$'}
if [ ! -f "$log" ]; then
    echo "check-secrets: no test log at $log" >&2
    exit 1
fi
# The journeys sign in as demo/demo and type "not-the-password" into the form; diagnostics print
# addresses without their query and stream addresses without their credential path parts.
patterns=(
    'not-the-password'
    '/(live|movie|series|timeshift)/demo/demo/'
    '[?&]password=[^&[:space:]"]'
)
output=$(awk -v tests="$tests" '
    /^[0-9]+\/[0-9]+ Test: / { name = $3; inside = 0 }
    /^Output:$/ { inside = (name ~ tests); next }
    /^<end of output>$/ { inside = 0 }
    inside { print name ": " $0 }
' "$log")
if [ -z "$output" ]; then
    echo "check-secrets: no output of $tests in $log" >&2
    exit 0
fi
status=0
for pattern in "${patterns[@]}"; do
    if grep -E -- "$pattern" <<<"$output" | head -5 | sed 's/^/check-secrets: leaked: /'; then
        status=1
    fi
done
[ $status -eq 0 ] && echo "check-secrets: $(wc -l <<<"$output") lines of end-to-end output hold no credentials"
exit $status
