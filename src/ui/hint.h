// A hint a room shows to point the player at what to do next: a speech
// balloon (its picture is the entity's) with a text of langData fitted in it,
// and a tapping paw bobbing over the thing to tap. The room's own hint kind
// says when it shows and what it says; the balloon stands aside while a popup
// or the main menu is open, and it takes no taps (they reach what is under it).
#pragma once

#include "platform/entity.h"

namespace purlo {

// In front of the rooms' pictures, guests and go-to buttons, behind popups,
// the main menu and the help pictures.
constexpr double kHintDepth = -1300;

// The tapping paw with its fingertip at (x, y), tapping once a second.
void drawTapPaw(double x, double y);

// True while Lounge 2 is open and nothing has been bought for it yet: its
// hint points the player to the menu, and the menu to its upgrade screen.
bool restRoom2StandsEmpty();

class obj_hintBalloon : public Entity {
  public:
    // The paw's fingertip taps at (pawX, pawY), absolute.
    obj_hintBalloon(double pawX, double pawY) : pawX_(pawX), pawY_(pawY) {}
    // The langData entry to show now, or -1 while there is nothing to say.
    virtual int textNow() const = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

  private:
    // The room left for the text in the middle of the balloon.
    static constexpr double kTextW = 360, kTextH = 92;
    double pawX_, pawY_;
    int text_ = -1;  // what it shows this frame
};

}  // namespace purlo
