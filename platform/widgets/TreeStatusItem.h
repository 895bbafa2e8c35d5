// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

namespace Corvane::Tessellon::Presentation {

class TreeViewAdv;

// A status-strip label that shows how many rows its target tree-grid has and how many of them
// are selected.
class TreeStatusItem final : public QLabel {
    Q_OBJECT

public:
    explicit TreeStatusItem(QWidget* parent = nullptr);

    TreeViewAdv* Target() const { return target_; }
    void SetTarget(TreeViewAdv* target);
    // %1 is the number of rows, %2 the number of selected rows.
    void SetTextTemplate(const QString& text);

private:
    void Refresh();

    QPointer<TreeViewAdv> target_;
    QString template_;
};

} // namespace Corvane::Tessellon::Presentation
