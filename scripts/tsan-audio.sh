#!/usr/bin/env bash
# Builds with ThreadSanitizer into build-tsan/ and runs the preview's audio tests there: the
# sound output reports the end of playback on its own thread, where it meets Stop. The test that
# encodes its track with lame is left out: QProcess starts programs in a way that corrupts
# ThreadSanitizer's view of the calling thread, which then reports races that are none.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
flags="-fsanitize=thread -fno-omit-frame-pointer"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-audio.supp" \
    build-tsan/tests/tessellon_tests \
    --gtest_filter='PreviewPlayerTest.*:WaveOutTest.*:BlockAlignReductionStreamTest.*:-*.TheDevicePlaysTheWholeTrackDecoded'
