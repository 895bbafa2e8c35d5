// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Clipboard.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ShellService.h"

#include <QList>
#include <QStringList>
#include <mutex>
#include <optional>

namespace Corvane::Tessellon::Presentation::Testing {

// Dialogs that give the answers queued in them, in order, and record what they were asked.
class ScriptedDialogs final : public IDialogBackend {
public:
    std::optional<QStringList> OpenFiles(QObject* owner, const OpenFileRequest& request) override;
    std::optional<QString> ChooseFolder(QObject* owner, const QString& startFolder) override;
    std::optional<QString> SaveFile(QObject* owner, const SaveFileRequest& request) override;

    QList<std::optional<QStringList>> openAnswers;
    QList<std::optional<QString>> folderAnswers;
    QList<std::optional<QString>> saveAnswers;
    QList<OpenFileRequest> openRequests;
    QList<SaveFileRequest> saveRequests;
    int folderRequests = 0;
};

// Installs recording backends of every service for one test and puts the old ones back after.
class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();

    QStringList Messages() const;
    QStringList Errors() const;
    QStringList Infos() const;

    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QStringList clipboard;
    QStringList shown;      // ShowItems
    QStringList properties; // ShowItemProperties
    QStringList opened;     // OpenUrl, as local paths
    bool shellFails = false;

private:
    mutable std::mutex mutex_;
    QStringList messages_, errors_, infos_;
    MessageBox::Backend oldMessageBox_;
    ErrorReporter::Backend oldErrors_;
    MessageService::Backend oldInfos_;
    Clipboard::Backend oldClipboard_;
    ShellBackend oldShell_;
    std::shared_ptr<IDialogBackend> oldDialogs_;
};

} // namespace Corvane::Tessellon::Presentation::Testing
