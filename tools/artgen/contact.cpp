// Contact sheets: one PNG per area showing every picture (all frames, on a
// checkerboard, with its origin and hit box) under its name, for review.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "pipeline.h"

namespace artgen {

namespace {

constexpr int kSheetWidth = 1400;
constexpr int kPad = 14;
constexpr int kLabel = 30;
constexpr double kMaxCellW = 640, kMaxCellH = 360;

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.9);
    const double s = 8;
    // The lighter shade is already painted everywhere, so only the darker squares are added, every
    // second one and shifted by 8 on odd rows. Squares that overrun the right or lower side are
    // cut off by the clip.
    for (double yy = y; yy < y + h; yy += s)
        for (double xx = x + (static_cast<int>((yy - y) / s) % 2) * s; xx < x + w; xx += 2 * s)
            cairo_rectangle(cr, xx, yy, s, s);
    cairo_fill(cr);
    cairo_restore(cr);
}

// `img` is a plain pointer that copies of a cell share. It is released once, after the cell's
// frames are drawn, so no other copy may destroy it.
struct Cell {
    std::string label;
    cairo_surface_t* img = nullptr;
    int frames = 1, fw = 0, fh = 0;
    double xo = 0, yo = 0, scale = 1;
    Box bbox;
    double w = 0, h = 0;  // cell size
};

bool readManifestEntry(const std::string& out, const Picture& p, Cell& c, std::string& why) {
    std::string file = out + "/sprites/" + p.name + ".png";
    c.img = cairo_image_surface_create_from_png(file.c_str());
    // cairo reports a missing or broken file through the surface's status, not through a null
    // pointer, and the error surface is released like any other.
    if (cairo_surface_status(c.img) != CAIRO_STATUS_SUCCESS) {
        why = "cannot read " + file;
        cairo_surface_destroy(c.img);
        c.img = nullptr;
        return false;
    }
    c.frames = p.frames;
    // Frames lie side by side in the PNG, so its width is divided by the count, which must not be
    // zero. The origin is then converted from the picture's units to pixels: a frame 280 wide for
    // a picture of width 140 doubles an origin of 74 to 148.
    c.fw = cairo_image_surface_get_width(c.img) / p.frames;
    c.fh = cairo_image_surface_get_height(c.img);
    double sx = double(c.fw) / p.width, sy = double(c.fh) / p.height;
    c.xo = p.xorigin * sx;
    c.yo = p.yorigin * sy;
    return true;
}

}  // namespace

bool writeContactSheets(const std::vector<Area>& areas, const Options& opt) {
    std::error_code ec;
    std::filesystem::create_directories(opt.contactSheets, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s\n", opt.contactSheets.c_str());
        return false;
    }
    bool ok = true;
    for (const auto& area : areas) {
        if (area.pictures.empty() && area.sounds.empty()) continue;
        std::vector<Cell> cells;
        for (const auto& p : area.pictures) {
            Cell c;
            std::string why;
            if (!readManifestEntry(opt.out, p, c, why)) {
                std::fprintf(stderr, "artgen: contact sheet: %s\n", why.c_str());
                // A picture that cannot be read is left out but fails the run as a whole; the rest
                // of the sheet is still made.
                ok = false;
                continue;
            }
            double stripW = c.frames * c.fw + (c.frames - 1) * 6.0;
            // Strips are shrunk to fit, never enlarged. Six frames of 140 by 150 make 840 + 30 =
            // 870 pixels, so the scale is 640 / 870, about 0.74. The minimum width of 170 leaves
            // room for the label.
            c.scale = std::min({1.0, kMaxCellW / stripW, kMaxCellH / c.fh});
            c.w = std::max(stripW * c.scale, 170.0);
            c.h = c.fh * c.scale + kLabel;
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s  %dx%d x%d%s", p.name.c_str(), c.fw, c.fh, c.frames,
                          c.scale < 1 ? "  (scaled)" : "");
            c.label = buf;
            cells.push_back(c);
        }
        // Flow layout, row by row.
        double x = kPad, y = 50, rowH = 0;
        std::vector<Pt> at;
        for (const auto& c : cells) {
            // The second test keeps the first cell of a row in place even if it is too wide, so no
            // empty row is produced.
            if (x + c.w > kSheetWidth - kPad && x > kPad) {
                x = kPad;
                y += rowH + kPad;
                rowH = 0;
            }
            at.push_back({x, y});
            x += c.w + kPad;
            rowH = std::max(rowH, c.h);
        }
        // Positions are settled before anything is drawn, because the sheet's height has to be
        // known when its surface is created.
        double soundsY = y + rowH + kPad;
        int height = static_cast<int>(
            soundsY + (area.sounds.empty() ? 0 : 24 + 18 * area.sounds.size()) + kPad);
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.98, 0.96, 0.92);
        cairo_paint(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 22);
        setColor(cr, pal::outline);
        cairo_move_to(cr, kPad, 32);
        std::string title = "artgen area: " + area.name;
        cairo_show_text(cr, title.c_str());
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& c = cells[i];
            for (int f = 0; f < c.frames; ++f) {
                double fx = at[i].x + f * (c.fw + 6.0) * c.scale, fy = at[i].y;
                checker(cr, fx, fy, c.fw * c.scale, c.fh * c.scale);
                cairo_save(cr);
                cairo_translate(cr, fx, fy);
                cairo_scale(cr, c.scale, c.scale);
                cairo_rectangle(cr, 0, 0, c.fw, c.fh);
                cairo_clip(cr);
                // Shifting the strip left by f frames brings frame f under the clip; without the
                // clip its neighbours would show as well.
                cairo_set_source_surface(cr, c.img, -f * c.fw, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                // Origin marker.
                double ox = fx + c.xo * c.scale, oy = fy + c.yo * c.scale;
                // Drawn after the restore, so the cross keeps its size of 8 pixels however far the
                // picture was shrunk.
                cairo_set_source_rgba(cr, 0.9, 0.1, 0.2, 0.8);
                cairo_set_line_width(cr, 1);
                cairo_move_to(cr, ox - 4, oy);
                cairo_line_to(cr, ox + 4, oy);
                cairo_move_to(cr, ox, oy - 4);
                cairo_line_to(cr, ox, oy + 4);
                cairo_stroke(cr);
            }
            cairo_set_font_size(cr, 13);
            setColor(cr, pal::outline);
            cairo_move_to(cr, at[i].x, at[i].y + c.fh * c.scale + 18);
            cairo_show_text(cr, c.label.c_str());
            cairo_surface_destroy(c.img);
        }
        if (!area.sounds.empty()) {
            cairo_set_font_size(cr, 15);
            double sy = soundsY + 16;
            cairo_move_to(cr, kPad, sy);
            cairo_show_text(cr, "sounds:");
            for (const auto& s : area.sounds) {
                sy += 18;
                cairo_move_to(cr, kPad + 20, sy);
                std::string line = s.name + "  (sounds/" + s.name + ".wav)";
                cairo_show_text(cr, line.c_str());
            }
        }
        // The context goes first; `sheet` holds its own reference and is still valid for writing.
        cairo_destroy(cr);
        std::string file = opt.contactSheets + "/" + area.name + ".png";
        if (cairo_surface_write_to_png(sheet, file.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
            ok = false;
        }
        cairo_surface_destroy(sheet);
    }
    // The closing message appears only if every picture was read and every sheet written; one
    // failure makes the result false without stopping the remaining areas.
    if (ok && !opt.quiet)
        std::fprintf(stderr, "artgen: contact sheets in %s\n", opt.contactSheets.c_str());
    return ok;
}

}  // namespace artgen
