// The visitors' popup pieces (see popup_parts.h).
#include "visitors/popup_parts.h"

#include <algorithm>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"

namespace purlo {

namespace {
// Keeps popup buttons by entity id, shrinks text to fit a box, and times the reveal of a result
// picture. Popup and buttons find each other through byId, so one that has already gone is
// skipped. The reveal runs on one counter: start sets it to 0, step advances it to 60, skip jumps
// there, and drawLight turns it into scale and alpha.
constexpr Color kPopupTextOutline{90, 55, 40};
constexpr Color kNameColor{255, 214, 120};
constexpr const char* kDiscoveryLight = "spr_discoveryLight";
// The picture pops in over the first 24 frames, overshooting a little.
constexpr double kPopFrames = 24;
// The light: from small and faint to its full size, then a soft steady glow.
constexpr double kLightScaleFrom = 0.3, kLightScaleTo = 0.62;
constexpr double kLightAlphaPeak = 0.95, kLightAlphaRest = 0.6;
constexpr double kLightTurn = 0.5;  // degrees a frame

// Gives 0 at t = 0 and 1 at t = 1, peaking near 1.10 at t = 0.58, so a picture drawn at 1.3 swells
// to about 1.43 around frame 14.
double easeOutBack(double t) {
    const double c = 1.70158, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
}  // namespace

void DiscoveryReveal::start() {
    age_ = 0;
    if (Entity* f = scr_whiteFlash()) flash_ = f->id;
    rt().playSound(kDiscoverySound);
}

void DiscoveryReveal::step() {
    if (age_ >= 0 && age_ < kFrames) ++age_;
}

void DiscoveryReveal::skip() {
    if (age_ < 0 || age_ >= kFrames) return;
    age_ = kFrames;
    if (Entity* f = rt().byId(flash_)) f->destroy();
}

double DiscoveryReveal::drawLight(double x, double y) const {
    if (age_ < 0) return kResultPictureScale;
    const double t = static_cast<double>(age_) / kFrames;
    const double grow = kLightScaleFrom + (kLightScaleTo - kLightScaleFrom) * std::min(1.0, 2 * t);
    // Fades in over 20 frames while sinking toward the rest value: about 0.83 at frame 20, then
    // 0.6 at frame 60, where the resting value takes over without a jump.
    const double a = age_ >= kFrames ? kLightAlphaRest
                                     : kLightAlphaPeak * std::min(1.0, 3 * t) +
                                           (kLightAlphaRest - kLightAlphaPeak) * t;
    // 720 frames at half a degree make one full turn, so the wrap does not show; the running frame
    // keeps the light turning after age_ stops.
    const double turn = kLightTurn * static_cast<double>(rt().frame() % 720);
    rt().drawSprite(kDiscoveryLight, 0, x, y, grow, grow, turn, kWhite, a);
    const double pop = std::min(1.0, age_ / kPopFrames);
    return kResultPictureScale * easeOutBack(pop);
}

void obj_visitorPopup::onDestroy() {
    for (long long id : buttons_)
        if (Entity* e = rt().byId(id)) e->destroy();
    buttons_.clear();
}

Entity* obj_visitorPopup::addButton(const char* kind, double dx, double dy) {
    Entity* e = rt().create(kind, x + dx, y + dy, kPopupButtonDepth);
    if (!e) return nullptr;
    buttons_.push_back(e->id);
    if (auto* b = dynamic_cast<obj_visitorPopupBtn*>(e)) b->popupID = id;
    return e;
}

void obj_visitorPopupBtn::onPress() {
    if (gs().isMainMenu == 1) return;
    obj_superBtn::onPress();
}

void obj_visitorPopupBtn::closePopup() {
    if (Entity* p = rt().byId(popupID)) p->destroy();
    destroy();
}

void obj_visitorPopupBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["popupID"] = popupID;
}

void drawPopupText(double x, double y, const std::string& text, double w, double h, double xs,
                   double ys, Color color) {
    scr_descNormalStyle();
    rt().drawState.color = color;
    Runtime& r = rt();
    const std::string lines = hashToLineBreaks(text);
    const double tw = r.textWidth(lines) * xs, th = r.textHeight(lines) * ys;
    // One factor for both axes keeps the xs to ys ratio, and starting from 1 it can only shrink:
    // 400 x 50 in a 300 x 44 box gives min(0.75, 0.88) = 0.75.
    double s = 1;
    if (tw > w) s = std::min(s, w / tw);
    if (th > h) s = std::min(s, h / th);
    r.drawState.valign = VAlign::Middle;
    draw_text_outline_ext(x, y, text, 2, kPopupTextOutline, 8, xs * s, ys * s);
    r.drawState.valign = VAlign::Top;
    r.drawState.color = kWhite;
}

void drawResult(double x, double y, const std::string& picture, const std::string& name,
                const std::string& line, double scale) {
    if (!picture.empty())
        rt().drawSprite(picture, 0, x + kResultPictureX, y + kResultPictureY, scale, scale);
    // Without a line the name sits at 136 - 30 = 106, midway between the two rows at 76 and 136.
    drawPopupText(x + kResultTextX, y + (line.empty() ? kResultLineY - 30 : kResultNameY), name,
                  kResultTextW, 44, 1, 1, kNameColor);
    if (!line.empty()) drawPopupText(x + kResultTextX, y + kResultLineY, line, kResultTextW, 44);
}

}  // namespace purlo
