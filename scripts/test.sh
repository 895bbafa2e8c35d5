#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds, runs the whole test suite, builds and checks the Debian packages,
# and installs and removes them on a clean Debian 12 (scripts/install-check.sh, which
# TESSELLON_SKIP_INSTALL_CHECK=1 leaves out).
# A test that did not run (a skip, such as a corpus test without ../shared/corpus) is a warning in
# the summary, with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
summary=build/ctest-summary.log
status=0
ctest --test-dir build --output-on-failure -j "$(nproc)" | tee "$summary" || status=$?
mapfile -t skipped < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$summary")
if ((${#skipped[@]} > 0)); then
    # gtest writes the reason on the line after "<file>:<line>: Skipped".
    declare -A reasons
    while IFS=$'\t' read -r name reason; do
        reasons[$name]=$reason
    done < <(awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
                  /: Skipped$/ { getline reason; print name "\t" reason }' \
        build/Testing/Temporary/LastTest.log)
    echo
    echo "WARNING: ${#skipped[@]} test(s) did not run:"
    for name in "${skipped[@]}"; do
        echo "WARNING: skipped $name: ${reasons[$name]:-no reason given}"
    done
fi
((status == 0)) || exit "$status"
scripts/package.sh build
if [ "${TESSELLON_SKIP_INSTALL_CHECK:-0}" = 1 ]; then
    echo "WARNING: the install check did not run (TESSELLON_SKIP_INSTALL_CHECK=1)"
else
    scripts/install-check.sh build
fi
