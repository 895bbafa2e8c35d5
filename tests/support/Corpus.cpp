// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Corpus.h"

#include <QDir>
#include <QDirIterator>

namespace Corvane::Tessellon::Presentation::Testing {

// Finds the corpus folder, where a non-empty environment variable wins over the path compiled in,
// and tells tests whether it has files.
QString CorpusDir() {
    const QString given = qEnvironmentVariable("TESSELLON_CORPUS_DIR");
    return QDir::cleanPath(given.isEmpty() ? QStringLiteral(TESSELLON_CORPUS_DIR) : given);
}

bool HasCorpus() {
    // Stops at the first file at any depth; a missing folder counts as empty.
    return QDirIterator(CorpusDir(), QDir::Files, QDirIterator::Subdirectories).hasNext();
}

std::string MissingCorpus() {
    return "CORPUS MISSING: no real-world MP3 files at " + CorpusDir().toStdString() +
           "; this test did not run";
}

} // namespace Corvane::Tessellon::Presentation::Testing
