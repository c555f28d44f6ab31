// The bath hall's user interface: the item tray, the flying rewards and
// effects, the top bar with its counters and buttons, and the level toast.
#pragma once

namespace purlo {

class Runtime;

// Registers the kinds of the tray, the effects, the top bar and the toast.
// Called from the bath hall's registerBath.
void registerBathUi(Runtime& rt);

}  // namespace purlo
