/*
 * Turns each text draw into a box in logical units and gathers the boxes of one frame. beginFrame
 * empties the list, text measures, aligns and adds or merges, and json writes out what has
 * gathered since, so it must be called before the next frame begins.
 */
#include "platform/text_report.h"

#include <algorithm>
#include <cmath>

namespace purlo {

void TextRecorder::text(const TextDraw& d) {
    if (d.text.empty()) return;
    double w = 0, h = 0;
    fonts_.measureText(d.font, d.text, d.wrapWidth, d.lineSep, w, h);
    w *= d.xscale;
    h *= d.yscale;
    DrawnText t;
    t.font = d.font;
    t.text = d.text;
    t.xscale = d.xscale;
    t.yscale = d.yscale;
    // With x = 100 and a scaled width of 40, Left spans 100 to 140, Center 80 to 120 and Right 60
    // to 100.
    t.left = d.halign == HAlign::Left ? d.x : d.halign == HAlign::Center ? d.x - w / 2 : d.x - w;
    t.top = d.valign == VAlign::Top ? d.y : d.valign == VAlign::Middle ? d.y - h / 2 : d.y - h;
    t.right = t.left + w;
    t.bottom = t.top + h;
    if (!texts_.empty()) {
        DrawnText& last = texts_.back();
        // An outline's copies stand a few units around the text itself.
        constexpr double kOutlineReach = 12;
        // Compared with the latest box alone, so the copies must be drawn one after another; a
        // different text in between starts a new box.
        if (last.text == t.text && last.font == t.font && last.xscale == t.xscale &&
            last.yscale == t.yscale && std::abs(last.left - t.left) <= kOutlineReach &&
            std::abs(last.top - t.top) <= kOutlineReach) {
            last.left = std::min(last.left, t.left);
            last.top = std::min(last.top, t.top);
            last.right = std::max(last.right, t.right);
            last.bottom = std::max(last.bottom, t.bottom);
            return;
        }
    }
    texts_.push_back(t);
}

nlohmann::json TextRecorder::json() const {
    nlohmann::json out = nlohmann::json::array();
    for (const DrawnText& t : texts_)
        out.push_back({{"text", t.text},
                       {"font", t.font},
                       {"box", {t.left, t.top, t.right, t.bottom}},
                       {"xscale", t.xscale},
                       {"yscale", t.yscale}});
    return out;
}

}  // namespace purlo
