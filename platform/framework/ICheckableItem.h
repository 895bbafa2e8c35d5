// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// An item of a list whose check box says whether it takes part.
class ICheckableItem {
public:
    virtual ~ICheckableItem() = default;

    virtual bool Checked() const = 0;
    virtual void SetChecked(bool value) = 0;
};

} // namespace Corvane::Tessellon::Presentation
