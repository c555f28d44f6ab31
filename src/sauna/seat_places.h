// Where the sauna's twelve seats stand on the screen: three tiers of benches,
// the higher ones further back, each guest with room for its wish bubble
// above it clear of the guests of the tier above, of the top bar, the help
// button and the go-to column (ui/play_layout.h). The seat table's own
// places (saunaPath) are the plan these are drawn from; the game seats its
// guests here and the art tool draws the benches here, so both read this one
// table. Plain data: no runtime, no SDL.
#pragma once

#include <array>

namespace purlo::sauna_seats {

struct Place {
    double x, y;  // the feet of a seated guest
};

constexpr double kTopTier = 270, kMiddleTier = 470, kFloorTier = 668;

inline constexpr std::array<Place, 12> kPlaces = {{
    {198, kTopTier},     // 0
    {120, kTopTier},     // 1
    {60, kMiddleTier},   // 2
    {156, kMiddleTier},  // 3
    {276, kTopTier},     // 4
    {430, kTopTier},     // 5
    {348, kMiddleTier},  // 6
    {252, kMiddleTier},  // 7
    {354, kTopTier},     // 8
    {430, kFloorTier},   // 9
    {520, kFloorTier},   // 10
    {444, kMiddleTier},  // 11
}};

}  // namespace purlo::sauna_seats
