// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `vexlo-engine replay FILE`: checks a game record by replaying it through the real game and
// prints the position after each of its items.

#include <span>
#include <string_view>

#include "engine/commands.h"

namespace vexlo {

EngineOutput replayCommand(std::span<const std::string_view> words);
// `vexlo-engine analyse FILE`: every move of a game record judged by the Master level.
EngineOutput analyseCommand(std::span<const std::string_view> words);

} // namespace vexlo
