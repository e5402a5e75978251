// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area's surround: the desktop style's standard sunken edge, and black inside it
// wherever the picture does not reach. The picture keeps its fixed size at the top left, so its
// pixels are never scaled or moved; should the window be made larger than it (with no window
// manager to hold its size) the rest shows black, and if smaller, the window returns to its size
// (see FixedWindowSize).

class QFrame;
class QWidget;

namespace vexlo {

// Puts `picture` into a new sunken frame and returns the frame, to be the window's central
// widget.
QFrame* surroundWithSunkenEdge(QWidget* picture);

} // namespace vexlo
