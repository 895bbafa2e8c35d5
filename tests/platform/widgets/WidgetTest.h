// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

// A fixture for tests that make widgets: a QApplication on the offscreen platform, made once for
// the process, so that no display is needed; the other suites run without one.
class WidgetTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
};
