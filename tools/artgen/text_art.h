// Lettering inside pictures (title logos, help pages): the game's own
// fontconfig faces drawn through cairo as outlined paths, so a picture's words
// match the outlined text the game draws on screen. Rendering uses fixed font
// options (no hinting, grey antialiasing), so the same fonts give the same bytes.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// A face by fontconfig family and the Debian package that ships it.
struct Face {
    const char* family;
    bool bold;
    const char* package;
};

namespace faces {
inline constexpr Face korean{"Noto Sans CJK KR", true, "fonts-noto-cjk"};
inline constexpr Face japanese{"Noto Sans CJK JP", true, "fonts-noto-cjk"};
inline constexpr Face chinese{"Noto Sans CJK SC", true, "fonts-noto-cjk"};
inline constexpr Face taiwan{"Noto Sans CJK TC", true, "fonts-noto-cjk"};
inline constexpr Face latin{"Noto Sans", true, "fonts-noto-core"};
inline constexpr Face rounded{"Comfortaa", true, "fonts-comfortaa"};
}  // namespace faces

// Stops artgen with a message naming the package when `face` is not the face
// fontconfig finds for its family, or when it has no glyph for some character
// of `text`. Call from an area builder (before any drawing starts).
void requireGlyphs(const Face& face, const std::string& text);

struct Lettering {
    Face face = faces::latin;
    double size = 24;  // pixels
    Color fill = pal::white;
    Color edge = pal::outline;    // outline colour
    double edgeWidth = 0;         // outline thickness outside the glyphs; 0 = none
    double lineHeight = 0;        // 0 = 1.35 x size
    int align = 0;                // 0 left, 1 centre, 2 right
    double maxWidth = 0;          // lines wider than this are squeezed to fit; 0 = never
    Color shadow = {0, 0, 0, 0};  // drop shadow below right; alpha 0 = none
    double shadowOffset = 0;
};

// Splits on '\n' and '#', the game's line break.
std::vector<std::string> splitLines(const std::string& text);
// Width of one line at the lettering's size, before squeezing.
double lineWidth(const Lettering& l, const std::string& line);
// Makes the lettering smaller when `line` would be wider than `limit`;
// returns the line's width at the size it ends with.
double shrinkToFit(Lettering& l, const std::string& line, double limit);
// Draws `text` line by line; `y` is the vertical centre of the first line.
void drawLettering(cairo_t* cr, const Lettering& l, double x, double y, const std::string& text);

// A display line whose characters each sit at their own small tilt and lift,
// for logos: `cx`, `cy` the centre; `wobble` the tilt in radians; the fill is
// a top-to-bottom gradient from `fill` to `fill2`.
void drawBouncyLine(cairo_t* cr, const Lettering& l, Color fill2, double cx, double cy,
                    const std::string& line, double wobble, double spacing = 0);
double bouncyLineWidth(const Lettering& l, const std::string& line, double spacing = 0);

}  // namespace artgen
