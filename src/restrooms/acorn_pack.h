// The acorn pack of the rest rooms: it fills by itself in real time, also while
// the game is closed, with one acorn every 2 seconds for every counted facility
// owned, up to a cap, and a tap empties it into a fast flying acorn.
//
// Only `autoMoneyStartTime` (the moment it was last emptied) is stored; the
// amount is always worked out from it by the routines below, so a pack of any
// room shows the same acorns whatever screen filled it.
#pragma once

#include <string>

#include "platform/entity.h"
#include "platform/util.h"

namespace purlo {

class Runtime;

constexpr const char* kAcornPackKind = "obj_restDotoriPack";
constexpr const char* kAcornPackPicture = "spr_restDotoriPack";  // 5 fill stages
constexpr const char* kAcornPackSound = "snd_getDotori";

// The hint under the pack ("tap to collect", text 7) is shrunk to this width;
// it keeps this far from the screen's left edge.
constexpr double kHintWidth = 300, kHintMargin = 12;

// Cap: 2500, plus 2500 each once rest room 2 and the sauna are open.
double scr_acornPackMaximum();
// Counted facilities owned: rest-room rows 0..45 but the baths (kBathRows);
// all of rest room 2 once open; all of the sauna's once open.
double scr_acornPackRate();
// Half the seconds the pack counts from autoMoneyStartTime to `now`: the
// whole seconds between them, 0 while the clock stands before that moment;
// with a clock mark set (autoMoneyClockMark), the part before the mark only
// as far as the game has run since the clock was put back.
double scr_acornPackSpan(DateTime now);
// Restarts the count at `now` (the pack emptied, or nothing counted); the
// clock mark is dropped once `now` has passed it.
void scr_acornPackRestart(DateTime now);
// A clock found before autoMoneyStartTime was put back (it ran ahead and was
// corrected, or was turned back): the pack restarts empty at `now` and fills
// from there, and the moment it had paid up to becomes the clock mark, so
// turning the clock forth again pays for no time twice. Saves; true when it
// restarted.
bool scr_acornPackClockBack(DateTime now);
// Acorns held: floor(span) times `rate`, not capped (the tap pays at most the
// cap).
double scr_acornPackStored(double span, double rate);
// Fill stage 0..4 of the pack's picture for an amount and a cap.
int scr_acornPackStage(double stored, double maximum);

class obj_restDotoriPack : public Entity {
  public:
    double maximum = 2500;
    double span = 0;  // half the seconds since autoMoneyStartTime
    double totalNum = 0;

    void onCreate() override;
    void onScreenStart() override;
    void onStep() override;
    void onDraw() override;
    void onRelease() override;
    void dumpFields(nlohmann::json& out) const override;

    double stored() const;
    // The amount line under the pack: the cap alone once the pack is over it,
    // else the acorns held and "(+rate)"; empty while nothing counts.
    std::string amountText() const;

  private:
    void settle();
};

void registerAcornPack(Runtime& rt);

}  // namespace purlo
