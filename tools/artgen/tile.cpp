/*
 * Composes one PNG contact sheet in memory: the grid size follows from the shot count and column
 * count, then each shot is loaded, scaled into its cell and captioned before the sheet is written
 * out. A shot that fails to load does not stop the run; only the final write decides the result.
 */
#include "tile.h"

#include <cairo.h>

#include <algorithm>

namespace artgen {

namespace {

constexpr double kShotW = 576, kShotH = 1024, kScale = 0.3;
constexpr double kGap = 14, kCaption = 26, kTitle = 40;

void text(cairo_t* cr, double x, double y, double size, const std::string& s) {
    cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the inked width on x, cancelling the left bearing; y is the baseline, not the
    // middle.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y);
    cairo_show_text(cr, s.c_str());
}

}  // namespace

bool writeScreenSheet(const std::string& out, const std::string& title,
                      const std::vector<TileInput>& shots, int columns, std::string& why) {
    columns = std::max(1, columns);
    // Rounds up so a partial last row gets space: 7 shots in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = static_cast<int>((shots.size() + columns - 1) / columns);
    const double cellW = kShotW * kScale, cellH = kShotH * kScale;
    const int w = static_cast<int>(kGap + columns * (cellW + kGap));
    const int h = static_cast<int>(kTitle + rows * (cellH + kCaption + kGap) + kGap);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.88);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.2);
    text(cr, w / 2.0, 28, 22, title);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const double x = kGap + static_cast<double>(i % columns) * (cellW + kGap);
        const double y = kTitle + static_cast<double>(i / columns) * (cellH + kCaption + kGap);
        cairo_surface_t* shot = cairo_image_surface_create_from_png(shots[i].png.c_str());
        // Cairo returns an error surface rather than null, so the status is what tells, and
        // destroying it below is valid either way.
        if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
            // Save and restore keep the 0.3 scale from reaching the caption and later cells.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, kScale, kScale);
            cairo_set_source_surface(cr, shot, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            cairo_rectangle(cr, x, y, cellW, cellH);
            cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
            cairo_fill(cr);
        }
        cairo_surface_destroy(shot);
        // The grey branch leaves its colour set, so the text colour is set again.
        cairo_set_source_rgb(cr, 0.2, 0.15, 0.2);
        text(cr, x + cellW / 2, y + cellH + 19, 15, shots[i].caption);
    }
    cairo_destroy(cr);
    const cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) {
        why = "cannot write '" + out + "'";
        return false;
    }
    return true;
}

}  // namespace artgen
