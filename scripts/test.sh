#!/usr/bin/env bash
# Sets up the machine, builds, runs the whole test suite, and builds and checks the Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/package.sh build
