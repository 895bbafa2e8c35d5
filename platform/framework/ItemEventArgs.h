// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// Event data that carries one value.
template <class T> struct ItemEventArgs { T Item; };

} // namespace Corvane::Tessellon::Presentation
