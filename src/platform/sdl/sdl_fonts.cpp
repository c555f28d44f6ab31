/*
 * Turns a font's family, size and weight into an opened SDL_ttf font through two caches. A request
 * is looked up by its spec first; on a miss the family is matched to a file, and the file is
 * opened or taken from the cache of opened files. Matches may be filled in by a background thread,
 * so code that touches them joins it first. The file cache owns the fonts, and pointers handed out
 * die with closeAll.
 */
#include "platform/sdl/sdl_fonts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace purlo::sdl {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr int kLabelSize = 11;

}  // namespace

void FontLibrary::prefetch(const std::map<std::string, FontSpec>& fonts) {
    // Assigning to a std::thread that is still joinable ends the process, so an earlier prefetch
    // is joined before a new one starts; the join also makes matches_ readable here.
    awaitPrefetch();
    std::vector<std::pair<std::string, bool>> wanted;
    for (const auto& [name, spec] : fonts)
        if (!matches_.count({spec.family, spec.bold})) wanted.emplace_back(spec.family, spec.bold);
    if (wanted.empty()) return;
    // The list is captured by value because the thread can outlive this call.
    const auto find = [this, wanted] {
        for (const auto& [family, bold] : wanted) {
            FontFile file;
            const bool found = matchFontFile(family, bold, file);
            matches_[{family, bold}] = {found, file};
        }
    };
#ifdef __EMSCRIPTEN__
    find();  // the shipped fonts' table answers at once
#else
    // The thread writes matches_ alone until it is joined.
    prefetch_ = std::thread(find);
#endif
}

void FontLibrary::awaitPrefetch() {
    if (prefetch_.joinable()) prefetch_.join();
}

bool FontLibrary::match(const std::string& family, bool bold, FontFile& out) {
    awaitPrefetch();
    auto it = matches_.find({family, bold});
    if (it == matches_.end()) {
        FontFile file;
        const bool found = matchFontFile(family, bold, file);
        it = matches_.emplace(std::make_pair(family, bold), std::make_pair(found, file)).first;
    }
    out = it->second.second;
    return it->second.first;
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary lib;
    return lib;
}

void FontLibrary::reportOnce(const std::string& key, const std::string& message) {
    if (reported_.insert(key).second) std::fprintf(stderr, "purlo: %s\n", message.c_str());
}

TTF_Font* FontLibrary::open(const FontFile& file, int size, bool synthBold) {
    // The bold style is set on the TTF_Font itself, so a synthesised bold needs its own entry;
    // sharing one would embolden regular text of the same file and size.
    const FileKey key{file.path, file.index, size, synthBold};
    auto it = byFile_.find(key);
    if (it != byFile_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        f = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    }
    if (!f) {
        reportOnce("open:" + file.path,
                   "cannot open font file " + file.path + ": " + std::string(TTF_GetError()));
        return nullptr;  // not cached: a later init may succeed
    }
    if (synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    byFile_[key] = f;
    return f;
}

TTF_Font* FontLibrary::font(const FontSpec& spec) {
    int size = spec.pixelSize;
    if (size < kMinSize || size > kMaxSize) {
        const int clamped = std::clamp(size, kMinSize, kMaxSize);
        reportOnce("size:" + spec.family + std::to_string(size),
                   "font \"" + spec.family + "\": pixel size " + std::to_string(size) +
                       " is out of range; using " + std::to_string(clamped));
        size = clamped;
    }
    // The key holds the clamped size: requests for 600 and 512 both end up at the 512 entry.
    const SpecKey key{spec.family, size, spec.bold};
    auto it = bySpec_.find(key);
    if (it != bySpec_.end()) return it->second;

    FontFile file;
    TTF_Font* f = nullptr;
    if (match(spec.family, spec.bold, file)) {
        if (!file.familyOk) {
            const std::string pkg = spec.package.empty() ? "the Debian package that provides it"
                                                         : "the Debian package " + spec.package;
            reportOnce("family:" + spec.family,
                       "font family \"" + spec.family + "\" is not installed (install " + pkg +
                           "); using \"" + file.matchedFamily + "\" instead");
        }
        // Bold is synthesised only when the matched face lacks it; otherwise the strokes would be
        // thickened twice.
        f = open(file, size, spec.bold && !file.boldFace);
    } else {
        reportOnce("family:" + spec.family,
                   "fontconfig finds no font at all for family \"" + spec.family + "\"");
    }
    // Reached when nothing matched or the matched file would not open; the generic family gets one
    // more try.
    if (!f && spec.family != "sans-serif" && match("sans-serif", spec.bold, file)) {
        f = open(file, size, spec.bold && !file.boldFace);
    }
    if (!f) {
        reportOnce("none:" + spec.family,
                   "no usable font for family \"" + spec.family + "\"; its texts are not drawn");
        return nullptr;  // not cached, so installing fonts later still helps
    }
    bySpec_[key] = f;
    return f;
}

TTF_Font* FontLibrary::labelFont() {
    return font(FontSpec{"Noto Sans", kLabelSize, false, "fonts-noto-core"});
}

void FontLibrary::closeAll() {
    awaitPrefetch();
    // Several specs can point to one font, so closing goes through byFile_, which holds each font
    // once; going through bySpec_ could close it twice.
    for (auto& [key, f] : byFile_) TTF_CloseFont(f);
    byFile_.clear();
    bySpec_.clear();
}

}  // namespace purlo::sdl
