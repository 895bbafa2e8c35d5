#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every icon PNG from its SVG source as 8-bit RGBA (PNG colour type 6). Run it after editing an SVG;
# the build only reads the committed PNGs. Installs the renderer when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh librsvg2-bin imagemagick

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# render SOURCE SIZE OUTPUT: draws SOURCE at SIZE × SIZE pixels into OUTPUT, forced to RGBA and stripped of
# time stamps, so that rendering twice gives the same bytes.
render() {
    local src=$1 size=$2 out=$3
    rsvg-convert --width "$size" --height "$size" --format png --output "$tmp/raw.png" "$src"
    mkdir -p "$(dirname "$out")"
    convert "$tmp/raw.png" -strip -define png:color-type=6 -define png:bit-depth=8 "PNG32:$out"
    # bytes 24 and 25 of a PNG are the IHDR bit depth and colour type
    [ "$(od -An -tu1 -j24 -N2 "$out" | tr -s ' ')" = " 8 6" ] || { echo "not 8-bit RGBA: $out" >&2; exit 1; }
}

# The button images: one SVG per image, its size given by the key's suffix.
for src in shell/Properties/Images/*.svg; do
    key=$(basename "$src" .svg)
    size=${key##*[!0-9]}
    render "$src" "$size" "${src%.svg}.png"
done

render ui/Images/WindowIcon.svg 32 ui/Images/WindowIcon.png

# The desktop icon: the small sizes have sources drawn to their pixel grid, the window icon is the 32-pixel one.
icons=app/desktop/icons
render "$icons/sources/tessellon-16.svg" 16 "$icons/16x16/apps/tessellon.png"
render ui/Images/WindowIcon.svg 32 "$icons/32x32/apps/tessellon.png"
for n in 48 128 256; do
    render "$icons/scalable/apps/tessellon.svg" "$n" "$icons/${n}x${n}/apps/tessellon.png"
done
