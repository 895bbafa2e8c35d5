// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// The order in which people count names: "track2" before "track10", case ignored. Names that
// differ only in case keep a fixed order between them.
class NaturalOrder {
public:
    NaturalOrder();

    int Compare(const QString& a, const QString& b) const;
    bool operator()(const QString& a, const QString& b) const { return Compare(a, b) < 0; }

    // Paths and entries by their file names.
    void SortByName(QStringList& paths) const;
    void SortByName(QFileInfoList& entries) const;

private:
    QCollator collator_;
};

} // namespace Corvane::Tessellon::Presentation
