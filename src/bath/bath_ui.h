// The bath hall's user interface: the item tray, the flying rewards and
// effects, the top bar with its counters and buttons, and the level toast.
#pragma once

#include <string>

namespace purlo {

class Runtime;

// Registers the kinds of the tray, the effects, the top bar and the toast.
// Called from the bath hall's registerBath.
void registerBathUi(Runtime& rt);

// Saves the game after a credit (a flying reward arriving, a toast paying).
void bathUiSave();

// An amount as the counters and rising texts show it: whole numbers without
// decimals ("1200"), anything else with one decimal.
std::string formatAmount(double v);

}  // namespace purlo
