// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

namespace Corvane::Tessellon::Presentation {

// Stands for the object that a window's bindings reach by property name. The class of that
// object is declared before any binding, so that every name is checked against it when the
// binding is made: a name the class lacks fails at once, not later as a silent no-op. The object
// itself may come and go; bindings follow it.
class BindingSource final : public QObject {
    Q_OBJECT

public:
    explicit BindingSource(QObject* parent = nullptr) : QObject(parent) {}

    void SetDataSourceType(const QMetaObject& type) { type_ = &type; }
    // Fails with a std::logic_error when the object is not of the declared class.
    void SetDataSource(QObject* source);
    QObject* DataSource() const { return source_; }

    // The declared class's property of that name; fails with a std::logic_error naming the class
    // and the property when there is none.
    QMetaProperty Resolve(const QString& name) const;

    // Between the two, changes of the object are held back: bindings declared meanwhile start
    // to work together at EndInit.
    void BeginInit() { initializing_ = true; }
    void EndInit();
    bool Initializing() const { return initializing_; }

signals:
    // The object changed (it may be none now), outside the initialisation phase.
    void DataSourceChanged(QObject* source);

private:
    const QMetaObject* type_ = nullptr;
    QPointer<QObject> source_;
    bool initializing_ = false;
};

} // namespace Corvane::Tessellon::Presentation
