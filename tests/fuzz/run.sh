#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own folder and runs each for a given time.
#   tests/fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]      (default 600 s, every target)
# Seeds come from tests/fixtures, tests/unit/xtream/fixtures and, when present, ../shared/data; they
# are gathered at run time into the build folder, never into the repository. A crash leaves its input
# in build-fuzz/fuzz-artifacts/; make it a fixture of the reader's unit test.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-600}
shift || true
shared=${ORVINA_SHARED_DATA_DIR:-$root/../shared/data}
all=(m3u seriesname answertext json_account json_categories json_live json_films json_series
     json_seriesdetails json_filmdetails)
targets=("${@:-${all[@]}}")

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "Installing clang and its libFuzzer runtime"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y --no-install-recommends clang libclang-rt-dev >/dev/null
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DORVINA_FUZZ=ON
fi
nice -n 19 cmake --build "$build" -j "${JOBS:-2}" --target $(printf 'fuzz_%s ' "${targets[@]}")

# seeds <target> <dir>: copies the seed files of one target into dir.
seeds() {
    local dir=$2 x=$shared/xtream panel=$root/tests/unit/xtream/fixtures/panel
    mkdir -p "$dir"
    add() { for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/$(echo "$f" | md5sum | cut -c1-12)-$(basename "$f")"; done; return 0; }
    shopt -s nullglob
    case $1 in
    m3u)
        add "$root"/tests/fixtures/m3u/*.m3u "$shared"/m3u/iptv-org/streams/*.m3u
        # The shapes a parser must survive that no capture shows.
        printf '#EXTM3U\n#EXTINF:-1 tvg-id="a\0b" group-title="N\0L",Name\0\nhttp://h/1.ts\n' >"$dir/nul-bytes"
        printf '#EXTM3U\n#EXTINF:-1 group-title="\xff\xfe\xc3",Bad \xc3\x28 name\nhttp://h/\xe2\x82.ts\n' >"$dir/invalid-utf8"
        { printf '#EXTM3U\n#EXTINF:-1 tvg-logo="'; head -c 65536 /dev/zero | tr '\0' 'x'; printf '",Long\nhttp://h/l.ts\n'; } >"$dir/long-attribute"
        { printf '#EXTM3U\n'; for i in $(seq 1 2000); do printf 'http://h/%d.ts\n' "$i"; done; } >"$dir/no-extinf"
        ;;
    seriesname)
        for n in "Show S01 E02" "Show s1e2 HD" "Show Season 1 Episode 2" "Dr. Who (2005) S10E01" "S01" "Season  Episode"; do
            printf '%s' "$n" >"$dir/$(echo "$n" | md5sum | cut -c1-12)"
        done
        ;;
    answertext)
        for ct in "application/json" "application/json; charset=utf-8" "text/html; charset=ISO-8859-1" \
                  'application/json; charset="windows-1251"' "text/plain; charset=x-unknown"; do
            for f in "$panel/auth.json" "$x/provider-tnt/get_live_categories.json"; do
                [ -f "$f" ] && { printf '%s\n' "$ct"; head -c 4096 "$f"; } >"$dir/$(echo "$ct$f" | md5sum | cut -c1-12)"
            done
        done
        printf 'application/json\n{"name":"Caf\xe9"}' >"$dir/latin1-body"
        ;;
    json_account) add "$panel"/auth.json "$x"/*/auth.json "$x"/xui-mocks/*/profile.json "$x"/xui-mocks/*/serverInfo.json ;;
    json_categories) add "$panel"/get_*_categories.json "$x"/*/get_*_categories.json "$x"/xui-mocks/*/categories.json ;;
    json_live) add "$panel"/get_live_streams.json "$x"/*/get_live_streams.json "$x"/xui-mocks/*/channels*.json ;;
    json_films) add "$panel"/get_vod_streams.json "$x"/*/get_vod_streams.json "$x"/xui-mocks/*/movies.json ;;
    json_series) add "$panel"/get_series.json "$x"/*/get_series.json "$x"/xui-mocks/*/shows.json ;;
    json_seriesdetails) add "$panel"/get_series_info-*.json "$x"/xui-mocks/*/show*.json "$x"/xui-mocks/*/seriesNotFound.json ;;
    json_filmdetails) add "$panel"/get_vod_info-*.json "$x"/xui-mocks/*/movie.json ;;
    esac
}

mkdir -p "$build/fuzz-logs" "$build/fuzz-artifacts"
status=0
printf '%-22s %8s %12s %10s %s\n' target seconds executions exec/s result
for t in "${targets[@]}"; do
    seed=$build/fuzz-seeds/$t corpus=$build/fuzz-corpus/$t log=$build/fuzz-logs/$t.log
    rm -rf "$seed"
    seeds "$t" "$seed"
    mkdir -p "$corpus"
    max_len=65536
    [ "$t" = m3u ] && max_len=131072
    result=ok
    nice -n 19 "$build/fuzz/fuzz_$t" "$corpus" "$seed" -max_total_time="$seconds" -max_len=$max_len \
        -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-" \
        >"$log" 2>&1 || { result="FAILED (see $log)"; status=1; }
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo ?)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo ?)
    printf '%-22s %8s %12s %10s %s\n' "$t" "$seconds" "$runs" "$rate" "$result"
done
exit $status
