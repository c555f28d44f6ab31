// Fuzzes the text readers of saves. The first byte chooses the reader for the
// rest: 0 the key-file reader and the key-file loader, 1 the list text reader,
// 2 the map text reader. A list or map that reads must write a text without
// zero bytes that reads back to the same values.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "platform/services.h"
#include "platform/value.h"

namespace {

using namespace purlo;

bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const double* d = std::get_if<double>(&a)) {
        double e = std::get<double>(b);
        return std::isfinite(*d) ? *d == e : e == 0;  // non-finite numbers are written as 0
    }
    return std::get<std::string>(a) == std::get<std::string>(b);
}

void checkList(const std::string& text) {
    auto list = listRead(text);
    if (!list) return;
    std::string written = listWrite(*list);
    fuzz::require(written.find('\0') == std::string::npos);
    auto back = listRead(written);
    fuzz::require(back && back->size() == list->size());
    for (std::size_t i = 0; i < list->size(); ++i) fuzz::require(sameValue((*list)[i], (*back)[i]));
}

void checkMap(const std::string& text) {
    auto map = mapRead(text);
    if (!map) return;
    std::string written = mapWrite(*map);
    fuzz::require(written.find('\0') == std::string::npos);
    auto back = mapRead(written);
    fuzz::require(back && back->size() == map->size());
    for (const auto& [k, v] : *map) {
        auto it = back->find(k);
        fuzz::require(it != back->end() && sameValue(v, it->second));
    }
}

void checkKeyFile(const std::string& text) {
    KeyFile file;
    if (!KeyFile::parseText(text, file)) return;
    fuzz::freshGame();
    loadSaveKeyFile(file);
    // Every number the loader stored is finite.
    const GameState& g = gs();
    for (double v : {g.money, g.goldMoney, g.reputation, g.masterStartSecond, g.selectedBath,
                     g.achievementLevel, g.albaStartTime, g.BGM, g.SFX, g.fireKeep,
                     g.selectedFireWork, g.selectedBgRoom})
        fuzz::require(std::isfinite(v));
    for (const auto& a : g.animalState) fuzz::require(std::isfinite(a.unlocked + a.level));
    for (const auto& b : g.bakeState) fuzz::require(std::isfinite(b.bakeItem + b.bakeStart));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            checkKeyFile(text);
            break;
        case 1:
            checkList(text);
            break;
        default:
            checkMap(text);
            break;
    }
    if (auto n = parseNumber(text)) fuzz::require(std::isfinite(*n));
    return 0;
}
