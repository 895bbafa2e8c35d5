#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages tessellon-join and tessellon from the build in build/ (or the folder
# given as $1) with CPack, and checks them with lintian; the .deb files land in DIR/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
scripts/setup.sh
scripts/build.sh "$dir"
rm -rf "$dir/packages"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/packages" >/dev/null
rm -rf "$dir/packages/_CPack_Packages"
# Warnings fail too: each one left must be explained in the README.
lintian --fail-on error,warning "$dir"/packages/*.deb
ls "$dir"/packages/*.deb
