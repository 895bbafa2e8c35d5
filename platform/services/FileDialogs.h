// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Corvane::Tessellon::Presentation {

enum class DialogResult { None, Yes, No };

struct FileFilterEntry {
    QString Description;  // e.g. "MP3 files"
    QStringList Patterns; // e.g. "*.mp3"
};

struct OpenFileRequest {
    QString Title;
    QString Filter;
    QString StartFolder;
    bool Multiselect = false;
};

struct SaveFileRequest {
    QString Title;
    QString Filter;
    QString StartFolder;
    QString SuggestedName = {}; // the name or path the dialog starts with, or none
    QString DefaultSuffix = {}; // added to a chosen name that has no suffix, e.g. "mp3"
};

// Shows the dialogs; none is an answer of cancel. Owner is the view model that asks.
class IDialogBackend {
public:
    virtual ~IDialogBackend() = default;

    virtual std::optional<QStringList> OpenFiles(QObject* owner,
                                                 const OpenFileRequest& request) = 0;
    virtual std::optional<QString> ChooseFolder(QObject* owner, const QString& startFolder) = 0;
    virtual std::optional<QString> SaveFile(QObject* owner, const SaveFileRequest& request) = 0;
};

// A dialog that chooses existing files.
class OpenFileDialog {
public:
    QString Filter;
    QString Title;
    bool Multiselect = false;

    // Yes when files were chosen, No when cancelled, None when no dialog could be shown.
    DialogResult ShowDialog(QObject* owner);
    const QStringList& FileNames() const { return fileNames_; }

private:
    QStringList fileNames_;
};

// A dialog that chooses an existing folder.
class FolderDialog {
public:
    DialogResult ShowDialog(QObject* owner);
    const QString& SelectedPath() const { return selectedPath_; }

private:
    QString selectedPath_;
};

std::unique_ptr<OpenFileDialog> CreateOpenFileDialog(QObject* owner);
std::unique_ptr<FolderDialog> CreateFolderDialog(QObject* owner);
// The chosen path, or the empty text when cancelled.
QString AskOpenFileName(QObject* owner, const QString& filter, const QString& title);
// The dialog starts with suggestedName, a name or a path; in the folder last chosen, if any, it
// keeps only the name. A chosen name without a suffix gets defaultSuffix (without its dot),
// whatever the dialog did.
QString AskSaveFileName(QObject* owner, const QString& filter, const QString& title,
                        const QString& suggestedName = {}, const QString& defaultSuffix = {});
// The filter text of the dialogs: "MP3 files (*.mp3);;...".
QString BuildFileFilter(const QList<FileFilterEntry>& entries);

// Installs the backend (none: no dialog is shown) and gives back the old one.
std::shared_ptr<IDialogBackend> SetDialogBackend(std::shared_ptr<IDialogBackend> backend);

} // namespace Corvane::Tessellon::Presentation
