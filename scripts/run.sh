#!/usr/bin/env bash
# Starts the player.
set -euo pipefail
build=${1:-build}
exec "$build/bin/orvina"
