// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// An item of a list that the list search matches by these texts.
class ISearchableItem {
public:
    virtual ~ISearchableItem() = default;

    virtual QStringList AspectsToSearch() const = 0;
};

} // namespace Corvane::Tessellon::Presentation
