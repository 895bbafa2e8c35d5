#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and runs the tests
# there, then fuzzes each fuzz target for 20 s.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTESSELLON_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
# A short fuzz run of every target: libFuzzer with the same sanitizers, in build-fuzz/.
scripts/fuzz.sh 20
