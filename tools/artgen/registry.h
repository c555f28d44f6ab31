// The tables of pictures and sounds that artgen draws, grouped into areas.
// An area is one source file: a builder function that fills an Area, registered
// with ARTGEN_AREA. Adding an area means adding such a file; nothing else changes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

// A hit box in frame pixels; right and bottom are exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One picture: a horizontal strip of `frames` frames of width x height pixels.
struct Picture {
    std::string name;  // spr_...
    int frames = 1;
    int width = 0, height = 0;
    double xorigin = 0, yorigin = 0;
    // Hit box; when absent, the box around every pixel of any frame that is not
    // almost transparent.
    std::optional<Box> bbox;
    // Draws frame `frame`; the context's origin is the frame's top-left corner
    // and drawing is clipped to the frame.
    std::function<void(cairo_t*, int frame)> draw;
    // Everything the drawing reads besides the area's source files (a data row,
    // say); it keys the cache, so a changed row redraws only its own picture.
    std::string params;
};

// A picture of `frames` frames of w x h pixels with its origin at the centre
// of the frame; the caller sets `draw` (and a hit box when it needs one).
inline Picture centredPicture(const char* name, int w, int h, int frames = 1) {
    Picture p;
    p.name = name;
    p.frames = frames;
    p.width = w;
    p.height = h;
    p.xorigin = w / 2.0;
    p.yorigin = h / 2.0;
    return p;
}

// Synthesised sound: 16-bit samples at 44100 Hz, interleaved when stereo.
struct Wave {
    int channels = 1;
    std::vector<std::int16_t> samples;
};

struct Sound {
    std::string name;  // snd_...
    std::function<Wave()> synth;
    std::string params;
};

struct Area {
    std::string name;
    // Source files whose contents key every picture and sound of the area.
    std::vector<std::string> sources;
    std::vector<Picture> pictures;
    std::vector<Sound> sounds;
};

using AreaBuilder = void (*)(Area&);

// How an area's own source file takes part in the cache key.
enum class OwnSource { Keyed, NotKeyed };

struct AreaRegistrar {
    // `file` is the registering source (__FILE__); `helpers` are further source
    // files of this folder (by file name) that the drawing depends on.
    AreaRegistrar(const char* name, const char* file, AreaBuilder build, OwnSource own,
                  std::vector<std::string> helpers);
};

// Every registered area, built, sorted by name. Shared framework sources
// (drawing helpers, palette) are added to each area's source list.
std::vector<Area> buildAreas();

}  // namespace artgen

// Registers an area whose pictures are keyed by its own source file and the
// listed helper files.
#define ARTGEN_AREA(name, builder, ...)                        \
    static const ::artgen::AreaRegistrar artgenArea_##builder( \
        name, __FILE__, builder, ::artgen::OwnSource::Keyed,   \
        std::vector<std::string>{__VA_ARGS__})
// The same, for an area whose table rows go into each picture's `params`
// instead: editing one row redraws only that row's pictures.
#define ARTGEN_AREA_ROWS(name, builder, ...)                    \
    static const ::artgen::AreaRegistrar artgenArea_##builder(  \
        name, __FILE__, builder, ::artgen::OwnSource::NotKeyed, \
        std::vector<std::string>{__VA_ARGS__})
