// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ObservableObject.h"
#include "platform/framework/TimeSpan.h"

// A list item with the kinds of properties a tree-grid shows.
class TestItem final : public Corvane::Tessellon::Presentation::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(Corvane::Tessellon::Presentation::TimeSpan Start READ Start WRITE SetStart)
    Q_PROPERTY(QString Note READ Note WRITE SetNote)

public:
    using TimeSpan = Corvane::Tessellon::Presentation::TimeSpan;

    // The initial values go straight into the fields, past SetProperty. The start time and the
    // note have no argument here and begin as default values, so a test that needs a time calls
    // SetStart.
    explicit TestItem(QString name, int count = 0, bool checked = false, QObject* parent = nullptr)
        : ObservableObject(parent), name_(std::move(name)), count_(count), checked_(checked) {}

    bool Checked() const { return checked_; }
    // The string repeats the Q_PROPERTY name, and the tree tests name the same properties in their
    // columns, so a rename has to touch all of these places together.
    void SetChecked(bool value) { SetProperty(QStringLiteral("Checked"), checked_, value); }
    QString Name() const { return name_; }
    void SetName(const QString& value) { SetProperty(QStringLiteral("Name"), name_, value); }
    int Count() const { return count_; }
    void SetCount(int value) { SetProperty(QStringLiteral("Count"), count_, value); }
    TimeSpan Start() const { return start_; }
    void SetStart(TimeSpan value) { SetProperty(QStringLiteral("Start"), start_, value); }
    // Shown by no column.
    QString Note() const { return note_; }
    void SetNote(const QString& value) { SetProperty(QStringLiteral("Note"), note_, value); }

private:
    // Fields are initialised in the order they stand here, whatever the constructor's list says,
    // so keep the two in the same order.
    QString name_;
    int count_;
    bool checked_;
    TimeSpan start_;
    QString note_;
};
