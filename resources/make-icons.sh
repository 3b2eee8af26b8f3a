#!/bin/sh
# Renders zelk-alarm.svg into the PNG sizes the hicolor icon theme expects.
# The PNGs are committed; run this again after changing the SVG.
# Needs rsvg-convert (Debian: librsvg2-bin); uses optipng when it is there.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/zelk-alarm.svg"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "make-icons.sh: rsvg-convert not found (Debian: apt-get install librsvg2-bin)" >&2
    exit 1
fi

for n in 16 22 24 32 48 64 128 256; do
    dir="$here/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert --width "$n" --height "$n" --keep-aspect-ratio \
        --output "$dir/zelk-alarm.png" "$svg"
    if command -v optipng >/dev/null 2>&1; then
        optipng -quiet -o5 -strip all "$dir/zelk-alarm.png"
    fi
done
