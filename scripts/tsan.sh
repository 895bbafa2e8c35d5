#!/usr/bin/env bash
# Builds with ThreadSanitizer into build-tsan/ and runs the tests of everything that works on
# more than one thread: the folder search, the progress runner and its dialog, message boxes
# carried to the window's thread, the settings store, and the drop loading, which builds track
# items (TagLib and our reader) on all cores at once, over the real-world files too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=Debug -DTESSELLON_TSAN=ON
# Qt is not built with ThreadSanitizer: its locks are invisible to it, so what Qt's libraries do
# inside (their own thread pools) is left out. Our code hands data between threads only through
# the standard library's primitives (ThreadRelay, the folder search's mutex, joined threads), so
# every handoff of ours is still checked.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen
build-tsan/tests/tessellon_tests \
    --gtest_filter='FolderSearch*:ProgressRunner*:Widgets*:Settings*:JoinerViewModel*:MessageBox*'
