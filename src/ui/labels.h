// Label drawing and amount formatting shared by every area: the outlined
// labels of buttons and panels, and amounts as counters and texts show them.
#pragma once

#include <string>

#include "platform/services.h"

namespace purlo {

// `text` with the outline every label uses (black, r 4, 8 copies), drawn at
// (x, y) scaled by xs, ys in the current style.
void drawLabel(double x, double y, const std::string& text, double xs = 1, double ys = 1);

// The same, shrunk (keeping its proportions) so that it is no wider than
// `maxWidth` in the current font.
void drawFittedLabel(double x, double y, const std::string& text, double maxWidth,
                     double scale = 1);
// The same scaled by xs, ys first (a text drawn narrower in some languages),
// and no taller than `maxHeight` when that is above 0.
void drawFittedLabel(double x, double y, const std::string& text, double maxWidth, double xs,
                     double ys, double maxHeight = 0);

// The count of a held item at the lower right of its picture drawn at (x, y),
// as the trays and the shop show it: white in the item-number font, outlined.
void drawItemCount(double x, double y, double count, Color outline);

// An amount as the counters and rising texts show it: whole numbers without
// decimals ("1200"), anything else with one decimal.
std::string formatAmount(double v);

}  // namespace purlo
