// Texts of the game: reading Language.json into the eleven text tables of the
// game state and choosing the language of the run.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "state/game_state.h"
#include "text/text_table.h"

namespace purlo {

// Members of Language.json and the tables they fill, in reading order.
struct LangMember {
    const char* member;
    TextTable GameState::*table;
};
extern const std::array<LangMember, 11> kLangTables;

// Language codes (`langCode`).
enum LangCode : int {
    kKorean = 1,
    kEnglish = 2,
    kJapanese = 3,
    kChinese = 4,
    kSpanishUS = 5,
    kPortugueseBR = 6,
    kRussian = 7,
    kVietnamese = 8,
    kMalay = 9,
    kIndonesian = 10,
    kTaiwanese = 11,
};

// `langCode` for a device language ("es") and region ("US"); English for any
// language the game has no texts for.
int chooseLangCode(const std::string& language, const std::string& region);

// Fills `table` from the array stored under `member` of the parsed file. A
// missing member or a value that is not an array gives an empty table; an entry
// that is not an object, a missing text or a non-text value gives empty texts.
// A numeric "id" is kept as its decimal text.
void scr_langInput(const std::string& member, TextTable& table, const nlohmann::json& file);

// Reads the file at `path` line by line, joins the lines without separator and
// fills the eleven tables of the game state. On a missing or unreadable file or
// bad JSON, returns false with a message that names the file (and, for bad
// JSON, the line and column of the error) and leaves the tables untouched.
bool loadLanguageFile(const std::string& path, std::string& error);

// Reads dataDir()/Language.json and chooses `langCode` from the device locale
// of the current runtime. Returns false with a message when the file cannot be
// used; `langCode` is left unchanged then.
bool scr_langInit(std::string& error);

}  // namespace purlo
