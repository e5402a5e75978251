// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one application object on the offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef VEXLO_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", VEXLO_TEST_SCALE_FACTOR);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
