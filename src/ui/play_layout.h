// The one layout rule of the play screens (bath hall, sauna, rest rooms):
// the top bar holds the band above kPlayTop, the go-to buttons a slim column
// against the right edge from kGotoColumnLeft; every room keeps what the
// player must see (bought pictures, seats, guests and their bubbles) out of
// both, moving the pictures and seats that would stand there as one.
#pragma once

#include "platform/runtime.h"

namespace purlo {

// The lowest edge of the top bar's buttons and counters.
constexpr double kPlayTop = 66;

// The go-to column: round buttons kGotoColumnWidth across (their picture's
// face is kGotoFaceWidth), kGotoColumnMargin from the right edge.
constexpr double kGotoFaceWidth = 118;
constexpr double kGotoColumnWidth = 96;
constexpr double kGotoColumnMargin = 2;
constexpr double kGotoColumnLeft = kScreenW - kGotoColumnMargin - kGotoColumnWidth;

// The centres of the column's buttons, top to bottom: the bath hall's stand
// closer together, clear of its larger baths' seats.
constexpr double kGotoRows[3] = {150, 290, 430};
constexpr double kBathGotoRows[3] = {112, 208, 304};

// The lowest edge of a column (below it the room has the whole width).
constexpr double kGotoColumnBottom = kGotoRows[2] + kGotoColumnWidth / 2;
constexpr double kBathGotoColumnBottom = kBathGotoRows[2] + kGotoColumnWidth / 2;

}  // namespace purlo
