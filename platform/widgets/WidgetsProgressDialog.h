#pragma once

#include "platform/services/ProgressRunner.h"

#include <QProgressDialog>

namespace Corvane::Tessellon::Presentation {

// The Qt Widgets display of ProgressRunner: an application-modal QProgressDialog that shows
// once the work has run for the request's delay, with a Cancel button when it may be cancelled,
// and a busy bar when no percentages come.
class WidgetsProgressDialog final : public IProgressDisplay {
public:
    WidgetsProgressDialog(const ProgressRequest& request, std::function<void()> cancel);

    void SetValue(int percent) override;
    QProgressDialog& Dialog() { return dialog_; }

    static void Install();

private:
    QProgressDialog dialog_;
};

} // namespace Corvane::Tessellon::Presentation
