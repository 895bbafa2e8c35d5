// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonElement.h"

#include <QWidget>

namespace Corvane::Tessellon::Presentation {

// A group of a ribbon tab: its elements in columns (a large button alone, or up to three small
// elements stacked), its caption underneath and a separator at its right edge. It lays its
// elements out for one size mode at a time as the ribbon narrows.
class RibbonGroupWidget final : public QWidget {
    Q_OBJECT

public:
    RibbonGroupWidget(const RibbonGroup& group, QWidget* parent = nullptr);

    void AddElement(const RibbonElement& element, QWidget* widget);
    RibbonElementSizeMode Mode() const { return mode_; }
    void SetMode(RibbonElementSizeMode mode);
    // The width the group takes in a mode, without laying it out.
    int WidthFor(RibbonElementSizeMode mode) const;

    // Lays the elements out again, after one was shown, hidden or renamed.
    void Relayout();

    static int CaptionHeight(const QFontMetrics& metrics);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        RibbonElement element;
        QWidget* widget;
    };
    struct Column {
        QList<QWidget*> widgets;
        int width = 0;
        bool large = false;
    };

    RibbonElementSizeMode EffectiveMode(const Entry& entry, RibbonElementSizeMode mode) const;
    QSize SizeOf(const Entry& entry, RibbonElementSizeMode mode) const;
    QList<Column> ColumnsFor(RibbonElementSizeMode mode) const;
    static void AlignCaptions(const Column& column);
    QMargins ContentMargins() const;

    QString caption_;
    bool alignRight_;
    QList<Entry> entries_;
    RibbonElementSizeMode mode_ = RibbonElementSizeMode::Large;
};

} // namespace Corvane::Tessellon::Presentation
