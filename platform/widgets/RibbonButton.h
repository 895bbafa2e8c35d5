// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonElement.h"

#include <QToolButton>

class QMenu;

namespace Corvane::Tessellon::Presentation {

// A ribbon button in one of its size modes: large (32 pixel image above a caption of up to two
// lines), medium (16 pixel image beside the caption) or small (image only). A split button runs
// its main part and opens its entries from the arrow part; a drop-down button always opens them.
class RibbonButton final : public QToolButton {
    Q_OBJECT

public:
    RibbonButton(RibbonElementKind kind, QWidget* parent = nullptr);

    RibbonElementKind Kind() const { return kind_; }
    RibbonElementSizeMode Mode() const { return mode_; }
    void SetMode(RibbonElementSizeMode mode);
    void SetEntries(QMenu* entries);
    QMenu* Entries() const { return entries_; }
    QSize SizeHintFor(RibbonElementSizeMode mode) const;
    // The part that opens the entries; empty for a plain button.
    QRect ArrowRect() const;
    void ShowEntries();

    QSize sizeHint() const override { return SizeHintFor(mode_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsHot() const;
    bool HasArrow() const { return kind_ != RibbonElementKind::Button; }
    QStringList CaptionLines() const;
    void PaintBackground(QPainter& painter);
    void PaintPart(QPainter& painter, const QRect& rect, bool hot, bool down);
    void PaintLarge(QPainter& painter);
    void PaintRow(QPainter& painter);
    void PaintArrow(QPainter& painter, const QPoint& center, const QColor& color) const;

    RibbonElementKind kind_;
    RibbonElementSizeMode mode_ = RibbonElementSizeMode::Large;
    QMenu* entries_ = nullptr;
    bool arrowHot_ = false;
    bool entriesOpen_ = false;
};

} // namespace Corvane::Tessellon::Presentation
