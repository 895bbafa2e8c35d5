// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedServices.h"

namespace Corvane::Tessellon::Presentation::Testing {

namespace {

// Replaces the service backends with lambdas that record each call, while file dialogs answer from
// queues that the test fills beforehand. The constructor installs the recorders and keeps the
// backends they replace, and the destructor puts those back. Message, error and info texts are
// appended and read under one mutex; the other records are written without it. Next removes and
// gives the first queued dialog answer, or nullopt once the queue is empty.
template <class T> T Next(QList<T>& answers) {
    return answers.isEmpty() ? T() : answers.takeFirst();
}

} // namespace

std::optional<QStringList> ScriptedDialogs::OpenFiles(QObject*, const OpenFileRequest& request) {
    openRequests << request;
    return Next(openAnswers);
}

std::optional<QString> ScriptedDialogs::ChooseFolder(QObject*, const QString&) {
    ++folderRequests;
    return Next(folderAnswers);
}

std::optional<QString> ScriptedDialogs::SaveFile(QObject*, const SaveFileRequest& request) {
    saveRequests << request;
    return Next(saveAnswers);
}

ScriptedServices::ScriptedServices() {
    // The backend made here holds this and a reference to a member list, so it must not stay
    // installed after the object is gone.
    const auto recorder = [this](QStringList& into) {
        return [this, &into](const QString& text) {
            const std::lock_guard lock(mutex_);
            into << text;
        };
    };
    oldMessageBox_ = MessageBox::SetBackend(recorder(messages_));
    oldErrors_ = ErrorReporter::SetBackend(recorder(errors_));
    oldInfos_ = MessageService::SetBackend(recorder(infos_));
    oldClipboard_ = Clipboard::SetBackend([this](const QString& text) { clipboard << text; });
    oldDialogs_ = SetDialogBackend(dialogs);
    // Each lambda records its call even when it reports failure, and reads shellFails at that
    // moment, so a test can change it between calls.
    oldShell_ = ShellService::SetBackend({
        .ShowItems =
            [this](const QString& path) {
                shown << path;
                return !shellFails;
            },
        .ShowItemProperties =
            [this](const QString& path) {
                properties << path;
                return !shellFails;
            },
        .OpenUrl =
            [this](const QUrl& url) {
                // A URL that is not a local file is recorded as an empty string.
                opened << url.toLocalFile();
                return !shellFails;
            },
    });
}

ScriptedServices::~ScriptedServices() {
    MessageBox::SetBackend(oldMessageBox_);
    ErrorReporter::SetBackend(oldErrors_);
    MessageService::SetBackend(oldInfos_);
    Clipboard::SetBackend(oldClipboard_);
    SetDialogBackend(oldDialogs_);
    ShellService::SetBackend(oldShell_);
}

QStringList ScriptedServices::Messages() const {
    const std::lock_guard lock(mutex_);
    return messages_;
}

QStringList ScriptedServices::Errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

QStringList ScriptedServices::Infos() const {
    const std::lock_guard lock(mutex_);
    return infos_;
}

} // namespace Corvane::Tessellon::Presentation::Testing
