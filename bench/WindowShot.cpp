// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window with the given files loaded, saved as a PNG, for
// scripts/window-shots.sh. Not part of the product.
//
//   tessellon-window-shot --save FILE.png [--tab N] [--palette light|dark|contrast]
//                         [--trim START,END] FILES...
// --trim sets the first track's start and end, in seconds, and waits for its waveform.
#include "bench/ScreenshotPalette.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/TreeViewAdv.h"
#include "platform/widgets/WaveformStrip.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>

using namespace Corvane::Tessellon::Presentation;

namespace {

void Trim(MainForm& window, const QString& startEnd) {
    const QStringList parts = startEnd.split(',');
    auto* track = qobject_cast<TrackItem*>(window.TrackList().RowItem(0));
    if (parts.size() != 2 || !track)
        return;
    track->SetStartTime(TimeSpan::FromMilliseconds(qRound(parts[0].toDouble() * 1000)));
    track->SetEndTime(TimeSpan::FromMilliseconds(qRound(parts[1].toDouble() * 1000)));
    track->SetStartTime(window.Waveform().Peaks()->SnapToFrame(track->StartTime()));
    track->SetEndTime(window.Waveform().Peaks()->SnapToFrame(track->EndTime()));
}

// Until the shown waveform is complete, for at most a few seconds.
void AwaitPeaks(MainForm& window) {
    QElapsedTimer clock;
    clock.start();
    while (const WaveformPeaksPtr peaks = window.Waveform().Peaks()) {
        if (peaks->CurrentState() != WaveformPeaks::State::Decoding || clock.elapsed() > 5000)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCommandLineParser parser;
    parser.addOptions({{"tab", "Ribbon tab to show.", "N", "0"},
                       {"palette", "light, dark or contrast.", "NAME", "light"},
                       {"save", "The PNG to write.", "FILE"},
                       {"trim", "The first track's start and end in seconds.", "START,END"}});
    parser.addPositionalArgument("files", "MP3 files to load.");
    parser.process(application);
    Bench::ApplyScreenshotPalette(parser.value("palette"));

    MainForm window;
    window.ViewModel()->AddPaths(parser.positionalArguments());
    window.RibbonBar().SetCurrentTab(parser.value("tab").toInt());
    if (TreeViewAdv& list = window.TrackList(); list.RowCount() > 0)
        list.SetSelectedItems({list.RowItem(0)});
    window.show();
    if (parser.isSet("trim")) {
        Trim(window, parser.value("trim"));
        window.Waveform().SetPlayPosition(
            window.TrackList().RowCount() > 0 ? TimeSpan::FromSeconds(30) : TimeSpan(-1));
        AwaitPeaks(window);
    }
    QTimer::singleShot(400, [&] {
        window.grab().save(parser.value("save"));
        application.quit();
    });
    return application.exec();
}
