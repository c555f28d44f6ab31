// The visitors' popup pieces (see popup_parts.h).
#include "visitors/popup_parts.h"

#include <algorithm>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

namespace {
constexpr Color kPopupTextOutline{90, 55, 40};
}

void obj_visitorPopup::onDestroy() {
    for (long long id : buttons_)
        if (Entity* e = entityById(id)) e->destroy();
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
    if (Entity* p = entityById(popupID)) p->destroy();
    destroy();
}

void obj_visitorPopupBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["popupID"] = popupID;
}

void drawPopupText(double x, double y, const std::string& text, double w, double h, double xs) {
    scr_descNormalStyle();
    Runtime& r = rt();
    const std::string lines = hashToLineBreaks(text);
    const double tw = r.textWidth(lines) * xs, th = r.textHeight(lines);
    double s = 1;
    if (tw > w) s = std::min(s, w / tw);
    if (th > h) s = std::min(s, h / th);
    r.drawState.valign = VAlign::Middle;
    draw_text_outline_ext(x, y, text, 2, kPopupTextOutline, 8, xs * s, s);
    r.drawState.valign = VAlign::Top;
}

}  // namespace purlo
