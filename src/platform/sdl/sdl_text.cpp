/*
 * Breaks text into lines, renders it with SDL_ttf and keeps the pictures between frames, so text
 * that stays on screen is rendered once. TextCache::get() looks a block up; on a miss it cleans
 * the string with sanitizeUtf8() and measures it through layoutText(), and render() makes the
 * white picture when a texture is first wanted. tinted() and outlined() derive coloured pictures
 * from the kept white pixels. The entries run from most to least recently used, and their pixel
 * total is what evict() checks. endFrame() advances the frame count by which unused entries age.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace purlo::sdl {
namespace {

// Largest block rendered into one texture (pixels); larger texts are refused.
constexpr std::size_t kMaxBlockPixels = 4096u * 4096u;

// `off` and `len` count bytes in the source string, so a line chosen by character index can be cut
// out without encoding it again.
struct Cp {
    char32_t c;
    std::size_t off, len;
};

// Nothing is checked here, so `c` must be a valid code point. U+3042 takes the three-byte branch:
// 0xE0 | 3, 0x80 | 1 and 0x80 | 2 give E3 81 82.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at `i`; returns its length, or 0 when malformed.
std::size_t decode(const std::string& s, std::size_t i, char32_t& c) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    std::size_t len;
    char32_t min;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the end of Unicode. The bytes C1 81
    // decode to 0x41, below the two-byte minimum of 0x80, so they count as malformed. After a 0,
    // `c` may hold a leftover value that callers must replace.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

// The pieces lie end to end and cover the whole string, a malformed byte being a piece of its own;
// layoutText() relies on this when it cuts lines by offset.
std::vector<Cp> codePoints(const std::string& s) {
    std::vector<Cp> out;
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = 0;
        std::size_t len = decode(s, i, c);
        if (len == 0) len = 1, c = 0xFFFD;  // input is sanitised; be safe anyway
        out.push_back({c, i, len});
        i += len;
    }
    return out;
}

// Between two characters of scripts without spaces: closing punctuation and
// small kana do not start a line, opening brackets do not end one.
constexpr char32_t kNoStart[] = {
    U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』', U'】', U'〉',
    U'》', U'〕', U'ー', U'々', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ',
    U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'・', U'…',  U'～'};
constexpr char32_t kNoEnd[] = {U'（', U'「', U'『', U'【', U'〈', U'《', U'〔'};

bool in(const char32_t* first, const char32_t* last, char32_t c) {
    return std::find(first, last, c) != last;
}

// U+00A0 is not counted, so a no-break space keeps its neighbours on one line.
bool isSpace(char32_t c) {
    return c == U' ' || c == 0x3000;
}

// A break is allowed before cps[i] (0 < i < n).
bool canBreakBefore(const std::vector<Cp>& cps, std::size_t i) {
    // The break falls after the last space of a run, which leaves the spaces at the end of a line,
    // where layoutText() trims them. "ab  cd" can break only before index 4.
    const char32_t a = cps[i - 1].c, b = cps[i].c;
    if (isSpace(a)) return !isSpace(b);
    if (isSpace(b)) return false;
    // Both neighbours must allow it: a Latin letter next to an ideograph gives no break.
    if (!breaksBetween(a) || !breaksBetween(b)) return false;
    return !in(std::begin(kNoStart), std::end(kNoStart), b) &&
           !in(std::begin(kNoEnd), std::end(kNoEnd), a);
}

std::size_t hashMix(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

}  // namespace

// Hangul syllables are not among the ranges, so Korean text breaks at its spaces like Latin text.
bool breaksBetween(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x3100 && c <= 0x312F) ||  // bopomofo
           (c >= 0x31F0 && c <= 0x4DBF) ||  // katakana extension .. extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFF60) ||  // fullwidth forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  // fullwidth signs
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

// Each malformed byte becomes one U+FFFD, and decoding resumes at the next byte. Tabs turn into
// spaces and other control characters except the newline vanish, so "a\tb\r\n" comes out as "a
// b\n". Dropping NUL matters too, because the lines later go to SDL_ttf as C strings, which would
// end there.
std::string sanitizeUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        std::size_t len = decode(text, i, c);
        if (len == 0) {
            appendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        i += len;
        if (c == U'\t') c = U' ';
        if ((c < 0x20 && c != U'\n') || c == 0x7F) continue;
        appendUtf8(out, c);
    }
    return out;
}

// All widths that mean "no wrapping" become -1 so that they share one cache entry. A NaN left in
// the key would not even equal itself, and the text would be laid out again at each lookup.
double normaliseWrap(double wrapWidth) {
    return std::isfinite(wrapWidth) && wrapWidth > 0 ? wrapWidth : -1;
}

// Unlike a wrap width, 0 is a real value here and puts all lines on top of each other; -1 makes
// get() use the font's own line skip.
double normaliseSep(double lineSep) {
    return std::isfinite(lineSep) && lineSep >= 0 ? lineSep : -1;
}

// Splits at newlines first, then wraps each paragraph by itself. At least one line comes out, even
// for an empty string, and a newline at the end adds an empty last line. A `wrapWidth` of 0 or
// less turns wrapping off.
TextLayout layoutText(const MeasureFn& measure, const std::string& text, double wrapWidth,
                      int lineStep, int fontHeight) {
    TextLayout out;
    out.step = lineStep;
    const auto emit = [&](std::string line) {
        TextLine l{std::move(line), 0};
        l.width = l.text.empty() ? 0 : measure(l.text);
        out.width = std::max(out.width, l.width);
        out.lines.push_back(std::move(l));
    };

    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrapWidth <= 0) {
            // An unwrapped line keeps its trailing spaces, and they count in its width; wrapped
            // lines lose theirs.
            emit(para);
        } else {
            const std::vector<Cp> cps = codePoints(para);
            const std::size_t n = cps.size();
            const auto bytes = [&](std::size_t a, std::size_t b) {
                const std::size_t from = a < n ? cps[a].off : para.size();
                const std::size_t to = b < n ? cps[b].off : para.size();
                return para.substr(from, to - from);
            };
            // Line [s, e) without its trailing spaces.
            const auto trimmed = [&](std::size_t s, std::size_t e) {
                while (e > s && isSpace(cps[e - 1].c)) --e;
                return e;
            };
            const auto fits = [&](std::size_t s, std::size_t e) {
                return measure(bytes(s, e)) <= wrapWidth;
            };
            // Where a line may end, in order; widths grow with the end, so the
            // longest line that fits is found by bisection.
            std::vector<std::size_t> ends;
            // `ends` holds exclusive character indices in rising order and closes with n, so the
            // rest of the paragraph is a candidate like any other.
            for (std::size_t e = 1; e < n; ++e) {
                if (canBreakBefore(cps, e)) ends.push_back(e);
            }
            ends.push_back(n);
            std::size_t s = 0;
            if (n == 0) emit("");
            while (s < n) {
                // The first end beyond `s`. Spaces that open a paragraph form a candidate that
                // trims to nothing, so the loop below joins them to the first word; a paragraph of
                // spaces alone still gives one empty line.
                std::size_t lo = std::upper_bound(ends.begin(), ends.end(), s) - ends.begin();
                while (lo + 1 < ends.size() && trimmed(s, ends[lo]) == s) ++lo;  // no empty line
                std::size_t a = lo, b = ends.size();
                // Ends before `a` fit and ends from `b` on do not, so afterwards `a` is one past
                // the last end that fits, or still `lo` when none does.
                while (a < b) {
                    const std::size_t mid = (a + b) / 2;
                    if (fits(s, trimmed(s, ends[mid]))) {
                        a = mid + 1;
                    } else {
                        b = mid;
                    }
                }
                std::size_t end;
                if (a > lo) {
                    end = ends[a - 1];
                } else {
                    // The first word alone is too wide: split it between characters,
                    // at least one character a line.
                    std::size_t k = s + 1, hi = trimmed(s, ends[lo]);
                    while (k < hi) {
                        // Rounding up makes `k = mid` advance, or the loop would not finish once
                        // hi is k + 1. With ten characters of 10 pixels and a wrap width of 35,
                        // mid goes 6, 3, 4 and k ends at 3.
                        const std::size_t mid = (k + hi + 1) / 2;
                        if (fits(s, mid)) {
                            k = mid;
                        } else {
                            hi = mid - 1;
                        }
                    }
                    end = k;
                }
                emit(bytes(s, trimmed(s, end)));
                // `end` lies beyond `s` in both cases, which is what lets the loop finish. Spaces
                // at the break are skipped so the next line does not start with them.
                s = end;
                while (s < n && isSpace(cps[s].c)) ++s;
            }
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const int count = static_cast<int>(out.lines.size());
    // The last line takes the full font height rather than a step: three lines with a step of 20
    // and a font height of 18 are 58 high.
    out.height = (count - 1) * lineStep + fontHeight;
    return out;
}

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    h = hashMix(h, std::hash<std::string>()(k.family));
    h = hashMix(h, static_cast<std::size_t>(k.size) * 2 + (k.bold ? 1 : 0));
    h = hashMix(h, std::hash<double>()(k.wrap));
    h = hashMix(h, std::hash<double>()(k.sep));
    h = hashMix(h, static_cast<std::size_t>(k.halign));
    return h;
}

// At least one entry is allowed because evict() does not drop the front one, which get() is about
// to return.
TextCache::TextCache(SDL_Renderer* renderer, std::size_t maxEntries, std::size_t maxPixels)
    : renderer_(renderer),
      maxEntries_(std::max<std::size_t>(maxEntries, 1)),
      maxPixels_(maxPixels) {}

// The renderer must still exist here: SDL frees a renderer's textures along with it, and release()
// would then destroy them a second time.
TextCache::~TextCache() {
    clear();
}

// Leaves b.pixels as it is, because drop() still has to take that number off the total.
void TextCache::release(Block& b) {
    if (b.texture) SDL_DestroyTexture(b.texture);
    for (const Block::Tinted& t : b.tinted) SDL_DestroyTexture(t.texture);
    for (const Block::Outlined& o : b.outlined) SDL_DestroyTexture(o.texture);
    if (b.white) SDL_FreeSurface(b.white);
    b.texture = nullptr;
    b.white = nullptr;
    b.tinted.clear();
    b.outlined.clear();
}

namespace {

std::uint32_t rgb(Color c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// A's share over B's, as the blend of a copy onto what is below does it.
std::uint32_t over(std::uint32_t a, std::uint32_t b) {
    // The 127 rounds to nearest: two half-covered layers, over(128, 128), give 128 + 16383 / 255 =
    // 192. Full coverage in `a` gives 255, and zero leaves `b` unchanged.
    return a + (b * (255 - a) + 127) / 255;
}

// A copy of the white text at w x h pixels (the caller frees it), or null.
SDL_Surface* whiteAt(SDL_Surface* white, int w, int h) {
    // The stretch below needs two 32-bit surfaces of one format, and the callers read the pixels
    // as ARGB words; converting also leaves `white` itself untouched.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_ARGB8888, 0);
    if (copy && (w != copy->w || h != copy->h)) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect to{0, 0, w, h};
        if (sized && SDL_SoftStretchLinear(copy, nullptr, sized, &to) != 0) {
            SDL_FreeSurface(sized);
            sized = nullptr;
        }
        SDL_FreeSurface(copy);
        copy = sized;
    }
    return copy;
}

}  // namespace

// Returns the text in one colour at w x h pixels, made on first use and then found by colour and
// size. A size of 0 or less means the natural one. Null comes back when no white pixels are kept,
// a side exceeds 4096 or SDL fails. The block owns the texture, and a later call may destroy it to
// make room.
SDL_Texture* TextCache::tinted(Block& b, Color c, int w, int h) {
    if (!b.white) return nullptr;
    if (w <= 0) w = b.white->w;
    if (h <= 0) h = b.white->h;
    if (w > 4096 || h > 4096) return nullptr;
    const std::uint32_t key = rgb(c);
    for (const Block::Tinted& t : b.tinted)
        if (t.colour == key && t.w == w && t.h == h) return t.texture;
    SDL_Surface* copy = whiteAt(b.white, w, h);
    if (!copy) return nullptr;
    // Keep each pixel's coverage, set its colour.
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) +
                                                     y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) row[x] = (row[x] & 0xff000000u) | key;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A few colours a text: its fill and its outline, now and then a fade,
    // at one or two sizes.
    const std::size_t px = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // The oldest goes first, by when it was made and not by when it was last used. b.pixels and
    // pixels_ must change by the same amounts, since drop() subtracts the block's share from the
    // total; the min() keeps the unsigned counts from wrapping below zero.
    if (b.tinted.size() >= 4) {
        const Block::Tinted& old = b.tinted.front();
        const std::size_t oldPx = static_cast<std::size_t>(old.w) * static_cast<std::size_t>(old.h);
        b.pixels -= std::min(b.pixels, oldPx);
        pixels_ -= std::min(pixels_, oldPx);
        SDL_DestroyTexture(old.texture);
        b.tinted.erase(b.tinted.begin());
    }
    b.pixels += px;
    pixels_ += px;
    b.tinted.push_back({key, w, h, t});
    return t;
}

// Bakes the text and all its outline copies into one texture, so that drawing it takes a single
// copy. The pointer leads into b.outlined, and a later call that adds an entry may make it stale.
// Null means there is nothing to draw this way: no white pixels, no offsets, a size or offset out
// of range, or a failure in SDL.
const TextCache::Block::Outlined* TextCache::outlined(
    Block& b, Color fill, Color outline, const std::vector<std::pair<double, double>>& offsets,
    int w, int h) {
    if (!b.white || offsets.empty()) return nullptr;
    if (w <= 0) w = b.white->w;
    if (h <= 0) h = b.white->h;
    if (w > 4096 || h > 4096) return nullptr;
    std::vector<std::pair<int, int>> at;
    std::size_t print = offsets.size();
    int left = 0, right = 0, up = 0, down = 0;
    for (const auto& [dx, dy] : offsets) {
        const int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
        if (std::abs(ox) > 64 || std::abs(oy) > 64) return nullptr;  // not an outline
        at.emplace_back(ox, oy);
        // `print` stands for the rounded offsets in the lookup below. With offsets held to 64
        // either way, adding 4096 keeps both parts positive, and the factor 8192 gives each pair
        // its own number.
        print = hashMix(print, static_cast<std::size_t>(ox + 4096) * 8192 + (oy + 4096));
        left = std::max(left, -ox), right = std::max(right, ox);
        up = std::max(up, -oy), down = std::max(down, oy);
    }
    for (const Block::Outlined& o : b.outlined)
        if (o.fill == rgb(fill) && o.outline == rgb(outline) && o.w == w && o.h == h &&
            o.offsets == print)
            return &o;
    // The text's coverage at the size drawn.
    SDL_Surface* cover = whiteAt(b.white, w, h);
    if (!cover) return nullptr;
    // Outside the text the coverage is 0, so the final pass can ask for any pixel of the larger
    // picture.
    const auto alphaAt = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(cover->pixels) + y * cover->pitch);
        return row[x] >> 24;
    };
    // The picture grows only on the sides the offsets reach. A 50x20 text with the single offset
    // (3, 3) gives 53x23 with the text at (0, 0); offsets of 2 in all four directions give 54x24
    // with the text at (2, 2).
    const int W = w + left + right, H = h + up + down;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(cover);
        return nullptr;
    }
    // The outline's coverage: each copy over the ones before it.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(W) * H, 0);
    for (const auto& [ox, oy] : at) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = alphaAt(x, y);
                if (a == 0) continue;
                // The index stays inside the picture because left and up are at least -ox and -oy,
                // and right and down at least ox and oy.
                std::uint32_t& d = line[static_cast<std::size_t>(y + up + oy) * W + x + left + ox];
                d = over(a, d);
            }
    }
    // The text over the outline, in straight (not premultiplied) colour.
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     y * out->pitch);
        for (int x = 0; x < W; ++x) {
            const std::uint32_t f = alphaAt(x - left, y - up);
            const std::uint32_t under = line[static_cast<std::size_t>(y) * W + x];
            const std::uint32_t a = over(f, under);
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            // Weights out of 255 * 255: the text's f * 255, the outline's under * (255 - f).
            const std::uint32_t wf = f * 255, wo = under * (255 - f), total = wf + wo;
            const auto mix = [&](std::uint32_t cf, std::uint32_t co) {
                return (cf * wf + co * wo + total / 2) / total;
            };
            row[x] = (a << 24) | (mix(fill.r, outline.r) << 16) | (mix(fill.g, outline.g) << 8) |
                     mix(fill.b, outline.b);
        }
    }
    SDL_FreeSurface(cover);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A style or two a text, now and then another colour: a few at most.
    const std::size_t px = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    if (b.outlined.size() >= 4) {
        const Block::Outlined& old = b.outlined.front();
        const std::size_t oldPx =
            static_cast<std::size_t>(old.width) * static_cast<std::size_t>(old.height);
        b.pixels -= std::min(b.pixels, oldPx);
        pixels_ -= std::min(pixels_, oldPx);
        SDL_DestroyTexture(old.texture);
        b.outlined.erase(b.outlined.begin());
    }
    b.pixels += px;
    pixels_ += px;
    // `left` and `up` tell where the text's own corner lies in the picture, so that it can be
    // placed as if it had no outline.
    b.outlined.push_back({rgb(fill), rgb(outline), w, h, print, left, up, W, H, t});
    return &b.outlined.back();
}

void TextCache::clear() {
    for (Entry& e : entries_) release(e.block);
    entries_.clear();
    index_.clear();
    pixels_ = 0;
}

// Finds or lays out a text and moves it to the front of the list. `font` must be the open font of
// `spec`, since only the spec enters the key. Without `withTexture` a text is merely measured, and
// a later call that wants the texture renders the same entry. The reference holds until the entry
// is dropped, which a later get() or endFrame() may do.
TextCache::Block& TextCache::get(const FontSpec& spec, TTF_Font* font, const std::string& text,
                                 double wrapWidth, double lineSep, HAlign halign,
                                 bool withTexture) {
    // The alignment is part of the key because render() bakes each line's position into the
    // picture.
    Key key{spec.family,           spec.pixelSize, spec.bold, text, normaliseWrap(wrapWidth),
            normaliseSep(lineSep), halign};
    auto it = index_.find(key);
    if (it != index_.end()) {
        // splice() moves the node without copying it, so the iterator kept in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        entries_.front().lastUse = frame_;
    } else {
        Entry entry{key, {}, frame_};
        const std::string clean = sanitizeUtf8(text);
        const int fontHeight = TTF_FontHeight(font);
        const int step =
            key.sep >= 0 ? static_cast<int>(std::lround(key.sep)) : TTF_FontLineSkip(font);
        // A string that SDL_ttf cannot measure counts as 0 wide.
        const MeasureFn measure = [font](const std::string& s) {
            int w = 0, h = 0;
            return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
        };
        entry.block.layout = layoutText(measure, clean, key.wrap, step, fontHeight);
        entries_.push_front(std::move(entry));
        index_.emplace(std::move(key), entries_.begin());
        // The new entry is at the front, and evict() spares that one, so front() below is still
        // this text.
        evict();
    }
    Block& b = entries_.front().block;
    if (withTexture && !b.rendered) {
        render(b, font, halign);
        evict();
    }
    return entries_.front().block;
}

void TextCache::render(Block& b, TTF_Font* font, HAlign halign) {
    // Set before anything can fail, so that a text which is empty, too large or refused by SDL is
    // not tried again on each call; its texture simply stays null.
    b.rendered = true;
    const TextLayout& L = b.layout;
    if (L.width <= 0 || L.height <= 0) return;
    const std::size_t px = static_cast<std::size_t>(L.width) * static_cast<std::size_t>(L.height);
    if (px > kMaxBlockPixels) {
        std::fprintf(stderr, "purlo: a text of %dx%d pixels is too large to draw\n", L.width,
                     L.height);
        return;
    }
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, L.width, L.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return;
    // Transparent white: blending white glyphs onto it keeps their edges white.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < L.lines.size(); ++i) {
        const TextLine& line = L.lines[i];
        if (line.text.empty()) continue;
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        int x = 0;
        if (halign == HAlign::Center) x = (L.width - line.width) / 2;
        if (halign == HAlign::Right) x = L.width - line.width;
        // Lines sit a step apart whatever their glyphs' height, and the blit clips what reaches
        // past the block.
        SDL_Rect dst{x, static_cast<int>(i) * L.step, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, block, &dst);
        SDL_FreeSurface(s);
    }
    b.texture = SDL_CreateTextureFromSurface(renderer_, block);
    // The block takes over the surface as the source for tinted() and outlined(), and release()
    // frees it. Its memory is not counted in b.pixels.
    if (keepPixels_ && b.texture) {
        b.white = block;
    } else {
        SDL_FreeSurface(block);
    }
    if (b.texture) {
        SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
        b.pixels = px;
        pixels_ += px;
    }
}

// The index entry has to go before pop_back(), because the key it is erased by lives in the list's
// last entry.
void TextCache::drop() {
    Entry& last = entries_.back();
    release(last.block);
    pixels_ -= last.block.pixels;
    index_.erase(last.key);
    entries_.pop_back();
}

// One entry stays even if it alone exceeds the pixel limit. Pictures added by tinted() and
// outlined() raise the total without a check, so they count at the next get() that adds or renders
// a text.
void TextCache::evict() {
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || pixels_ > maxPixels_)) drop();
}

// Each hit stamps an entry and moves it to the front, so stamps never rise towards the back and
// the loop can stop at the first entry that is recent enough.
void TextCache::endFrame() {
    ++frame_;
    // Most recently used first: the stale ones are at the back.
    while (!entries_.empty() && frame_ - entries_.back().lastUse > kKeepFrames) drop();
}

}  // namespace purlo::sdl
