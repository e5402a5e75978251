// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recording_presentation.h"

#include <stdexcept>

namespace vexlo {

// Painting calls do nothing but append a line to calls, while timers, boxes and waits also keep
// enough state to imitate a window. Timer flags are set by startTimer and stopTimer and read by
// tick. Boxes and waits either continue at once, inside the call that opened them, or are stored
// in held until answer releases them. Switching recording off stops the lines but leaves all of
// that behaviour as it is.
void RecordingPresentation::record(std::string line) {
    if (recording) {
        calls.push_back(std::move(line));
    }
}

// The numeric overloads join name and values with single spaces, so a line such as "paintHumanDie
// 3" can be compared as plain text.
void RecordingPresentation::record(const char* name, int32_t a) {
    if (recording) {
        calls.push_back(std::string(name) + " " + std::to_string(a));
    }
}

void RecordingPresentation::record(const char* name, int32_t a, int32_t b) {
    if (recording) {
        calls.push_back(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
    }
}

void RecordingPresentation::record(const char* name, int32_t a, int32_t b, int32_t c) {
    if (recording) {
        calls.push_back(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b) +
                        " " + std::to_string(c));
    }
}

// With the calls a, b and c, joined(1) gives "b|c". A start at or past the end gives an empty
// string.
std::string RecordingPresentation::joined(size_t from) const {
    std::string out;
    for (size_t i = from; i < calls.size(); ++i) {
        if (i > from) {
            out += '|';
        }
        out += calls[i];
    }
    return out;
}

void RecordingPresentation::tick(const std::function<void(int32_t)>& onTimer) {
    // A timer (re)started while this period is delivered first ticks a whole period later, as a
    // window system's timer does.
    const uint64_t starts2 = starts2_;
    // Timer 2's state is noted before timer 1 is delivered, because that callback may start, stop
    // or restart timer 2.
    const bool running2 = timer2_;
    if (timer1_) {
        onTimer(1);
    }
    // All three tests are needed: running before, still running, and not restarted. If timer 1's
    // callback stops and restarts timer 2, both flags are true, but the start count has gone from,
    // say, 3 to 4, so no tick is delivered.
    if (running2 && timer2_ && starts2_ == starts2) {
        onTimer(2);
    }
}

void RecordingPresentation::paintBoard() {
    record("paintBoard");
}
void RecordingPresentation::paintJammer(int32_t l, int32_t s) {
    record("paintJammer", l, s);
}
void RecordingPresentation::paintHumanRunner(int32_t l, int32_t s) {
    record("paintHumanRunner", l, s);
}
void RecordingPresentation::paintComputerRunner(int32_t l, int32_t s) {
    record("paintComputerRunner", l, s);
}
void RecordingPresentation::paintHumanMovedJammer(int32_t l, int32_t s) {
    record("paintHumanMovedJammer", l, s);
}
void RecordingPresentation::paintComputerMovedJammer(int32_t l, int32_t s) {
    record("paintComputerMovedJammer", l, s);
}
void RecordingPresentation::paintClosedToComputer(int32_t l, int32_t s) {
    record("paintClosedToComputer", l, s);
}
void RecordingPresentation::paintClosedToHuman(int32_t l, int32_t s) {
    record("paintClosedToHuman", l, s);
}
void RecordingPresentation::paintClosedToComputerOrigin(int32_t l, int32_t s) {
    record("paintClosedToComputerOrigin", l, s);
}
void RecordingPresentation::paintClosedToHumanOrigin(int32_t l, int32_t s) {
    record("paintClosedToHumanOrigin", l, s);
}
void RecordingPresentation::eraseCell(int32_t l, int32_t s) {
    record("eraseCell", l, s);
}
void RecordingPresentation::paintHintMark(int32_t l, int32_t s) {
    record("paintHintMark", l, s);
}
void RecordingPresentation::eraseHintMark(int32_t l, int32_t s) {
    record("eraseHintMark", l, s);
}
void RecordingPresentation::clearTitleArea() {
    record("clearTitleArea");
}
void RecordingPresentation::paintHumanDie(int32_t die) {
    record("paintHumanDie", die);
}
void RecordingPresentation::paintComputerDie(int32_t die) {
    record("paintComputerDie", die);
}
void RecordingPresentation::paintOpeningDice(int32_t c, int32_t h) {
    record("paintOpeningDice", c, h);
}
void RecordingPresentation::clearDiceSlots() {
    record("clearDiceSlots");
}
void RecordingPresentation::paintHumanHome() {
    record("paintHumanHome");
}
void RecordingPresentation::paintComputerHome() {
    record("paintComputerHome");
}
// Only the call is noted; no counts are worked out.
void RecordingPresentation::computeRaceCounts() {
    record("computeRaceCounts");
}
void RecordingPresentation::paintRaceCounts() {
    record("paintRaceCounts");
}
void RecordingPresentation::traceHumanJammerMove(int32_t die) {
    record("traceHumanJammerMove", die);
}
void RecordingPresentation::traceComputerJammerMove(int32_t die) {
    record("traceComputerJammerMove", die);
}
// The values are recorded in the order lane, from square, to square.
void RecordingPresentation::traceHumanRunnerMove(int32_t l, int32_t f, int32_t t) {
    record("traceHumanRunnerMove", l, f, t);
}
void RecordingPresentation::traceComputerRunnerMove(int32_t l, int32_t f, int32_t t) {
    record("traceComputerRunnerMove", l, f, t);
}
void RecordingPresentation::eraseRunnerTrail() {
    record("eraseRunnerTrail");
}
void RecordingPresentation::eraseJammerTrail(int32_t die) {
    record("eraseJammerTrail", die);
}

// Ids other than 1 and 2 are recorded but start nothing. The period is recorded too, yet has no
// effect on tick, which delivers one period per call.
void RecordingPresentation::startTimer(int32_t id, int32_t periodMs) {
    record("startTimer", id, periodMs);
    if (id == 1) {
        timer1_ = true;
    } else if (id == 2) {
        timer2_ = true;
        // Counted even when the timer already runs, since a restart also begins a new period.
        ++starts2_;
    }
}

void RecordingPresentation::stopTimer(int32_t id) {
    record("stopTimer", id);
    if (id == 1) {
        timer1_ = false;
    } else if (id == 2) {
        timer2_ = false;
    }
}

// The order is fixed: record, then onMessage, then hold or close. Whatever onMessage does
// therefore happens while the box still counts as open.
void RecordingPresentation::showMessage(const std::string& text, Continuation closed) {
    record("showMessage " + text);
    if (onMessage) {
        onMessage(text);
    }
    if (holdMessages) {
        // The empty answer continuation marks this entry as a message, so answer() will run closed
        // instead.
        held.push_back(Held{text, "Vexlo", AnswerContinuation{}, std::move(closed)});
    } else if (closed) {
        closed();
    }
}

void RecordingPresentation::askYesNo(const std::string& text, const std::string& caption,
                                     AnswerContinuation answered) {
    // Recorded before an answer is looked for, so the question is in calls even when the throw
    // below is reached.
    record("askYesNo " + caption + ": " + text);
    if (!answers.empty()) {
        const bool answer = answers.front();
        // The answer leaves the queue before the continuation runs, so a question asked from
        // inside it takes the next answer and not this one again.
        answers.pop_front();
        answered(answer);
    } else if (answerer) {
        answered(answerer(text, caption));
    } else if (holdQuestions) {
        held.push_back(Held{text, caption, std::move(answered), Continuation{}});
    } else {
        throw std::logic_error("askYesNo(\"" + caption + "\", \"" + text +
                               "\") was called but no answer was queued");
    }
}

void RecordingPresentation::waitForNextSecond(Continuation then) {
    // A wait adds no line to calls. Held waits have empty text and caption and share the list with
    // the boxes.
    if (holdWaits) {
        held.push_back(Held{"", "", AnswerContinuation{}, std::move(then)});
        return;
    }
    if (!passSecond) {
        throw std::logic_error("waitForNextSecond was called but nothing moves the clock");
    }
    // The clock moves first, so the continuation already sees the new second.
    passSecond();
    then();
}

void RecordingPresentation::answer(size_t index, bool yes) {
    if (index >= held.size()) {
        throw std::out_of_range("no held box or wait number " + std::to_string(index));
    }
    // The entry is moved out and erased before its continuation runs, because that may add to held
    // and move the storage. Later entries shift down by one: after answer(0), the former number 1
    // is number 0.
    Held box = std::move(held[index]);
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
    // The yes value matters only to questions; messages and waits just continue. An entry with
    // neither continuation is simply removed.
    if (box.answered) {
        box.answered(yes);
    } else if (box.closed) {
        box.closed();
    }
}

} // namespace vexlo
