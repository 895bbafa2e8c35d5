// SPDX-License-Identifier: GPL-3.0-or-later
// The window's way through a join, without a window: the workspace adds the given tracks and
// merges them into OUTPUT, its dialog answered with OUTPUT and its messages taken down. Prints
// the seconds of adding and of merging, and the length in characters of the longest message,
// for bench/tag-step.sh, which measures the peak memory around it.

#include "bench/Timing.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/MessageService.h"
#include "platform/services/ShellService.h"
#include "workspace/JoinerViewModel.h"

#include <QApplication>
#include <cstdio>

using namespace Corvane::Tessellon::Presentation;

namespace {

class SaveAs final : public IDialogBackend {
public:
    explicit SaveAs(QString output) : output_(std::move(output)) {}
    std::optional<QStringList> OpenFiles(QObject*, const OpenFileRequest&) override { return {}; }
    std::optional<QString> ChooseFolder(QObject*, const QString&) override { return {}; }
    std::optional<QString> SaveFile(QObject*, const SaveFileRequest&) override { return output_; }

private:
    QString output_;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tessellon-tag-step-bench OUTPUT TRACK...\n");
        return 2;
    }
    SetDialogBackend(std::make_shared<SaveAs>(arguments.front()));
    qsizetype longest = 0;
    QString failure;
    MessageService::SetChoiceBackend([&](const QString& text, const QStringList&, int, int cancel) {
        longest = std::max(longest, text.size());
        return cancel;
    });
    MessageService::SetBackend([&](const QString& text) { failure = text; });
    ErrorReporter::SetBackend([&](const QString& text) { failure = text; });
    // The steps after a merge that the settings may ask for do nothing here.
    const auto done = [](const auto&) { return true; };
    ShellService::SetBackend({.ShowItems = done, .ShowItemProperties = done, .OpenUrl = done});
    JoinerViewModel model;
    const double added = Bench::Seconds([&] { model.AddPaths(arguments.mid(1)); });
    const double merged = Bench::Seconds([&] { model.CommandMerge()->Execute(); });
    if (!failure.isEmpty() || model.Items().Count() != arguments.size() - 1) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    std::printf("%.6f %.6f %lld\n", added, merged, static_cast<long long>(longest));
    return 0;
}
