// Outlined text: a text drawn n times around its position in an outline
// colour, then once on top in the current drawing colour. "#" in a text is a
// line break. The current font and alignment apply to every copy.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace purlo {

void draw_text_outline(double x, double y, const std::string& text, double r, Color outline, int n);
// Scaled by xscale, yscale (no rotation).
void draw_text_outline_ext(double x, double y, const std::string& text, double r, Color outline,
                           int n, double xscale, double yscale);
// Wrapped into lines no wider than `width`, `sep` pixels apart.
void draw_text_outline_line(double x, double y, const std::string& text, double r, Color outline,
                            int n, double sep, double width);
// Wrapped as above (`sep` and `width` before scaling), then scaled by xscale,
// yscale; the outline keeps its radius.
void draw_text_outline_line_ext(double x, double y, const std::string& text, double r,
                                Color outline, int n, double sep, double width, double xscale,
                                double yscale);

// Offsets (dx, dy) of the outline copies: angles 45, 45 + 360/n, ... below 405
// degrees, counter-clockwise with y growing downward. None when n < 1; at
// most 360.
std::vector<std::pair<double, double>> outlineOffsets(double r, int n);

// The text with every "#" turned into a line break.
std::string hashToLineBreaks(std::string text);

}  // namespace purlo
