// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace Corvane::Tessellon::Presentation {

class BindingSource;

// Runs a window's functions when properties of its view model change: once as soon as a view
// model is attached, then on every change of the watched property.
class PropertyWatcher final : public QObject {
    Q_OBJECT

public:
    explicit PropertyWatcher(BindingSource& source, QObject* parent = nullptr);

    // Fails with a std::logic_error when the source's class has no such property.
    void WatchProperty(const QString& name, std::function<void()> onChange);

private:
    BindingSource& source_;
};

} // namespace Corvane::Tessellon::Presentation
