#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds with ThreadSanitizer into build-tsan/ and runs the tests of everything that works on
# more than one thread: the worker pool, the folder search, the progress runner and its dialog,
# message boxes carried to the window's thread, the settings store, the drop loading and
# tessellon-join's loading, which build track items (TagLib and our reader) on all cores at once,
# the join's conversions, walks and seams running ahead on the pool, a track read on a thread of
# its own while the join writes what it read, a long file walked in parts, its loudness pass
# decoding pieces of the output on all cores, the progress bar redrawn on a terminal's resize
# beside the join's reports, the merge while the list changes, and the preview, whose sound output
# reports the end of playback on its own thread, where it meets Stop.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-8}
scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=Debug -DTESSELLON_TSAN=ON
# Qt is not built with ThreadSanitizer: its locks are invisible to it, so what Qt's libraries do
# inside (their own thread pools) is left out. Our code hands data between threads only through
# the standard library's primitives (ThreadRelay, the folder search's mutex, the conversion
# queue's condition variable, joined threads), so every handoff of ours is still checked.
# QProcess forks a process that has threads; the child only runs exec.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen
build-tsan/tests/tessellon_tests --gtest_filter='WorkerPool*:FolderSearch*:ProgressRunner*:StopSignals*:Widgets*:Settings*:JoinerViewModel*:MessageBox*:PreviewPlayerTest.*:WaveOutTest.*:BlockAlignReductionStreamTest.*:FormatHarmonisation*:TessellonJoin*:JoinProgress*:FrameJoiner*:SinglePassCopy*:FrameWalk*:CorpusJoin*:WaveformPeaksTest.*:JoinLoudness*:LoudnessMatch*:HarmonisedJoin*:ClosedGap*'
