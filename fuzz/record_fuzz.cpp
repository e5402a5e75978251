// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a game record: the reader refuses them with one line or accepts them, and an
// accepted record is replayed through the real game, which either refuses it at a line or ends
// at the player's turn or the game's end. Nothing may crash, leak or hang.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/record.h"
#include "session/record_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const auto record = std::make_unique<vexlo::GameRecord>();
    std::string error;
    if (!vexlo::readGameRecord(text, *record, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) {
            __builtin_trap();
        }
        return 0;
    }
    vexlo::ReplayedGame replayed;
    if (!replayed.replay(*record, error) &&
        (error.empty() || error.find('\n') != std::string::npos)) {
        __builtin_trap();
    }
    return 0;
}
