// Label drawing and amount formatting.
#include "ui/labels.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime.h"
#include "text/outline.h"

namespace purlo {

void drawLabel(double x, double y, const std::string& text, double xs, double ys) {
    if (xs == 1 && ys == 1)
        draw_text_outline(x, y, text, 4, kBlack, 8);
    else
        draw_text_outline_ext(x, y, text, 4, kBlack, 8, xs, ys);
}

void drawFittedLabel(double x, double y, const std::string& text, double maxWidth, double scale) {
    const double w = rt().textWidth(hashToLineBreaks(text)) * scale;
    if (w > maxWidth && w > 0) scale *= maxWidth / w;
    drawLabel(x, y, text, scale, scale);
}

std::string formatAmount(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    if (std::abs(v - std::round(v)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
    else
        std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

}  // namespace purlo
