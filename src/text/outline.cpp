#include "text/outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/runtime.h"

namespace purlo {

namespace {

constexpr double kFirstAngle = 45;
constexpr double kLastAngle = 405;  // exclusive
constexpr int kMaxCopies = 360;     // one a degree; more would only cost time

// The offsets of a radius and count, worked out once: a few styles draw
// every outlined text of a frame. Bounded, in case a caller varies the radius.
const std::vector<std::pair<double, double>>& cachedOffsets(double r, int n) {
    static std::map<std::pair<double, int>, std::vector<std::pair<double, double>>> cache;
    const auto key = std::make_pair(r, n);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() >= 64) cache.clear();
    return cache.emplace(key, outlineOffsets(r, n)).first->second;
}

// Draws the copies in the outline colour and the text on top in the current
// drawing colour.
void drawOutlined(double x, double y, const std::string& text, double r, Color outline, int n,
                  double xs = 1, double ys = 1, double sep = -1, double width = -1) {
    rt().drawTextOutlined(x, y, hashToLineBreaks(text), cachedOffsets(r, n), outline, xs, ys, sep,
                          width);
}

}  // namespace

std::vector<std::pair<double, double>> outlineOffsets(double r, int n) {
    std::vector<std::pair<double, double>> out;
    if (n < 1) return out;
    n = std::min(n, kMaxCopies);
    for (int k = 0;; ++k) {
        // k * 360 / n is exact at k = n, so any n gives exactly n copies.
        const double a = kFirstAngle + (k * 360.0) / n;
        if (a >= kLastAngle) break;
        const double rad = a * std::numbers::pi / 180.0;
        out.emplace_back(r * std::cos(rad), -r * std::sin(rad));
    }
    return out;
}

std::string hashToLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '#') c = '\n';
    return text;
}

void draw_text_outline(double x, double y, const std::string& text, double r, Color outline,
                       int n) {
    drawOutlined(x, y, text, r, outline, n);
}

void draw_text_outline_ext(double x, double y, const std::string& text, double r, Color outline,
                           int n, double xscale, double yscale) {
    drawOutlined(x, y, text, r, outline, n, xscale, yscale);
}

void draw_text_outline_line(double x, double y, const std::string& text, double r, Color outline,
                            int n, double sep, double width) {
    drawOutlined(x, y, text, r, outline, n, 1, 1, sep, width);
}

void draw_text_outline_line_ext(double x, double y, const std::string& text, double r,
                                Color outline, int n, double sep, double width, double xscale,
                                double yscale) {
    drawOutlined(x, y, text, r, outline, n, xscale, yscale, sep, width);
}

}  // namespace purlo
