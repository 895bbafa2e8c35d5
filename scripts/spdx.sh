#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every tracked C++ source and header, script and CMake file an SPDX licence line where it
# has none: first in C++ and CMake files, right after the #! line in scripts. Running it again
# changes nothing. With --check it changes nothing and lists the files that lack the line.
set -euo pipefail
cd "$(dirname "$0")/.."
id='SPDX-License-Identifier: GPL-3.0-or-later'
check=false
[ "${1:-}" = --check ] && check=true

has_line() { head -n 3 -- "$1" | grep -q 'SPDX-License-Identifier:'; }

missing=0
# Tracked files only, outside hidden folders: nothing built, nothing of the tools' own.
while IFS= read -r -d '' file; do
    case $file in
        .*/* | */.*) continue ;;
        *.cpp | *.h) comment='//' ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake) comment='#' ;;
        *) head -c 2 -- "$file" | grep -q '^#!' || continue; comment='#' ;;
    esac
    has_line "$file" && continue
    missing=$((missing + 1))
    if $check; then
        echo "$file"
    elif head -c 2 -- "$file" | grep -q '^#!'; then
        sed -i "1a $comment $id" -- "$file"
    elif [ -s "$file" ]; then
        sed -i "1i $comment $id" -- "$file"
    else
        echo "$comment $id" >"$file"
    fi
done < <(git ls-files -z)

if $check; then
    [ "$missing" -eq 0 ] || { echo "$missing files lack an SPDX line" >&2; exit 1; }
else
    echo "SPDX line added to $missing files"
fi
