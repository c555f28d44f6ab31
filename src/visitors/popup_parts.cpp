// The visitors' popup pieces (see popup_parts.h).
#include "visitors/popup_parts.h"

#include <algorithm>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

namespace {
// Ties a popup to its buttons by entity id and draws the popups' fitted text. addButton records
// the new button and hands it the popup's id, so closePopup can destroy the popup, whose onDestroy
// then destroys the recorded buttons. drawResult places a picture and one or two texts through
// drawPopupText.
constexpr Color kPopupTextOutline{90, 55, 40};
constexpr Color kNameColor{255, 214, 120};
}  // namespace

void obj_visitorPopup::onDestroy() {
    for (long long id : buttons_)
        if (Entity* e = rt().byId(id)) e->destroy();
    buttons_.clear();
}

Entity* obj_visitorPopup::addButton(const char* kind, double dx, double dy) {
    Entity* e = rt().create(kind, x + dx, y + dy, kPopupButtonDepth);
    if (!e) return nullptr;
    buttons_.push_back(e->id);
    // A button of another class is still recorded and removed with the popup, but gets no popupID.
    if (auto* b = dynamic_cast<obj_visitorPopupBtn*>(e)) b->popupID = id;
    return e;
}

void obj_visitorPopupBtn::onPress() {
    if (gs().isMainMenu == 1) return;
    obj_superBtn::onPress();
}

void obj_visitorPopupBtn::closePopup() {
    if (Entity* p = rt().byId(popupID)) p->destroy();
    // Removes this button even when popupID finds no popup.
    destroy();
}

void obj_visitorPopupBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["popupID"] = popupID;
}

void drawPopupText(double x, double y, const std::string& text, double w, double h, double xs,
                   Color color) {
    scr_descNormalStyle();
    rt().drawState.color = color;
    Runtime& r = rt();
    const std::string lines = hashToLineBreaks(text);
    // xs counts in the measured width, so a squeezed text shrinks less: 400 wide at xs 0.75
    // measures 300, fits a w of 300 and keeps s at 1.
    const double tw = r.textWidth(lines) * xs, th = r.textHeight(lines);
    double s = 1;
    if (tw > w) s = std::min(s, w / tw);
    if (th > h) s = std::min(s, h / th);
    r.drawState.valign = VAlign::Middle;
    draw_text_outline_ext(x, y, text, 2, kPopupTextOutline, 8, xs * s, s);
    r.drawState.valign = VAlign::Top;
    r.drawState.color = kWhite;
}

void drawResult(double x, double y, const std::string& picture, const std::string& name,
                const std::string& line) {
    if (!picture.empty())
        rt().drawSprite(picture, 0, x + kResultPictureX, y + kResultPictureY, 1.3, 1.3);
    // Without a second line the name drops to 106, halfway between the rows at 76 and 136.
    drawPopupText(x + kResultTextX, y + (line.empty() ? kResultLineY - 30 : kResultNameY), name,
                  kResultTextW, 44, 1, kNameColor);
    if (!line.empty()) drawPopupText(x + kResultTextX, y + kResultLineY, line, kResultTextW, 44);
}

}  // namespace purlo
