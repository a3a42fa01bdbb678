#!/usr/bin/env bash
# Starts the demo Xtream provider on the provider address, then the player; the provider stops
# when the player closes. When ORVINA_SERVER_URL names another machine, only the player starts.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
url=${ORVINA_SERVER_URL:-http://127.0.0.1:8080}
export ORVINA_SERVER_URL=$url

if [[ $url =~ ^http://(127\.0\.0\.1|localhost)(:([0-9]+))?/?$ ]]; then
  port=${BASH_REMATCH[3]:-80}
  media="$build/media"
  bash "$root/tests/support/make_media.sh" "$media"
  ready=$(mktemp)
  "$build/bin/orvina-demo-provider" --port "$port" --user demo --password demo \
      --generate 2000 --guide-coverage 100 --media "$media" >"$ready" &
  provider=$!
  trap 'kill "$provider" 2>/dev/null || true; wait "$provider" 2>/dev/null || true; rm -f "$ready"' EXIT
  # The provider prints "PORT <n>" once it answers.
  for _ in $(seq 100); do
    grep -q '^PORT ' "$ready" && break
    if ! kill -0 "$provider" 2>/dev/null; then
      echo "The demo provider did not start; is port $port in use? (set ORVINA_SERVER_URL to use another)" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "Demo provider at $url, account demo / demo"
fi

"$build/bin/orvina"
