// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's usual keys for the menu commands that have one. The menu shows each beside its
// item, whose text stays as it is.

#include <QKeySequence>
#include <cstdint>

namespace vexlo {

// The key of a command, or an empty sequence for a command without one.
QKeySequence menuShortcut(int32_t id);

} // namespace vexlo
