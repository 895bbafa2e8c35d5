// The program's main window with the given files loaded, saved as a PNG, for
// scripts/window-shots.sh. Not part of the product.
//
//   tessellon-window-shot --save FILE.png [--tab N] [--palette light|dark|contrast] FILES...
#include "bench/ScreenshotPalette.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/TreeViewAdv.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Corvane::Tessellon::Presentation;

namespace {} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCommandLineParser parser;
    parser.addOptions({{"tab", "Ribbon tab to show.", "N", "0"},
                       {"palette", "light, dark or contrast.", "NAME", "light"},
                       {"save", "The PNG to write.", "FILE"}});
    parser.addPositionalArgument("files", "MP3 files to load.");
    parser.process(application);
    Bench::ApplyScreenshotPalette(parser.value("palette"));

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
