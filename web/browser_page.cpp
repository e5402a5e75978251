// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/browser_page.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, pageStartTimer, (int id, int periodMs), { Module.page.startTimer(id, periodMs); });
// Module.page is looked up at each call rather than bound once, so the object must have a method
// of this name by the time the call is made, or the call throws in JavaScript.
EM_JS(void, pageStopTimer, (int id), { Module.page.stopTimer(id); });
// The two texts arrive as addresses in the module's memory. UTF8ToString makes JavaScript strings
// of them up to the first zero byte, so the script may keep them after the call.
EM_JS(void, pageOpenBox, (int box, int kind, const char* text, const char* caption), {
    Module.page.openBox(box, kind, UTF8ToString(text), UTF8ToString(caption));
});
EM_JS(void, pageDropBox, (int box), { Module.page.dropBox(box); });
EM_JS(void, pageStartWait, (int wait, int ms), { Module.page.startWait(wait, ms); });
EM_JS(void, pageOpenAbout, (), { Module.page.openAbout(); });
EM_JS(void, pageOpenHelpTopics, (), { Module.page.openHelpTopics(); });
EM_JS(void, pageSaveGame, (), { Module.page.saveGame(); });
EM_JS(void, pageOpenGame, (), { Module.page.openGame(); });
EM_JS(void, pageShowPicture, (int x, int y, int w, int h), { Module.page.showPicture(x, y, w, h); });
EM_JS(void, pageShowReview, (), { Module.page.showReview(); });
EM_JS(void, pageHideReview, (), { Module.page.hideReview(); });
EM_JS(void, pageShowCursor, (), { Module.page.showCursor(); });
EM_JS(void, pageQueueSlice, (), { Module.page.queueSlice(); });
EM_JS(void, pageShowProgress, (int done, int total), { Module.page.showProgress(done, total); });
EM_JS(void, pageHideProgress, (), { Module.page.hideProgress(); });
// clang-format on

namespace vexlo::web {

void BrowserPage::startTimer(int32_t id, int32_t periodMs) {
    pageStartTimer(id, periodMs);
}

void BrowserPage::stopTimer(int32_t id) {
    pageStopTimer(id);
}

void BrowserPage::openBox(int32_t box, BoxKind kind, const std::string& text,
                          const std::string& caption) {
    // The kind crosses as its plain number, so the script must agree with the values of BoxKind.
    // The c_str() pointers need to last only for this call, because the strings are copied in it.
    pageOpenBox(box, static_cast<int>(kind), text.c_str(), caption.c_str());
}

void BrowserPage::dropBox(int32_t box) {
    pageDropBox(box);
}

void BrowserPage::startWait(int32_t wait, int32_t ms) {
    pageStartWait(wait, ms);
}

void BrowserPage::openAbout() {
    pageOpenAbout();
}

void BrowserPage::openHelpTopics() {
    pageOpenHelpTopics();
}

void BrowserPage::saveGame() {
    pageSaveGame();
}

void BrowserPage::openGame() {
    pageOpenGame();
}

void BrowserPage::showPicture(const Rect& changed) {
    // The place crosses as a corner and a size, without pixels. WebFrame::showChanges copies those
    // into its RGBA buffer before it calls here.
    pageShowPicture(changed.left, changed.top, changed.width(), changed.height());
}

} // namespace vexlo::web

namespace vexlo::web {

void BrowserPage::showReview() {
    pageShowReview();
}

void BrowserPage::hideReview() {
    pageHideReview();
}

// Page leaves this empty, which suits a replay whose slices come from the journal; in a tab the
// request has to reach the script.
void BrowserPage::queueSlice() {
    pageQueueSlice();
}

void BrowserPage::showProgress(int32_t done, int32_t total) {
    pageShowProgress(done, total);
}

void BrowserPage::hideProgress() {
    pageHideProgress();
}

void BrowserPage::showCursor() {
    pageShowCursor();
}

} // namespace vexlo::web
