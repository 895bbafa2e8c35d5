// The program's main window with the given files loaded, saved as a PNG, for
// scripts/window-shots.sh. Not part of the product.
//
//   tessellon-window-shot --save FILE.png [--tab N] [--palette light|dark|contrast] FILES...
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/TreeViewAdv.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Corvane::Tessellon::Presentation;

namespace {

void ApplyPalette(const QString& name) {
    if (name == "dark") {
        QPalette dark(QColor(0x2b, 0x2b, 0x2e));
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
        dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            dark.setColor(role, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
    } else if (name == "contrast") {
        QPalette contrast(Qt::white, Qt::black);
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            contrast.setColor(role, Qt::white);
        contrast.setColor(QPalette::Base, Qt::black);
        contrast.setColor(QPalette::Highlight, QColor(0x00, 0xff, 0xff));
        contrast.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(contrast);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCommandLineParser parser;
    parser.addOptions({{"tab", "Ribbon tab to show.", "N", "0"},
                       {"palette", "light, dark or contrast.", "NAME", "light"},
                       {"save", "The PNG to write.", "FILE"}});
    parser.addPositionalArgument("files", "MP3 files to load.");
    parser.process(application);
    ApplyPalette(parser.value("palette"));

    MainForm window;
    window.ViewModel()->AddPaths(parser.positionalArguments());
    window.RibbonBar().SetCurrentTab(parser.value("tab").toInt());
    if (TreeViewAdv& list = window.TrackList(); list.RowCount() > 0)
        list.SetSelectedItems({list.RowItem(0)});
    window.show();
    QTimer::singleShot(400, [&] {
        window.grab().save(parser.value("save"));
        application.quit();
    });
    return application.exec();
}
