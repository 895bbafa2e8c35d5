#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/app/tessellon-join "$@"
