#!/usr/bin/env bash
# Parses the same M3U inputs with orvina-bench and with the two most used JavaScript M3U parsers of the
# npm registry, in one run, and prints the times side by side with the speed-up.
#
#   bench/compare_m3u_js.sh [BUILD_DIR]
#
# The npm packages go into a scratch folder outside the repository ($ORVINA_JS_SCRATCH, by default
# /tmp/orvina-m3u-js); the ten-fold input is generated there too. Needs node and npm.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
bench=${ORVINA_BENCH:-$build/bin/orvina-bench}
data=${ORVINA_SHARED_DATA_DIR:-$root/../shared/data}/m3u/iptv-org-all.m3u
scratch=${ORVINA_JS_SCRATCH:-/tmp/orvina-m3u-js}
runs=${RUNS:-9}

[[ -x $bench ]] || { echo "orvina-bench not found at $bench (build the orvina-bench target)" >&2; exit 1; }
[[ -f $data ]] || { echo "input not found: $data" >&2; exit 1; }
command -v node >/dev/null && command -v npm >/dev/null || { echo "node and npm are needed" >&2; exit 1; }

mkdir -p "$scratch"
if [[ ! -d $scratch/node_modules/@iptv/playlist || ! -d $scratch/node_modules/iptv-playlist-parser ]]; then
    (cd "$scratch" && { [[ -f package.json ]] || npm init -y >/dev/null; } &&
        npm install --no-audit --no-fund --silent @iptv/playlist iptv-playlist-parser)
fi

tenfold=$scratch/iptv-org-all-x10.m3u
if [[ ! -f $tenfold ]]; then
    for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$data"; done >"$tenfold"
fi

# The JavaScript side gets the text already decoded (readFileSync 'utf8'), one warm-up run per parser.
cat >"$scratch/run-parsers.cjs" <<'JS'
const fs = require('fs');
const { performance } = require('perf_hooks');
const file = process.argv[2];
const runs = Number(process.argv[3] || 9);
const text = fs.readFileSync(file, 'utf8');
const parsers = {
  '@iptv/playlist': (t) => require('@iptv/playlist').parseM3U(t).channels.length,
  'iptv-playlist-parser': (t) => require('iptv-playlist-parser').parse(t).items.length,
};
for (const [name, parse] of Object.entries(parsers)) {
  parse(text);
  const times = [];
  let entries = 0;
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    entries = parse(text);
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  const mid = times.length >> 1;
  const median = times.length % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
  console.log(`RESULT ${name} ms=${median.toFixed(2)} entries=${entries}`);
}
JS

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" | head -1; }

printf '%-24s %8s %8s | %12s %12s %12s | %9s\n' input MB entries orvina-ms iptv/playlist iptv-parser speed-up
for input in "$data" "$tenfold"; do
    ours=$("$bench" m3u-parse "$input" "$runs" | grep '^RESULT')
    theirs=$(node "$scratch/run-parsers.cjs" "$input" "$runs")
    ms=$(field ms <<<"$ours")
    entries=$(field entries <<<"$ours")
    a=$(grep '@iptv/playlist' <<<"$theirs" | field ms)
    b=$(grep 'iptv-playlist-parser' <<<"$theirs" | field ms)
    mb=$(awk -v s="$(stat -c %s "$input")" 'BEGIN { printf "%.1f", s / 1e6 }')
    speedup=$(awk -v o="$ms" -v a="$a" -v b="$b" 'BEGIN { f = a < b ? a : b; printf "%.1fx", f / o }')
    printf '%-24s %8s %8s | %12s %12s %12s | %9s\n' "$(basename "$input")" "$mb" "$entries" "$ms" "$a" "$b" "$speedup"
    grep -q "entries=$entries\$" <<<"$theirs" || echo "  note: entry counts differ: $(tr '\n' ' ' <<<"$theirs")"
done
echo "speed-up: the faster JavaScript parser's median time over ours (ours from the bytes, strict UTF-8 included)"
echo
"$bench" m3u-parse "$tenfold" "$runs" | grep -v '^RESULT'
"$bench" m3u-import "$tenfold" 3 | grep -v '^RESULT'
