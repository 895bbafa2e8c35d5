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

// Until the strip has the selected track's peaks and they are complete, for at most a few
// seconds: the strip gets them from the view model once the track is loaded.
WaveformPeaksPtr AwaitPeaks(MainForm& window) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const WaveformPeaksPtr peaks = window.Waveform().Peaks();
        if ((peaks && peaks->CurrentState() != WaveformPeaks::State::Decoding) ||
            clock.elapsed() > 5000)
            return peaks;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Snapped to frames where the peaks tell the frames' length, as the strip's handles snap.
void Trim(MainForm& window, const QString& startEnd) {
    const QStringList parts = startEnd.split(',');
    auto* track = qobject_cast<TrackItem*>(window.TrackList().RowItem(0));
    if (parts.size() != 2 || !track)
        return;
    const WaveformPeaksPtr peaks = AwaitPeaks(window);
    const auto snapped = [&peaks](const QString& seconds) {
        const TimeSpan time = TimeSpan::FromMilliseconds(qRound(seconds.toDouble() * 1000));
        return peaks ? peaks->SnapToFrame(time) : time;
    };
    track->SetStartTime(snapped(parts[0]));
    track->SetEndTime(snapped(parts[1]));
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
    }
    QTimer::singleShot(400, [&] {
        window.grab().save(parser.value("save"));
        application.quit();
    });
    return application.exec();
}
