// Label drawing and amount formatting.
#include "ui/labels.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

// Draws outlined labels and turns amounts into text. The fitted forms measure the text in the
// current font, work out one shrink factor and end in drawLabel, so the caller must set font and
// alignment first; drawItemCount sets its own.
void drawLabel(double x, double y, const std::string& text, double xs, double ys) {
    if (xs == 1 && ys == 1)
        draw_text_outline(x, y, text, 4, kBlack, 8);
    else
        draw_text_outline_ext(x, y, text, 4, kBlack, 8, xs, ys);
}

void drawFittedLabel(double x, double y, const std::string& text, double maxWidth, double scale) {
    drawFittedLabel(x, y, text, maxWidth, scale, scale);
}

void drawFittedLabel(double x, double y, const std::string& text, double maxWidth, double xs,
                     double ys, double maxHeight) {
    const std::string lines = hashToLineBreaks(text);
    const double w = rt().textWidth(lines) * xs, h = rt().textHeight(lines) * ys;
    // One factor serves both axes: 300 units wide with 200 allowed gives 2/3.
    double k = w > maxWidth && w > 0 ? maxWidth / w : 1;
    // Tested after the width's shrink; the new factor is smaller still, so the width keeps
    // fitting.
    if (maxHeight > 0 && h * k > maxHeight) k = maxHeight / h;
    drawLabel(x, y, text, xs * k, ys * k);
}

void drawItemCount(double x, double y, double count, Color outline) {
    scr_setItemNumberStyle();
    DrawState& d = rt().drawState;
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = kWhite;
    draw_text_outline(x + 35, y + 40, formatAmount(count), 2, outline, 8);
}

std::string formatAmount(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    // The tolerance lets 2.9999999999 print as "3", not "3.0".
    if (std::abs(v - std::round(v)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
    else
        std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    // A tiny negative such as -1e-12 rounds to negative zero, which prints as "-0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace purlo
