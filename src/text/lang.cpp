/*
 * Turns a JSON text file into the text tables of the game state and maps a device locale to a
 * language code. The file is read as lines, joined and parsed as a whole, and only then
 * distributed over the tables, so a failed load changes none of them. Line lengths are kept beside
 * the joined text to translate a parse error back to a place in the file. The start-up call loads
 * first and sets the language only after success.
 */
#include "text/lang.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/assets.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace purlo {

using nlohmann::json;

// Each row pairs a JSON member with a pointer to a GameState member, which lets one loop fill them
// all. A new table needs a row here and a larger array size in the header too.
const std::array<LangMember, 11> kLangTables = {{
    {"Language", &GameState::langData},
    {"facil_lang", &GameState::facil_langData},
    {"animal_lang", &GameState::animal_langData},
    {"sauna_animal_lang", &GameState::sauna_animal_langData},
    {"sauna_facil_lang", &GameState::sauna_facil_langData},
    {"background_lang", &GameState::background_langData},
    {"cloth_lang", &GameState::cloth_langData},
    {"repu_lang", &GameState::repu_langData},
    {"facil2_lang", &GameState::facil2_langData},
    {"facil3_lang", &GameState::facil3_langData},
    {"tube_lang", &GameState::tube_langData},
}};

namespace {

struct LangRule {
    // Must be lower case, and the region upper case, because chooseLangCode folds its input that
    // way before comparing.
    const char* language;
    const char* region;  // nullptr = any region
    int code;
};

// First match wins; a language with a region rule falls through to its
// any-region rule.
constexpr std::array<LangRule, 14> kLangRules = {{
    {"ko", nullptr, kKorean},
    {"en", nullptr, kEnglish},
    {"ja", nullptr, kJapanese},
    {"zh", "TW", kTaiwanese},
    {"zh", "HK", kTaiwanese},
    {"zh", nullptr, kChinese},
    {"es", "US", kSpanishUS},
    {"es", nullptr, kEnglish},
    {"pt", "BR", kPortugueseBR},
    {"pt", nullptr, kEnglish},
    {"ru", nullptr, kRussian},
    {"vi", nullptr, kVietnamese},
    {"ms", nullptr, kMalay},
    {"id", nullptr, kIndonesian},
}};

std::string lowered(std::string s) {
    // The cast to unsigned char matters: a negative char passed to tolower is undefined behaviour.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string uppered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string textOf(const json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

std::string idOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    // Integers pass through double, which is exact for whole numbers up to 2^53.
    if (v.is_number()) return numberText(v.get<double>());
    return {};
}

// Line and column (1-based) in the original file of a 1-based byte position in
// the joined text, given the length of every joined line.
void locate(const std::vector<std::size_t>& lineLengths, std::size_t byte, std::size_t& line,
            std::size_t& column) {
    // Makes the position 0-based; the test keeps a byte of 0 from wrapping round.
    std::size_t offset = byte > 0 ? byte - 1 : 0;
    line = 1;
    for (std::size_t i = 0; i + 1 < lineLengths.size() && offset >= lineLengths[i]; ++i) {
        offset -= lineLengths[i];
        ++line;
    }
    column = offset + 1;
}

// The parser's own explanation without its position, which counts in the
// joined text rather than in the file.
std::string parseReason(const char* what) {
    const std::string w = what;
    const std::size_t col = w.find("column ");
    const std::size_t colon = col == std::string::npos ? col : w.find(": ", col);
    return colon == std::string::npos ? w : w.substr(colon + 2);
}

}  // namespace

int chooseLangCode(const std::string& language, const std::string& region) {
    const std::string lang = lowered(language);
    const std::string reg = uppered(region);
    // "pt" with "PT" fails the BR rule and reaches the any-region one, giving kEnglish; "zh" with
    // "hk" gives kTaiwanese.
    for (const LangRule& r : kLangRules)
        if (lang == r.language && (r.region == nullptr || reg == r.region)) return r.code;
    return kEnglish;
}

void scr_langInput(const std::string& member, TextTable& table, const json& file) {
    // Clearing comes before the checks, so a reload never keeps texts of an earlier file.
    table.entries.clear();
    if (!file.is_object()) return;
    auto it = file.find(member);
    if (it == file.end() || !it->is_array()) return;
    // Sized up front so that entry i of the table stays entry i of the array, even where a bad
    // entry is skipped.
    table.entries.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        if (!entry.is_object()) continue;
        auto& slots = table.entries[i];
        for (int s = 0; s < kLangSlots; ++s) {
            auto m = entry.find(kLangMembers[s]);
            if (m == entry.end()) continue;
            // Slot 0 is the id and may be a number; the other slots accept strings only.
            slots[s] = s == 0 ? idOf(*m) : textOf(*m);
        }
    }
}

bool loadLanguageFile(const std::string& path, std::string& error) {
    auto lines = readTextLines(path);
    if (!lines) {
        error = "cannot read the text file " + path + " (missing or unreadable)";
        return false;
    }
    std::string joined;
    std::vector<std::size_t> lengths;
    lengths.reserve(lines->size());
    for (std::string& l : *lines) {
        // Drops the carriage return of CRLF files before the length is taken, so lengths and
        // joined text agree.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lengths.push_back(l.size());
        joined += l;
    }
    json file;
    try {
        file = json::parse(joined);
    } catch (const json::parse_error& e) {
        std::size_t line = 0, column = 0;
        locate(lengths, e.byte, line, column);
        error = "the text file " + path + " is not valid JSON: error at line " +
                std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
                std::to_string(e.byte) + " of the joined lines): " + parseReason(e.what());
        return false;
    }
    // Valid JSON such as an array or a bare number is turned away here, before any table is
    // cleared.
    if (!file.is_object()) {
        error = "the text file " + path + " does not hold a JSON object at its top level";
        return false;
    }
    GameState& g = gs();
    // A member absent from the file empties its table, yet the load still succeeds.
    for (const LangMember& m : kLangTables) scr_langInput(m.member, g.*(m.table), file);
    return true;
}

bool scr_langInit(std::string& error) {
    if (!loadLanguageFile(dataDir() + "/Language.json", error)) return false;
    gs().langCode = chooseLangCode(rt().locale.language, rt().locale.region);
    return true;
}

}  // namespace purlo
