// Fonts by family and pixel size, found through fontconfig and opened with
// SDL_ttf once per (file, face, size). A family that is not installed is
// reported once on stderr, naming its Debian package, and replaced by the
// closest installed font so text still shows.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/services.h"

namespace purlo::sdl {

struct FontFile {
    std::string path;
    int index = 0;          // face inside a collection (.ttc)
    bool familyOk = false;  // the matched family is the one asked for
    bool boldFace = false;  // the file's face is bold already
    std::string matchedFamily;
};

// Asks fontconfig for the best file for a family; false when it finds none.
bool matchFontFile(const std::string& family, bool bold, FontFile& out);

class FontLibrary {
  public:
    static FontLibrary& instance();
    // The opened font for a FontSpec (or a fallback); null only when no font at all
    // can be opened. Never throws; problems are reported once per family.
    TTF_Font* font(const FontSpec& spec);
    // A plain small font for labels of stand-in pictures.
    TTF_Font* labelFont();
    // Closes every font (before TTF_Quit).
    void closeAll();
    // Starts finding the files of these fonts on another thread (fontconfig's
    // start-up is slow), while the window opens; font() waits for it.
    void prefetch(const std::map<std::string, FontSpec>& fonts);

  private:
    // matchFontFile, answered from the prefetched matches when it can be.
    bool match(const std::string& family, bool bold, FontFile& out);
    void awaitPrefetch();
    std::thread prefetch_;
    std::map<std::pair<std::string, bool>, std::pair<bool, FontFile>> matches_;

    TTF_Font* open(const FontFile& file, int size, bool synthBold);
    void reportOnce(const std::string& key, const std::string& message);

    using SpecKey = std::tuple<std::string, int, bool>;
    using FileKey = std::tuple<std::string, int, int, bool>;
    std::map<SpecKey, TTF_Font*> bySpec_;
    std::map<FileKey, TTF_Font*> byFile_;
    std::set<std::string> reported_;
};

}  // namespace purlo::sdl
