// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// The ribbon's grid in device-independent pixels: three rows of small elements, or one large
// button, fill the height of a group.
namespace RibbonMetrics {
constexpr int RowHeight = 22;
constexpr int Rows = 3;
constexpr int RowSpacing = 2;
constexpr int ContentHeight = Rows * RowHeight + (Rows - 1) * RowSpacing;
constexpr int SmallImage = 16;
constexpr int LargeImage = 32;
constexpr int Padding = 4;
constexpr int ArrowWidth = 12;
} // namespace RibbonMetrics

} // namespace Corvane::Tessellon::Presentation
