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

    void SetTarget(TreeViewAdv* target);

private:
    void Refresh();

    QPointer<TreeViewAdv> target_;
};

} // namespace Corvane::Tessellon::Presentation
