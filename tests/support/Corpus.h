// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace Corvane::Tessellon::Presentation::Testing {

// The folder of real-world files written by other programs: ../shared/corpus beside the
// repository, or the folder that TESSELLON_CORPUS_DIR names.
QString CorpusDir();
// Whether CorpusDir holds any file.
bool HasCorpus();
// Why a test that needs the corpus did not run, for GTEST_SKIP; scripts/test.sh repeats it as a
// warning in its summary.
std::string MissingCorpus();

} // namespace Corvane::Tessellon::Presentation::Testing
