// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace Corvane::Tessellon::Presentation {

// The window a dialog or message belongs over: the topmost modal window (a progress box, say),
// else the active window, else the first shown window. A modal dialog without an owner may come
// up behind the window it blocks, which then looks locked with no way out.
QWidget* DialogOwner();

} // namespace Corvane::Tessellon::Presentation
