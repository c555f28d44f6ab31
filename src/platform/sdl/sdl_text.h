// Text layout (line breaks, wrapping) and a bounded cache of rendered text
// blocks. Blocks are rendered white once and tinted per draw, so outlined text
// (the same string in two colours, many times a frame) costs one lookup a copy.
// A block not used for a while of drawn frames is dropped, so texts that show
// once (every new amount of a counter) do not pile up to the cache's bound.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace purlo::sdl {

// Replaces malformed UTF-8 by U+FFFD, tabs by spaces, and drops other control
// characters except '\n'.
std::string sanitizeUtf8(const std::string& text);

// Ideographs, kana, fullwidth forms: scripts written without spaces, so a
// line may break between any two of them.
bool breaksBetween(char32_t c);

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;   // widest line
    int height = 0;  // (lines - 1) * step + font height
    int step = 0;    // distance between line tops
};

// Width in pixels of a UTF-8 string.
using MeasureFn = std::function<int(const std::string&)>;

// Lays out `text` (already sanitised): '\n' breaks lines; with wrapWidth > 0
// lines break at spaces and between characters of scripts without spaces, so
// that no line is wider than wrapWidth (a word wider than the width is split
// between characters). lineStep is the distance between line tops.
TextLayout layoutText(const MeasureFn& measure, const std::string& text, double wrapWidth,
                      int lineStep, int fontHeight);

// Wrap width and line separation as the layout uses them (-1 = none / font's).
double normaliseWrap(double wrapWidth);
double normaliseSep(double lineSep);

class TextCache {
  public:
    struct Block {
        TextLayout layout;
        SDL_Texture* texture = nullptr;  // white text; null until first drawn
        bool rendered = false;           // a texture was attempted
        std::size_t pixels = 0;
        // With kept pixels (software rendering): the white text, and copies
        // already in a colour (and, for narrowed or enlarged text, at the size
        // drawn), so drawing needs no per-pixel colour mixing or scaling.
        SDL_Surface* white = nullptr;
        struct Tinted {
            std::uint32_t colour;
            int w, h;
            SDL_Texture* texture;
        };
        std::vector<Tinted> tinted;
        // Outlined copies: the outline copies and the text composed into one
        // picture, `padX`, `padY` pixels left of and above the text.
        struct Outlined {
            std::uint32_t fill, outline;
            int w, h;
            std::size_t offsets;  // fingerprint of the whole-pixel offsets
            int padX, padY, width, height;
            SDL_Texture* texture;
        };
        std::vector<Outlined> outlined;
    };

    TextCache(SDL_Renderer* renderer, std::size_t maxEntries, std::size_t maxPixels);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The block for a text in a font; with `withTexture` its texture is
    // rendered when missing (it may stay null for an empty or oversized text).
    Block& get(const FontSpec& spec, TTF_Font* font, const std::string& text, double wrapWidth,
               double lineSep, HAlign halign, bool withTexture);
    // The block's text in colour `c`, stretched to w x h pixels (its own
    // width when w is 0, its own height when h is 0); kept pixels only, else null.
    SDL_Texture* tinted(Block& b, Color c, int w = 0, int h = 0);
    // The block's text at w x h pixels (as tinted()) in colour `fill` over
    // copies of it in colour `outline` at each offset, rounded to whole
    // pixels: one picture for the whole outlined text. Kept pixels only, else null.
    const Block::Outlined* outlined(Block& b, Color fill, Color outline,
                                    const std::vector<std::pair<double, double>>& offsets, int w,
                                    int h);
    // Keep each block's pixels, for tinted copies.
    void keepPixels(bool keep) { keepPixels_ = keep; }
    std::size_t size() const { return entries_.size(); }
    // The end of a drawn frame: drops blocks not used in the last kKeepFrames.
    void endFrame();
    static constexpr long long kKeepFrames = 120;
    std::size_t pixels() const { return pixels_; }
    void clear();

  private:
    struct Key {
        std::string family;
        int size = 0;
        bool bold = false;
        std::string text;
        double wrap = -1, sep = -1;
        HAlign halign = HAlign::Left;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        Block block;
        long long lastUse = 0;  // the frame it was last asked for
    };
    void drop();  // the least recently used entry

    void render(Block& b, TTF_Font* font, HAlign halign);
    void evict();
    static void release(Block& b);

    bool keepPixels_ = false;

    SDL_Renderer* renderer_;
    std::size_t maxEntries_, maxPixels_;
    std::size_t pixels_ = 0;
    long long frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace purlo::sdl
