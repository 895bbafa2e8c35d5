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
};

} // namespace Corvane::Tessellon::Presentation
