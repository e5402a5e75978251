// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Page held in memory: it shows nothing and keeps no timer, because the reference program
// reports every tick, answer and wait from its journal rather than from a clock.

#include "web/page.h"

namespace vexlo::web {

class ReferencePage final : public Page {
  public:
    void startTimer(int32_t, int32_t) override {}
    void stopTimer(int32_t) override {}
    void openBox(int32_t, BoxKind, const std::string&, const std::string&) override {}
    void dropBox(int32_t) override {}
    void startWait(int32_t, int32_t) override {}
    void openAbout() override {}
    void openHelpTopics() override {}
    // The journal carries the record a file opened as an event of its own.
    void saveGame() override {}
    void openGame() override {}
    void showPicture(const Rect&) override {}
};

} // namespace vexlo::web
