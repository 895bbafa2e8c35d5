#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the widget demo window and saves screenshots of it under Xvfb: each ribbon tab at 100 %
# and 200 %, in the light, dark and high-contrast palettes, plus a narrow window (shrunken
# groups), an empty list (the hint over it), an open time editor and hover, pressed and focus
# states.
# Usage: scripts/widgets-demo.sh [OUTPUT DIR] (default build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
scripts/setup.sh
scripts/build.sh build >/dev/null
demo=build/bench/tessellon-ribbon-demo
mkdir -p "$out"

shot() { # NAME SCALE ARGS...
    local name=$1 scale=$2
    shift 2
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 2200x1400x24" "$demo" "$@" --save "$out/$name.png"
    echo "$out/$name.png"
}

for scale in 1 2; do
    for style in light dark contrast; do
        for tab in 0 1 2; do
            shot "tab$tab-$style-x$scale" "$scale" --tab "$tab" --palette "$style"
        done
    done
    shot "narrow-light-x$scale" "$scale" --narrow
    shot "empty-light-x$scale" "$scale" --rows 0
    shot "editor-dark-x$scale" "$scale" --palette dark --edit
    shot "plain-light-x$scale" "$scale" --palette plain
    shot "states-light-x$scale" "$scale" --hover AddFiles --press Merge --focus Remove
    shot "states-dark-x$scale" "$scale" --palette dark --hover AddFolder --press Play --focus Remove
done
