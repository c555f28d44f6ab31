// Font files in the browser build: the page ships the desktop's fonts, cut to
// the game's characters, with a table naming the family of each
// (fonts/fonts.json, written by web/subset_fonts.py). A family not in it gets
// the table's "sans-serif" file, reported as a different family, as
// fontconfig's nearest match would be.
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/sdl/sdl_fonts.h"
#include "platform/web/web_backend.h"

namespace purlo::sdl {
namespace {

struct Shipped {
    std::string family, file;
    bool bold = false;
};

const std::vector<Shipped>& shipped() {
    static const std::vector<Shipped> table = [] {
        std::vector<Shipped> out;
        const std::string dir = std::string(web::kDataRoot) + "/fonts/";
        std::ifstream in(dir + "fonts.json");
        const auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_array()) {
            std::fprintf(stderr, "purlo: %sfonts.json is missing or damaged\n", dir.c_str());
            return out;
        }
        for (const auto& row : j) {
            if (!row.is_object() || !row.value("family", nlohmann::json()).is_string() ||
                !row.value("file", nlohmann::json()).is_string())
                continue;
            out.push_back({row["family"].get<std::string>(), dir + row["file"].get<std::string>(),
                           row.value("bold", false)});
        }
        return out;
    }();
    return table;
}

const Shipped* find(const std::string& family, bool bold) {
    const Shipped* sameFamily = nullptr;
    for (const Shipped& s : shipped()) {
        if (s.family != family) continue;
        if (s.bold == bold) return &s;
        sameFamily = &s;
    }
    return sameFamily;
}

}  // namespace

bool matchFontFile(const std::string& family, bool bold, FontFile& out) {
    const Shipped* s = find(family, bold);
    const bool familyOk = s != nullptr;
    if (!s) s = find("sans-serif", bold);
    if (!s) return false;
    out.path = s->file;
    out.index = 0;
    out.boldFace = s->bold;
    out.familyOk = familyOk;
    out.matchedFamily = s->family;
    return true;
}

}  // namespace purlo::sdl
