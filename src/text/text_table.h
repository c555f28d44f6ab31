// One text table read from Language.json: per entry its "id" (slot 0) and its
// text in each of the eleven languages (slots 1-11, numbered as `langCode`).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace purlo {

constexpr int kLangSlots = 12;  // "id" + eleven languages

// Member names of an entry, by slot (0 = "id", then `langCode` 1-11).
inline constexpr std::array<const char*, kLangSlots> kLangMembers = {
    "id",    "korean",  "english", "japan", "chinese",   "es_us",
    "pt_br", "russian", "viet",    "malay", "indonesia", "taiwan"};

struct TextTable {
    std::vector<std::array<std::string, kLangSlots>> entries;

    std::size_t size() const { return entries.size(); }
    // Text of entry `n` in language slot `lang`; empty when either is out of range.
    const std::string& text(long long n, int lang) const {
        static const std::string kEmpty;
        if (n < 0 || static_cast<std::size_t>(n) >= entries.size() || lang < 0 ||
            lang >= kLangSlots)
            return kEmpty;
        return entries[static_cast<std::size_t>(n)][static_cast<std::size_t>(lang)];
    }
};

}  // namespace purlo
