#!/usr/bin/env bash
# Makes the small media files that the demo provider streams and the playback tests play:
#   live.ts            a live-like MPEG-TS (H.264 + AAC, 12 s)
#   hls/live.m3u8      the same kind of stream cut into 2-second HLS segments
#   film-1.mkv         films with two audio tracks (eng, spa) and one subtitle track (eng), 30 s
#   film-2.mkv
# Usage: make_media.sh OUTDIR. Does nothing when OUTDIR already holds this version of the set.
set -euo pipefail

out=${1:?usage: make_media.sh OUTDIR}
version=1
stamp="$out/.media-v$version"
complete=yes
for f in "$stamp" "$out/live.ts" "$out/hls/live.m3u8" "$out/film-1.mkv" "$out/film-2.mkv"; do
    [ -f "$f" ] || complete=no
done
[ "$complete" = yes ] && exit 0

command -v ffmpeg >/dev/null || { echo "make_media.sh: ffmpeg is missing (apt-get install ffmpeg)" >&2; exit 1; }

mkdir -p "$out"
work=$(mktemp -d "$out/.work.XXXXXX")
trap 'rm -rf "$work"' EXIT

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

# Small, fast and seekable everywhere: 320x180, 25 fps, a key frame every 2 s.
video_opts=(-c:v libx264 -preset ultrafast -profile:v baseline -pix_fmt yuv420p -g 50 -keyint_min 50
            -sc_threshold 0)
audio_opts=(-c:a aac -b:a 64k -ac 2)

ff -f lavfi -i "testsrc2=size=320x180:rate=25:duration=12" \
   -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=12" \
   "${video_opts[@]}" "${audio_opts[@]}" -metadata service_name="Orvina Live" \
   -mpegts_flags +resend_headers -f mpegts "$work/live.ts"

mkdir -p "$work/hls"
ff -f lavfi -i "testsrc2=size=320x180:rate=25:duration=12" \
   -f lavfi -i "sine=frequency=550:sample_rate=48000:duration=12" \
   "${video_opts[@]}" "${audio_opts[@]}" \
   -f hls -hls_time 2 -hls_list_size 0 -hls_playlist_type vod \
   -hls_segment_filename "$work/hls/live_%03d.ts" "$work/hls/live.m3u8"

cat >"$work/subs.srt" <<'SRT'
1
00:00:01,000 --> 00:00:09,000
First subtitle line

2
00:00:10,000 --> 00:00:19,000
Second subtitle line

3
00:00:20,000 --> 00:00:29,000
Third subtitle line
SRT

make_film() { # name video-source
    ff -f lavfi -i "$2" \
       -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=30" \
       -f lavfi -i "sine=frequency=880:sample_rate=48000:duration=30" \
       -i "$work/subs.srt" \
       -map 0:v -map 1:a -map 2:a -map 3:s \
       "${video_opts[@]}" "${audio_opts[@]}" -c:s srt \
       -metadata:s:a:0 language=eng -metadata:s:a:0 title=English \
       -metadata:s:a:1 language=spa -metadata:s:a:1 title=Español \
       -metadata:s:s:0 language=eng -metadata:s:s:0 title=English \
       -metadata title="$1" "$work/$1.mkv"
}
make_film film-1 "testsrc2=size=320x180:rate=25:duration=30"
make_film film-2 "smptehdbars=size=320x180:rate=25:duration=30"

rm -f "$work/subs.srt"
rm -rf "$out/hls"
mv "$work/hls" "$out/hls"
mv "$work"/live.ts "$work"/film-*.mkv "$out/"
rm -f "$out"/.media-v*
touch "$stamp"
