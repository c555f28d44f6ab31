// The hint balloon: when it shows, its gentle bob and the tapping paw.
#include "ui/hint.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/shared_kinds.h"
#include "ui/super_btn.h"

namespace purlo {

namespace {
// Picks the text a hint shows and draws it as a bobbing balloon with a tapping paw. onStep stores
// the result of textNow() in text_, and onDraw works from that stored value, so whatever hides the
// balloon in a step hides its paw too. Both motions are computed from the runtime's frame counter,
// so the balloon keeps no timer of its own.
constexpr const char* kPawPicture = "spr_tapPaw";
constexpr Color kHintOutline{30, 36, 60};
// The balloon bobs 3 units over 2 seconds; the paw taps once a second.
constexpr double kBob = 3, kBobFrames = 120, kTwoPi = 6.283185307179586;
constexpr int kTapFrames = 30;
}  // namespace

// Frames 0 to 29 show picture 0, 30 to 59 picture 1, and frame 60 starts over.
void drawTapPaw(double x, double y) {
    rt().drawSprite(kPawPicture, static_cast<int>(rt().frame() / kTapFrames % 2), x, y);
}

bool restRoom2StandsEmpty() {
    const GameState& g = gs();
    if (g.restRoom2Unlock != 1) return false;
    for (const auto& row : g.restRoom2State)
        if (row.owned != 0) return false;
    return true;
}

void obj_hintBalloon::onCreate() {
    solidHit = false;
    depth = kHintDepth;
    // Settles text_ and visible at once, rather than leaving them at their defaults until the
    // first step.
    onStep();
}

void obj_hintBalloon::onStep() {
    const bool aside = rt().instanceExists(kSuperPopupKind) || rt().instanceExists(kMainMenuKind);
    text_ = aside ? -1 : textNow();
    visible = text_ >= 0;
}

void obj_hintBalloon::onDraw() {
    if (text_ < 0) return;
    Runtime& r = rt();
    const double bob = kBob * std::sin(kTwoPi * static_cast<double>(r.frame()) / kBobFrames);
    if (!sprite.empty()) r.drawSprite(sprite, 0, x, y + bob);
    scr_descNormalStyle();
    const std::string text = langText(text_);
    const std::string lines = hashToLineBreaks(text);
    const double tw = r.textWidth(lines), th = r.textHeight(lines);
    double s = 1;
    if (tw > kTextW) s = std::min(s, kTextW / tw);
    // The smaller ratio wins: a text 720 by 100 gets min(0.5, 0.92) = 0.5. Short texts are not
    // enlarged.
    if (th > kTextH) s = std::min(s, kTextH / th);
    DrawState& d = r.drawState;
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = kWhite;
    draw_text_outline_ext(x, y + bob, text, 2, kHintOutline, 8, s, s);
    d.valign = VAlign::Top;
    drawTapPaw(pawX_, pawY_);
}

void obj_hintBalloon::dumpFields(nlohmann::json& out) const {
    out["text"] = text_;
}

}  // namespace purlo
