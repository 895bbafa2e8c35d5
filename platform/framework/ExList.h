// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A plain list that owns its items until they are handed to an ItemList.
template <class T> using ExList = std::vector<std::unique_ptr<T>>;

} // namespace Corvane::Tessellon::Presentation
