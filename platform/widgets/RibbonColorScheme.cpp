// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonColorScheme.h"

namespace Corvane::Tessellon::Presentation {

namespace {

// Turns a ribbon style into a set of colours, and that set into a palette for widgets. For picks
// one of four builders: light and dark schemes take an accent over fixed greys, high contrast
// spreads three colours over all the roles, and the plain styles copy the desktop palette. Palette
// then maps the result onto Qt's colour roles, using the dark flag to choose whether shades are
// made lighter or darker, and hands the desktop palette back unchanged for a system-drawn scheme.
RibbonColorScheme Light(QColor accent) {
    RibbonColorScheme s;
    s.tabRow = QColor(0xe9, 0xe9, 0xeb);
    s.tabText = QColor(0x26, 0x26, 0x26);
    s.panel = QColor(0xfa, 0xfa, 0xfa);
    s.border = QColor(0xd2, 0xd2, 0xd6);
    s.text = QColor(0x1f, 0x1f, 0x1f);
    s.captionText = QColor(0x60, 0x60, 0x66);
    s.separator = QColor(0xdc, 0xdc, 0xe0);
    // Only the accent's hue is used; saturation and brightness are fixed, so each light style gets
    // equally pale tints. The blue accent 2b579a has a hue of about 216, which gives a hover
    // colour near (221, 232, 250).
    s.hover = QColor::fromHsv(accent.hue(), 30, 250);
    s.hoverBorder = QColor::fromHsv(accent.hue(), 70, 225);
    s.pressed = QColor::fromHsv(accent.hue(), 60, 228);
    s.accent = accent;
    s.accentText = Qt::white;
    s.fieldBase = Qt::white;
    s.fieldText = s.text;
    s.selection = QColor::fromHsv(accent.hue(), 45, 245);
    s.selectionText = s.text;
    return s;
}

RibbonColorScheme Dark(QColor accent) {
    RibbonColorScheme s;
    s.tabRow = QColor(0x1f, 0x1f, 0x22);
    s.tabText = QColor(0xe6, 0xe6, 0xe6);
    s.panel = QColor(0x2d, 0x2d, 0x31);
    s.border = QColor(0x45, 0x45, 0x4b);
    s.text = QColor(0xf0, 0xf0, 0xf0);
    s.captionText = QColor(0xb4, 0xb4, 0xba);
    s.separator = QColor(0x4a, 0x4a, 0x50);
    s.hover = QColor(0x3e, 0x3e, 0x44);
    s.hoverBorder = QColor(0x5c, 0x5c, 0x64);
    s.pressed = QColor(0x50, 0x50, 0x58);
    s.accent = accent;
    s.accentText = Qt::white;
    s.fieldBase = QColor(0x1e, 0x1e, 0x20);
    s.fieldText = s.text;
    // Divides the accent's brightness by 1.6, so that white text stands out on it: the blue
    // accent's 213 becomes about 133.
    s.selection = accent.darker(160);
    s.selectionText = Qt::white;
    s.dark = true;
    return s;
}

RibbonColorScheme HighContrast(QColor background, QColor foreground, QColor accent) {
    RibbonColorScheme s;
    s.tabRow = background;
    s.tabText = foreground;
    s.panel = background;
    s.border = foreground;
    s.text = foreground;
    s.captionText = foreground;
    s.separator = foreground;
    // Hovering leaves the fill as it is and shows by the accent border alone; pressed and selected
    // parts are filled with the accent.
    s.hover = background;
    s.hoverBorder = accent;
    s.pressed = accent;
    s.accent = accent;
    s.accentText = background;
    s.fieldBase = background;
    s.fieldText = foreground;
    s.selection = accent;
    s.selectionText = background;
    s.dark = background.lightness() < 128;
    s.highContrast = true;
    return s;
}

RibbonColorScheme Plain(const QPalette& p) {
    RibbonColorScheme s;
    s.tabRow = p.color(QPalette::Window);
    s.tabText = p.color(QPalette::WindowText);
    s.panel = p.color(QPalette::Button);
    s.border = p.color(QPalette::Mid);
    s.text = p.color(QPalette::ButtonText);
    s.captionText = p.color(QPalette::PlaceholderText);
    s.separator = p.color(QPalette::Mid);
    s.hover = p.color(QPalette::Light);
    s.hoverBorder = p.color(QPalette::Mid);
    s.pressed = p.color(QPalette::Midlight);
    s.accent = p.color(QPalette::Highlight);
    s.accentText = p.color(QPalette::HighlightedText);
    s.fieldBase = p.color(QPalette::Base);
    s.fieldText = p.color(QPalette::Text);
    s.selection = p.color(QPalette::Highlight);
    s.selectionText = p.color(QPalette::HighlightedText);
    // Judged from the palette itself, as the plain styles do not say here whether the desktop is
    // light or dark.
    s.dark = s.tabRow.lightness() < 128;
    s.systemDrawn = true;
    return s;
}

} // namespace

RibbonColorScheme RibbonColorScheme::For(RibbonStyle style, const QPalette& desktop) {
    switch (style) {
    case RibbonStyle::LightBlue:
        return Light(QColor(0x2b, 0x57, 0x9a));
    case RibbonStyle::LightSilver:
        return Light(QColor(0x5a, 0x60, 0x6b));
    case RibbonStyle::LightGreen:
        return Light(QColor(0x21, 0x73, 0x46));
    case RibbonStyle::LightOrange:
        return Light(QColor(0xb7, 0x47, 0x2a));
    case RibbonStyle::LightPurple:
        return Light(QColor(0x77, 0x19, 0xaa));
    case RibbonStyle::DarkBlue:
        return Dark(QColor(0x3a, 0x7b, 0xd5));
    case RibbonStyle::DarkGray:
        return Dark(QColor(0x6a, 0x6a, 0x74));
    case RibbonStyle::DarkGreen:
        return Dark(QColor(0x2e, 0x8b, 0x57));
    case RibbonStyle::HighContrastBlack:
        return HighContrast(Qt::black, Qt::white, QColor(0x00, 0xff, 0xff));
    case RibbonStyle::HighContrastWhite:
        return HighContrast(Qt::white, Qt::black, QColor(0x00, 0x00, 0xc8));
    case RibbonStyle::HighContrastYellow:
        return HighContrast(Qt::black, Qt::yellow, QColor(0x00, 0xff, 0x00));
    case RibbonStyle::PlainLight:
    case RibbonStyle::PlainDark:
    case RibbonStyle::PlainHighContrast:
        // The plain styles share one builder, so they differ only as far as the desktop palette
        // passed in does. The other styles ignore that palette.
        break;
    }
    return Plain(desktop);
}

QPalette RibbonColorScheme::Palette(const QPalette& desktop) const {
    if (systemDrawn)
        return desktop;
    // Starting from the desktop palette keeps the roles not set below, such as links, as the
    // desktop has them.
    QPalette p = desktop;
    // Sets a role for the active, inactive and disabled groups at once. The bevel shades are
    // derived from panel and border: a light panel of brightness 250 gives a Midlight of about
    // 238.
    const auto set = [&p](QPalette::ColorRole role, const QColor& color) {
        p.setColor(QPalette::All, role, color);
    };
    set(QPalette::Window, panel);
    set(QPalette::WindowText, text);
    set(QPalette::Button, panel);
    set(QPalette::ButtonText, text);
    set(QPalette::Base, fieldBase);
    set(QPalette::AlternateBase, dark ? fieldBase.lighter(130) : panel.darker(104));
    set(QPalette::Text, fieldText);
    set(QPalette::Highlight, selection);
    set(QPalette::HighlightedText, selectionText);
    set(QPalette::ToolTipBase, panel);
    set(QPalette::ToolTipText, text);
    set(QPalette::PlaceholderText, captionText);
    set(QPalette::Light, dark ? panel.lighter(150) : Qt::white);
    set(QPalette::Midlight, dark ? panel.lighter(125) : panel.darker(105));
    set(QPalette::Mid, border);
    set(QPalette::Dark, dark ? border.lighter(130) : border.darker(130));
    set(QPalette::Shadow, dark ? Qt::black : border.darker(180));
    // Must follow the calls above, which write the disabled group too and would overwrite these.
    // RibbonButton draws a disabled button's text from this group.
    p.setColor(QPalette::Disabled, QPalette::WindowText, captionText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, captionText);
    p.setColor(QPalette::Disabled, QPalette::Text, captionText);
    return p;
}

} // namespace Corvane::Tessellon::Presentation
