#!/bin/sh
# Renders every resources/pictures/*.svg to NAME-16/24/32/48.png beside it.
# Run by hand after editing an SVG; the PNGs are committed, so neither the
# build nor the tests need rsvg-convert.
set -eu

cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render_pictures.sh: rsvg-convert not found; install Debian's librsvg2-bin" >&2
    exit 1
fi

found=0
for svg in resources/pictures/*.svg; do
    [ -e "$svg" ] || continue
    found=1
    base=${svg%.svg}
    for size in 16 24 32 48; do
        rsvg-convert -w "$size" -h "$size" -o "$base-$size.png" "$svg"
    done
done

if [ "$found" -eq 0 ]; then
    echo "render_pictures.sh: no SVG files in resources/pictures" >&2
    exit 1
fi
