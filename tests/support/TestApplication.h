// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>

namespace Corvane::Tessellon::Presentation::Testing {

// The process's QApplication on the offscreen platform, made on first use.
QApplication& TestApplication();
// Handles events until done() holds or timeoutMs pass; gives done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000);
// Runs check with the unprivileged user "nobody" as the effective user when the tests run as
// root, so that file permissions hold; gives what check gave.
bool PassesAsNobody(const std::function<bool()>& check);

} // namespace Corvane::Tessellon::Presentation::Testing
