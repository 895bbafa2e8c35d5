// SPDX-License-Identifier: GPL-3.0-or-later
// How long the tree-grid takes from a change of one item of 2,000 to the end of the repaint it
// causes, side by side with a full repaint of the same view, a reset of the list and a scroll by
// one page. Run under QT_QPA_PLATFORM=offscreen; prints medians and ratios.
#include "bench/RepaintTiming.h"
#include "platform/framework/ObservableObject.h"
#include "platform/widgets/ObjectVectorList.h"
#include "platform/widgets/TreeViewAdv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

using Bench::Median;
using Bench::PaintCounter;
using Bench::TimeToRepaint;

constexpr int ItemCount = 2'000;
constexpr int Runs = 200;

// The columns in main refer to these properties by name, as strings, so a property renamed here
// must be renamed there too.
class BenchItem final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(QString Name MEMBER name_)
    Q_PROPERTY(int Number MEMBER number_)

public:
    BenchItem(int n, QObject* parent)
        : ObservableObject(parent), name_(QStringLiteral("Track %1.mp3").arg(n)), number_(n) {}
    bool Checked() const { return checked_; }
    // Both check timings go through this setter and pass the opposite of the current value, so
    // that each call is a real change.
    void SetChecked(bool value) { SetProperty(QStringLiteral("Checked"), checked_, value); }

private:
    bool checked_ = true;
    QString name_;
    int number_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ObjectVectorList list;
    QList<QObject*> objects;
    // The list is each item's parent and deletes it; objects holds plain pointers. The view is
    // declared after the list and so is destroyed before it, while the items still exist.
    for (int n = 0; n < ItemCount; ++n)
        objects.append(new BenchItem(n, &list));
    list.Assign(objects);
    TreeViewAdv view({{"Name", "Name", TreeCellKind::Text, "Checked", 200},
                      {"Number", "Number", TreeCellKind::Number, {}, 80}});
    view.SetItems(&list);
    view.SetHorizontalGridLines(true);
    view.resize(977, 436);
    view.show();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    // Handles the events left from showing the view, so that its first paints do not fall into the
    // first timed run.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    // Cycles through the first ten items, which are the top rows while the view is unsorted: a
    // change to a row out of sight may bring no repaint to time.
    const double check = Median(Runs, [&](int run) {
        auto* item = static_cast<BenchItem*>(objects.at(run % 10));
        return TimeToRepaint([item] { item->SetChecked(!item->Checked()); }, counter);
    });
    view.sortByColumn(0, Qt::DescendingOrder);
    const double sortedCheck = Median(Runs, [&](int run) {
        // Sorted rows no longer follow the order of objects, so the item comes from the view,
        // which keeps the change within the top ten rows.
        auto* item = static_cast<BenchItem*>(view.RowItem(run % 10));
        return TimeToRepaint([item] { item->SetChecked(!item->Checked()); }, counter);
    });
    // Column -1 takes the sort off again, so that the measurements below run on the unsorted view.
    view.sortByColumn(-1, Qt::AscendingOrder);
    const double full = Median(
        Runs, [&](int) { return TimeToRepaint([&] { view.viewport()->update(); }, counter); });
    // Assigns the same pointers again, so the time includes no creation of items.
    const double reset =
        Median(Runs, [&](int) { return TimeToRepaint([&] { list.Assign(objects); }, counter); });
    QScrollBar* bar = view.verticalScrollBar();
    // Even runs go one page down and odd runs return to 0, so the bar moves each time; setting the
    // value it already has would cause no repaint.
    const double scroll = Median(Runs, [&](int run) {
        return TimeToRepaint(
            [&] { bar->setValue(run % 2 == 0 ? bar->value() + bar->pageStep() : 0); }, counter);
    });

    std::printf("Tree-grid of %d items, %dx%d, medians of %d runs\n", ItemCount, view.width(),
                view.height(), Runs);
    std::printf("one item's check -> repaint   %7.3f ms   target < 16 ms: %s\n", check,
                check < 16 ? "met" : "MISSED");
    std::printf("the same, rows sorted by name  %7.3f ms   target < 16 ms: %s\n", sortedCheck,
                sortedCheck < 16 ? "met" : "MISSED");
    // A ratio below 1 means the single change is cheaper: 2 ms against 8 ms prints 0.25.
    std::printf("full repaint of the view       %7.3f ms   check / full  %.2f\n", full,
                check / full);
    std::printf("list reset -> repaint          %7.3f ms   check / reset %.2f\n", reset,
                check / reset);
    std::printf("scroll by a page -> repaint    %7.3f ms   scroll / full %.2f\n", scroll,
                scroll / full);
    // A missed target shows only in the printed text; the exit code stays 0.
    return 0;
}

#include "TreeGridBench.moc"
