// The firewood table.
#include "state/sauna_rules.h"

#include <array>

#include "state/game_state.h"

namespace purlo {

namespace {

// Ties a saunaRoomState row to its two times. The position in kFirewood matters as well, because
// firewoodLook returns it.
struct Firewood {
    int row;
    double bakeSeconds, maxFireSeconds;
};

// Better firewood burns longer and bakes faster.
constexpr std::array<Firewood, 8> kFirewood = {{
    {6, 30, 180},
    {7, 27, 300},
    {8, 24, 420},
    {9, 21, 540},
    {10, 18, 660},
    {12, 16, 780},
    {13, 14, 900},
    {14, 12, 1020},
}};

// Takes a double because selectedFireWork is one. Only an exact match counts, so 11 and 6.5 both
// give null. The result points into the constant table and stays valid.
const Firewood* firewood(double row) {
    for (const Firewood& f : kFirewood)
        if (row == f.row) return &f;
    return nullptr;
}

}  // namespace

bool isFirewoodRow(double row) {
    return firewood(row) != nullptr;
}

double firewoodBakeSeconds(double row) {
    const Firewood* f = firewood(row);
    return f ? f->bakeSeconds : kDefaultBakeSeconds;
}

double firewoodMaxFireSeconds(double row) {
    const Firewood* f = firewood(row);
    return f ? f->maxFireSeconds : kDefaultMaxFireSeconds;
}

double scr_getSelectedFireWorkTime() {
    return firewoodBakeSeconds(gs().selectedFireWork);
}

double scr_getMaxSaunaKeep() {
    return firewoodMaxFireSeconds(gs().selectedFireWork);
}

// Returns the position, not the row: row 12 gives 5 because row 11 is skipped. Row 6 and an
// unknown row both give 0.
int firewoodLook(double row) {
    for (std::size_t i = 0; i < kFirewood.size(); ++i)
        if (row == kFirewood[i].row) return static_cast<int>(i);
    return 0;
}

}  // namespace purlo
