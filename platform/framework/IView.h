// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

namespace Corvane::Tessellon::Presentation {

// What a view model asks of the window bound to it.
class IView {
public:
    virtual ~IView() = default;

    // Closes the window; the window then runs its view model's closing step.
    virtual void CloseView() = 0;
    // The items of the list's rows in the order shown.
    virtual QList<QObject*> GetRowItems() const = 0;
    // Whether the rows show in the list's own order (no sort of the window's reorders them), so
    // that a row's position is its item's index; cheaper to ask than GetRowItems.
    virtual bool ShowsListOrder() const { return true; }
};

} // namespace Corvane::Tessellon::Presentation
