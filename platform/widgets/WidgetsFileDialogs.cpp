// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WidgetsFileDialogs.h"

#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QFileDialog>

namespace Corvane::Tessellon::Presentation {

namespace {

// Qt's static dialog functions report a cancel as an empty string or list; either becomes nullopt
// here.
template <class Answer> std::optional<Answer> Chosen(const Answer& answer) {
    return answer.isEmpty() ? std::nullopt : std::optional<Answer>(answer);
}

} // namespace

std::optional<QStringList> WidgetsFileDialogs::OpenFiles(QObject*, const OpenFileRequest& request) {
    QWidget* parent = DialogOwner();
    if (request.Multiselect) {
        return Chosen(QFileDialog::getOpenFileNames(parent, request.Title, request.StartFolder,
                                                    request.Filter));
    }
    const QString path =
        QFileDialog::getOpenFileName(parent, request.Title, request.StartFolder, request.Filter);
    // Chosen won't do here: a list holding one empty path is not itself empty, so a cancel would
    // pass for a choice.
    return path.isEmpty() ? std::nullopt : std::optional<QStringList>(QStringList{path});
}

std::optional<QString> WidgetsFileDialogs::ChooseFolder(QObject*, const QString& startFolder) {
    return Chosen(QFileDialog::getExistingDirectory(DialogOwner(), QString(), startFolder));
}

// The dialog adds the suffix itself, so that it asks before replacing the file of that name.
std::optional<QString> WidgetsFileDialogs::SaveFile(QObject*, const SaveFileRequest& request) {
    // A dialog object rather than getSaveFileName, which takes no default suffix.
    QFileDialog dialog(DialogOwner(), request.Title, request.StartFolder, request.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Applies only to a name typed without a suffix: with "txt" set, "notes" becomes "notes.txt".
    dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.SuggestedName.isEmpty())
        dialog.selectFile(request.SuggestedName);
    // The emptiness test guards the call to first() below, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

// The class holds no state of its own, so one shared instance can serve every request.
void WidgetsFileDialogs::Install() {
    SetDialogBackend(std::make_shared<WidgetsFileDialogs>());
}

} // namespace Corvane::Tessellon::Presentation
