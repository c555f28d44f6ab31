// Names and places of the pictures the list screens draw (shops, books and
// the upgrade screens), one place for each.
#pragma once

namespace purlo::art {

// The header behind the top bar and the screen's title, over the list.
constexpr const char* kListHeader = "spr_listHeader";
constexpr double kListTitleY = 115;

}  // namespace purlo::art
