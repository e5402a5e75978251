// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar's table as JSON, from which the page builds its HTML menu: a list of menus, each
// {"title": "&Game", "items": [{"text": "&New Game", "id": 40001}, {"id": 0}, ...]}, where id 0
// is a separator and "check" marks the items that carry the level's check mark.

#include <string>

namespace vexlo::web {

std::string menuJson();

} // namespace vexlo::web
