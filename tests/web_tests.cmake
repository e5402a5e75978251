# SPDX-License-Identifier: GPL-3.0-or-later
# The web edition's frame, journal and menu table, natively: no browser needed.
set(VEXLO_TEST_LIBS vexlo_web_frame)
vexlo_test(web_frame_tests web_frame_test.cpp)
