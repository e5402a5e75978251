// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Page of a browser tab: each call goes to the page's script (web/site/*.js) through the
// object it sets up as Module.page before the module loads.

#include "web/page.h"

namespace vexlo::web {

class BrowserPage final : public Page {
  public:
    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    void openBox(int32_t box, BoxKind kind, const std::string& text,
                 const std::string& caption) override;
    void dropBox(int32_t box) override;
    void startWait(int32_t wait, int32_t ms) override;
    void openAbout() override;
    void openHelpTopics() override;
    void saveGame() override;
    void openGame() override;
    void showPicture(const Rect& changed) override;
    void showReview() override;
    void hideReview() override;
    void showCursor() override;
    void queueSlice() override;
    void showProgress(int32_t done, int32_t total) override;
    void hideProgress() override;
};

} // namespace vexlo::web
