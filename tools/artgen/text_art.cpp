/*
 * Measures and paints text with cairo, either as whole lines or glyph by glyph with a playful
 * tilt. Measuring and painting both go through selectFace, so the widths used for alignment match
 * what is drawn. Text too wide for its limit is handled in two ways: shrinkToFit reduces the font
 * size beforehand, while the drawing functions squeeze glyphs horizontally. requireGlyphs is the
 * check to run on a text before drawing, as it ends the process when the font or a character is
 * missing.
 */
#include "text_art.h"

#include <cairo-ft.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace artgen {
namespace {

void selectFace(cairo_t* cr, const Face& face, double size) {
    cairo_select_font_face(cr, face.family, CAIRO_FONT_SLANT_NORMAL,
                           face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    // With hinting of shapes and metrics off, advances grow in proportion to the size, which
    // shrinkToFit relies on.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// The characters of a UTF-8 text, each as its own byte string.
std::vector<std::string> chars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 0xC3 starts two bytes, 0xE2 three and
        // 0xF0 four. A stray continuation byte counts as one, so the loop still advances.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes left.
        n = std::min(n, s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

[[noreturn]] void fontFailure(const Face& face, const std::string& why) {
    std::fprintf(stderr,
                 "artgen: error: font \"%s\"%s %s; install the Debian package %s (make deps)\n",
                 face.family, face.bold ? " Bold" : "", why.c_str(), face.package);
    std::exit(1);
}

// The distance from the middle of a line down to its baseline, 18 for size 50, so callers can
// place text by its vertical middle.
double baselineOffset(double size) {
    return size * 0.36;
}

}  // namespace

void requireGlyphs(const Face& face, const std::string& text) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    selectFace(cr, face, 32);
    cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
    if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) fontFailure(face, "cannot be opened");
    std::string found;
    // Font lookup quietly substitutes another family for a missing one, so opening without error
    // proves little. The family name of the face really loaded is compared instead; a font that is
    // not FreeType leaves the name empty and fails too.
    if (cairo_scaled_font_get_type(sf) == CAIRO_FONT_TYPE_FT) {
        FT_Face ft = cairo_ft_scaled_font_lock_face(sf);
        if (ft && ft->family_name) found = ft->family_name;
        cairo_ft_scaled_font_unlock_face(sf);
    }
    if (strcasecmp(found.c_str(), face.family) != 0)
        fontFailure(face, "is missing (fontconfig offers \"" + found + "\" instead)");
    for (const auto& ch : chars(text)) {
        // Spaces need no visible glyph, and the newline and # are line breaks that splitLines
        // removes.
        if (ch == " " || ch == "\n" || ch == "#") continue;
        cairo_glyph_t* glyphs = nullptr;
        int n = 0;
        cairo_status_t st = cairo_scaled_font_text_to_glyphs(sf, 0, 0, ch.c_str(), -1, &glyphs, &n,
                                                             nullptr, nullptr, nullptr);
        bool ok = st == CAIRO_STATUS_SUCCESS && n > 0;
        // Index 0 is the font's missing-glyph box, so a conversion that succeeds can still mean
        // the character is absent.
        for (int i = 0; ok && i < n; ++i) ok = glyphs[i].index != 0;
        cairo_glyph_free(glyphs);
        if (!ok) fontFailure(face, "has no glyph for '" + ch + "'");
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

std::vector<std::string> splitLines(const std::string& text) {
    // Starting with one line keeps back() valid and makes an empty text one empty line. "A##B"
    // gives three lines, the middle one empty.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n' || c == '#')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

double lineWidth(const Lettering& l, const std::string& line) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    selectFace(cr, l.face, l.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, line.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // The advance includes side bearings and trailing spaces, unlike the inked width, so widths of
    // separate pieces can be added up.
    return e.x_advance;
}

namespace {

// Sets the pen for glyph outlines `width` wide outside the glyphs.
void edgePen(cairo_t* cr, Color c, double width) {
    setColor(cr, c);
    // A stroke is centred on the contour, so half of it falls inside the glyph, where the later
    // fill covers it. A width of 3 outside needs a pen of 6.
    cairo_set_line_width(cr, width * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// One line's glyphs with their baseline starting at (x, y): outlined in
// `edge` when the lettering has an outline, then filled with `fill`.
void paintGlyphs(cairo_t* cr, const Lettering& l, const std::string& line, double x, double y,
                 Color edge, Color fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, line.c_str());
    if (l.edgeWidth > 0) {
        edgePen(cr, edge, l.edgeWidth);
        // The path must survive the stroke because the fill uses it again.
        cairo_stroke_preserve(cr);
    }
    fillFlat(cr, fill);
}

}  // namespace

double shrinkToFit(Lettering& l, const std::string& line, double limit) {
    const double w = lineWidth(l, line);
    if (w <= limit) return w;
    // Size 40 with a width of 200 and a limit of 150 becomes size 30. Only the size changes; the
    // outline width and any explicit line height stay.
    l.size *= limit / w;
    return limit;
}

void drawLettering(cairo_t* cr, const Lettering& l, double x, double y, const std::string& text) {
    cairo_save(cr);
    selectFace(cr, l.face, l.size);
    double lh = l.lineHeight > 0 ? l.lineHeight : l.size * 1.35;
    auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An empty line draws nothing but still takes up its height, since the baseline is worked
        // out from the index.
        if (line.empty()) continue;
        cairo_text_extents_t e;
        cairo_text_extents(cr, line.c_str(), &e);
        double w = e.x_advance;
        double squeeze = (l.maxWidth > 0 && w > l.maxWidth) ? l.maxWidth / w : 1.0;
        double shown = w * squeeze;
        // Alignment uses the squeezed width, because the scaling below happens about the left
        // edge. 1 centres on x, 2 ends at x, and other values start there.
        double left = l.align == 1 ? x - shown / 2 : l.align == 2 ? x - shown : x;
        double base = y + lh * double(i) + baselineOffset(l.size);
        cairo_save(cr);
        cairo_translate(cr, left, base);
        cairo_scale(cr, squeeze, 1);
        if (l.shadow.a > 0)
            paintGlyphs(cr, l, line, l.shadowOffset, l.shadowOffset, l.shadow, l.shadow);
        paintGlyphs(cr, l, line, 0, 0, l.edge, l.fill);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

double bouncyLineWidth(const Lettering& l, const std::string& line, double spacing) {
    double w = 0;
    auto cs = chars(line);
    for (const auto& c : cs) w += lineWidth(l, c) + spacing;
    // Spacing goes between characters only, so the last one is taken off: three of 20 with spacing
    // 2 make 64. Without characters the result is 0, not minus the spacing.
    return cs.empty() ? 0 : w - spacing;
}

void drawBouncyLine(cairo_t* cr, const Lettering& l, Color fill2, double cx, double cy,
                    const std::string& line, double wobble, double spacing) {
    auto cs = chars(line);
    double total = bouncyLineWidth(l, line, spacing);
    double squeeze = (l.maxWidth > 0 && total > l.maxWidth) ? l.maxWidth / total : 1.0;
    cairo_save(cr);
    selectFace(cr, l.face, l.size);
    cairo_translate(cr, cx - total * squeeze / 2, cy);
    cairo_scale(cr, squeeze, 1);
    // Three passes so no glyph's outline covers its neighbour's fill: shadow,
    // outline, fill.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 0 && l.shadow.a <= 0) continue;
        double x = 0;
        for (size_t i = 0; i < cs.size(); ++i) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, cs[i].c_str(), &e);
            double adv = e.x_advance;
            if (cs[i] != " ") {
                // Even positions tilt anticlockwise and sit higher, odd ones the reverse, for a
                // positive wobble. Spaces count as positions too.
                double tilt = (i % 2 == 0 ? -1 : 1) * wobble;
                double lift = (i % 2 == 0 ? -1 : 1) * l.size * 0.035;
                cairo_save(cr);
                // The origin moves to the middle of the character's advance so that the rotation
                // turns it about its own centre; the path then starts half an advance to the left.
                cairo_translate(cr, x + adv / 2, lift);
                cairo_rotate(cr, tilt);
                if (pass == 0) cairo_translate(cr, l.shadowOffset, l.shadowOffset);
                cairo_new_path(cr);
                cairo_move_to(cr, -adv / 2, baselineOffset(l.size));
                cairo_text_path(cr, cs[i].c_str());
                if (pass == 0) {
                    edgePen(cr, l.shadow, l.edgeWidth);
                    cairo_stroke_preserve(cr);
                    cairo_fill(cr);
                } else if (pass == 1) {
                    edgePen(cr, l.edge, l.edgeWidth);
                    cairo_stroke(cr);
                } else {
                    double top = -l.size * 0.45, bottom = l.size * 0.45;
                    const Color upper = alpha(l.fill, 1);
                    // The upper half keeps the fill colour and the lower half blends into fill2.
                    // Full opacity hides the inner half of the outline from the previous pass.
                    fillVertical(cr, top, bottom, {{0, upper}, {0.5, upper}, {1, alpha(fill2, 1)}});
                }
                cairo_restore(cr);
            }
            // This must step exactly as bouncyLineWidth counts, or the line would no longer be
            // centred on cx.
            x += adv + spacing;
        }
    }
    cairo_restore(cr);
}

}  // namespace artgen
