// Finding a font family's file through fontconfig (the desktop's fonts).
#include <fontconfig/fontconfig.h>

#include <cctype>

#include "platform/sdl/sdl_fonts.h"

namespace purlo::sdl {
namespace {

// Family names compare without case and blanks ("Noto Sans CJK KR" ==
// "notosanscjkkr"), the way fontconfig itself compares them.
std::string familyKey(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        // The unsigned char matters: isspace and tolower are undefined for negative values, which
        // bytes of UTF-8 names become where char is signed.
        if (!std::isspace(c)) out += static_cast<char>(std::tolower(c));
    }
    return out;
}

}  // namespace

// Fontconfig answers with its closest font even for an unknown family, so true means only that
// some file was found; familyOk tells whether it is the one asked for. On false, out is left as it
// was.
bool matchFontFile(const std::string& family, bool bold, FontFile& out) {
    if (!FcInit()) return false;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return false;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects a pattern already completed by the configuration's rules and then by the
    // defaults, in this order.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;

    bool found = false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        found = true;
        out.path = reinterpret_cast<const char*>(file);
        int index = 0;
        out.index = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        out.boldFace = weight >= FC_WEIGHT_DEMIBOLD;
        out.familyOk = false;
        out.matchedFamily.clear();
        const std::string want = familyKey(family);
        FcChar8* fam = nullptr;
        // A font can list several family names, such as translations. One equal to the request is
        // enough; the first is kept for messages.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
            const std::string name = reinterpret_cast<const char*>(fam);
            if (i == 0) out.matchedFamily = name;
            if (familyKey(name) == want) out.familyOk = true;
        }
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace purlo::sdl
