// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/FileDialogs.h"

namespace Corvane::Tessellon::Presentation {

// The Qt Widgets backend of the file dialogs, over the active window; on the window's thread.
class WidgetsFileDialogs final : public IDialogBackend {
public:
    std::optional<QStringList> OpenFiles(QObject* owner, const OpenFileRequest& request) override;
    std::optional<QString> ChooseFolder(QObject* owner, const QString& startFolder) override;
    std::optional<QString> SaveFile(QObject* owner, const SaveFileRequest& request) override;

    static void Install();
};

} // namespace Corvane::Tessellon::Presentation
