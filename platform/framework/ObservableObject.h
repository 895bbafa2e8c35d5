// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// A QObject whose properties announce their changes by name.
class ObservableObject : public QObject {
    Q_OBJECT

public:
    explicit ObservableObject(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void PropertyChanged(const QString& name);

protected:
    // Stores value in field and notifies name, only when the value differs; true when it did.
    template <class T> bool SetProperty(const QString& name, T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        NotifyPropertyChanged(name);
        return true;
    }

    void NotifyPropertyChanged(const QString& name);
};

} // namespace Corvane::Tessellon::Presentation
