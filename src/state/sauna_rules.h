// The firewood table that several areas read: the fire's maximum burning time
// and the bake time of each firewood (the sauna, the sauna upgrade screen).
// The worth of a sauna animal's payment is scr_calSaunaMoney (ui/progress.h).
#pragma once

namespace purlo {

// saunaRoomState rows: the firewood starts at row 6 (owned from the start);
// row 11 is the fire worker, not firewood.
constexpr int kFirstFirewoodRow = 6;
constexpr int kFireWorkerRow = 11;
// What a value of selectedFireWork outside the firewood table gives.
constexpr double kDefaultBakeSeconds = 30;
constexpr double kDefaultMaxFireSeconds = 180;

// True when saunaRoomState row `row` is a firewood (6-10, 12-14).
bool isFirewoodRow(double row);
// Bake time and maximum burning time, in seconds, of the firewood `row`;
// 30 and 180 for anything that is no firewood row.
double firewoodBakeSeconds(double row);
double firewoodMaxFireSeconds(double row);
// The same for the firewood in use (selectedFireWork).
double scr_getSelectedFireWorkTime();
double scr_getMaxSaunaKeep();
// The position of `row` among the firewoods (0 for row 6 up to 7 for row 14),
// which picks the stove's and the flame's look; 0 for anything else.
int firewoodLook(double row);

}  // namespace purlo
