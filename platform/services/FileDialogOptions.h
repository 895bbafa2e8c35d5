// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// Options of the file dialogs, shared through DefaultObject<FileDialogOptions>.
struct FileDialogOptions {
    // Each dialog opens in the folder of the last path chosen in any of them.
    bool RememberLastFolder = false;
};

} // namespace Corvane::Tessellon::Presentation
