// SPDX-License-Identifier: GPL-3.0-or-later
// How long the whole window takes from a change in its track list of 2,000 tracks to the end of
// the list's repaint, side by side with a full repaint of the list and a scroll by one page: the
// view model's summary, the ribbon's command states and the status strip all follow the change
// first; and the header's box that checks all of them, a single change of the list.
// Run under QT_QPA_PLATFORM=offscreen; prints medians and ratios.
#include "bench/RepaintTiming.h"
#include "platform/widgets/TreeViewAdv.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

using Bench::Median;
using Bench::PaintCounter;
using Bench::TimeToRepaint;

constexpr int TrackCount = 2'000;
constexpr int Runs = 200;
constexpr int CheckAllRuns = 20;
constexpr double CheckAllTarget = 100; // ms

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame, silent.
QByteArray SilentMp3(int frames) {
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x64);
    return frame.repeated(frames);
}

QStringList WriteTracks(const QDir& folder) {
    QStringList paths;
    const QByteArray bytes = SilentMp3(40);
    for (int n = 0; n < TrackCount; ++n) {
        const QString path =
            folder.filePath(QStringLiteral("Track %1.mp3").arg(n, 4, 10, QChar('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        paths << path;
    }
    return paths;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    // The window's remembered size is not the user's here.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    const QStringList paths = WriteTracks(QDir(folder.path()));

    MainForm window;
    window.ViewModel()->AddPaths(paths);
    TreeViewAdv& list = window.TrackList();
    if (list.RowCount() != TrackCount)
        qFatal("%d tracks loaded of %d", list.RowCount(), TrackCount);
    list.SetSelectedItems({list.RowItem(0)});
    window.show();
    PaintCounter counter;
    list.viewport()->installEventFilter(&counter);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const auto track = [&list](int row) { return qobject_cast<TrackItem*>(list.RowItem(row)); };

    const double check = Median(Runs, [&](int run) {
        TrackItem* item = track(run % 10);
        return TimeToRepaint([item] { item->SetChecked(!item->Checked()); }, counter);
    });
    const double trim = Median(Runs, [&](int run) {
        TrackItem* item = track(run % 10);
        const TimeSpan start = TimeSpan::FromMilliseconds(item->StartTime().IsZero() ? 100 : 0);
        return TimeToRepaint([item, start] { item->SetStartTime(start); }, counter);
    });
    // The header's box, as a click on it does: every track's check at once.
    ObjectListModel& model = list.ListModel();
    const double checkAll = Median(CheckAllRuns, [&](int run) {
        return TimeToRepaint([&] { model.SetAllChecked(run % 2 == 1); }, counter);
    });
    const double full = Median(
        Runs, [&](int) { return TimeToRepaint([&] { list.viewport()->update(); }, counter); });
    QScrollBar* bar = list.verticalScrollBar();
    const double scroll = Median(Runs, [&](int run) {
        return TimeToRepaint(
            [&] { bar->setValue(run % 2 == 0 ? bar->value() + bar->pageStep() : 0); }, counter);
    });

    std::printf("Main window with %d tracks, list %dx%d, medians of %d runs\n", TrackCount,
                list.width(), list.height(), Runs);
    std::printf(
        "one track's check -> repaint    %7.3f ms   target < 16 ms: %s   check / full  %.2f\n",
        check, check < 16 ? "met" : "MISSED", check / full);
    std::printf(
        "one track's start time -> repaint %5.3f ms   target < 16 ms: %s   trim / full   %.2f\n",
        trim, trim < 16 ? "met" : "MISSED", trim / full);
    std::printf("all %d checks -> repaint     %7.3f ms   target <= %.0f ms: %s   check all / target %.2f\n",
                TrackCount, checkAll, CheckAllTarget, checkAll <= CheckAllTarget ? "met" : "MISSED",
                checkAll / CheckAllTarget);
    std::printf("full repaint of the list         %7.3f ms\n", full);
    std::printf(
        "scroll by a page -> repaint      %7.3f ms   target < 16 ms: %s   scroll / full %.2f\n",
        scroll, scroll < 16 ? "met" : "MISSED", scroll / full);
    return 0;
}
