#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages tessellon-join and tessellon from the build in build/ (or the folder
# given as $1) with CPack, checks that they are reproducible (a second run gives the same bytes,
# dated by the changelog's top entry) and checks them with lintian; the .deb files land in
# DIR/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
scripts/setup.sh
scripts/build.sh "$dir"
fail() {
    echo "package.sh: $*" >&2
    exit 1
}
# Reproducible packages: every time stamp in them is the release's, that of the changelog's top
# entry, which the manual pages carry too.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l cmake/debian/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
release_month=$(LC_ALL=C date -u -d "@$SOURCE_DATE_EPOCH" '+%B %Y')
for page in "$dir"/app/*.1.gz; do
    zcat "$page" | grep -q "^\.TH .* \"$release_month\" " ||
        fail "$page does not carry the release's date, $release_month"
done
pack() {
    rm -rf "$1"
    cpack --config "$dir/CPackConfig.cmake" -B "$1" >/dev/null
    rm -rf "$1/_CPack_Packages"
}
pack "$dir/packages"
# A second run must give the same bytes.
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
pack "$again"
for deb in "$dir"/packages/*.deb; do
    cmp -s "$deb" "$again/${deb##*/}" || fail "${deb##*/} differs from one run to the next"
done
# Warnings fail too: each one left must be explained in the README.
lintian --fail-on error,warning "$dir"/packages/*.deb
ls "$dir"/packages/*.deb
