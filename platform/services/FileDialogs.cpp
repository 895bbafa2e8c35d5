// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/FileDialogs.h"

#include "platform/services/DefaultObject.h"
#include "platform/services/FileDialogOptions.h"
#include "platform/services/ServiceBackend.h"

#include <QFileInfo>

namespace Corvane::Tessellon::Presentation {

namespace {

// Puts file and folder questions to a replaceable backend and turns its answers into results and
// paths. The dialog classes and AskSaveFileName fetch the backend from this shared holder, give up
// when it is null, and pass on the start folder. A choice updates the last folder, which later
// dialogs of either kind can start from.
ServiceBackend<std::shared_ptr<IDialogBackend>>& Current() {
    static ServiceBackend<std::shared_ptr<IDialogBackend>> backend(nullptr);
    return backend;
}

QString& LastFolder() {
    static QString folder;
    return folder;
}

// The option is looked up at each call, while Remember stores folders regardless of it. Turning it
// on therefore brings in a folder chosen earlier.
QString StartFolder() {
    return DefaultObject<FileDialogOptions>::Default().RememberLastFolder ? LastFolder()
                                                                          : QString();
}

void Remember(const QString& folder) {
    LastFolder() = folder;
}

// None is never given here; it is kept for a missing backend.
template <class Answer> DialogResult ResultOf(const std::optional<Answer>& answer) {
    return answer ? DialogResult::Yes : DialogResult::No;
}

} // namespace

DialogResult OpenFileDialog::ShowDialog(QObject* owner) {
    const auto backend = Current().Get();
    if (!backend)
        return DialogResult::None;
    const auto chosen = backend->OpenFiles(owner, {.Title = Title,
                                                   .Filter = Filter,
                                                   .StartFolder = StartFolder(),
                                                   .Multiselect = Multiselect});
    // The names are replaced only by a real choice, so after a cancel FileNames still holds the
    // earlier ones.
    if (chosen && !chosen->isEmpty()) {
        fileNames_ = *chosen;
        Remember(QFileInfo(fileNames_.first()).absolutePath());
    }
    // An empty list counts as a cancel. Yes thus promises at least one name, which AskOpenFileName
    // needs for its call of first().
    return chosen && chosen->isEmpty() ? DialogResult::No : ResultOf(chosen);
}

DialogResult FolderDialog::ShowDialog(QObject* owner) {
    const auto backend = Current().Get();
    if (!backend)
        return DialogResult::None;
    const auto chosen = backend->ChooseFolder(owner, StartFolder());
    if (chosen) {
        selectedPath_ = *chosen;
        // The chosen folder itself is remembered, where the file dialogs remember the folder that
        // holds the file.
        Remember(selectedPath_);
    }
    return ResultOf(chosen);
}

std::unique_ptr<OpenFileDialog> CreateOpenFileDialog(QObject*) {
    return std::make_unique<OpenFileDialog>();
}

std::unique_ptr<FolderDialog> CreateFolderDialog(QObject*) {
    return std::make_unique<FolderDialog>();
}

QString AskOpenFileName(QObject* owner, const QString& filter, const QString& title) {
    OpenFileDialog dialog;
    dialog.Filter = filter;
    dialog.Title = title;
    return dialog.ShowDialog(owner) == DialogResult::Yes ? dialog.FileNames().first() : QString();
}

QString AskSaveFileName(QObject* owner, const QString& filter, const QString& title,
                        const QString& suggestedName, const QString& defaultSuffix) {
    const auto backend = Current().Get();
    if (!backend)
        return {};
    // A folder the user went to last time wins over the suggestion's.
    const QString start = StartFolder();
    // A path in the suggestion would compete with the start folder. With start "/b", "/a/x.mp3" is
    // cut to "x.mp3"; without a start folder the whole path is passed on.
    const QString suggested = start.isEmpty() || suggestedName.isEmpty()
                                  ? suggestedName
                                  : QFileInfo(suggestedName).fileName();
    const auto chosen = backend->SaveFile(owner, {.Title = title,
                                                  .Filter = filter,
                                                  .StartFolder = start,
                                                  .SuggestedName = suggested,
                                                  .DefaultSuffix = defaultSuffix});
    if (!chosen || chosen->isEmpty())
        return {};
    const QFileInfo file(*chosen);
    Remember(file.absolutePath());
    // With the suffix "mp3", "song" becomes "song.mp3", while "song.wav" is returned as chosen.
    if (!defaultSuffix.isEmpty() && file.suffix().isEmpty())
        return *chosen + QLatin1Char('.') + defaultSuffix;
    return *chosen;
}

QString BuildFileFilter(const QList<FileFilterEntry>& entries) {
    QStringList parts;
    // Patterns are parted by spaces and entries by ";;", as in "MP3 files (*.mp3);;All files (*)".
    // Both arguments go into one arg call, so a "%2" within a description is not replaced.
    for (const FileFilterEntry& entry : entries)
        parts << QStringLiteral("%1 (%2)").arg(entry.Description, entry.Patterns.join(' '));
    return parts.join(QStringLiteral(";;"));
}

std::shared_ptr<IDialogBackend> SetDialogBackend(std::shared_ptr<IDialogBackend> backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
