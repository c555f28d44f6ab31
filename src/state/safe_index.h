// Safe reading of table rows by an index that came from the game state (and so
// possibly from a damaged or hand-edited save): a selection, a location, a
// level or a list entry. Saved values are kept as they were loaded; every
// reader goes through these helpers so that no value, however odd, makes the
// game read or write outside a table.
//
//   if (auto* bath = rowAt(gs().restRoomState, gs().selectedBath)) ...
//   int bg = rowIndexOr(gs().bgRoomState.size(), gs().selectedBgRoom, 0);
//   const auto& title = rowOr(gs().achievements, gs().achievementLevel - 1, 0);
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace purlo {

// True when `index` is a whole number naming a row of a table of `size` rows
// (NaN, infinities, fractions and negatives are not).
inline bool isRowIndex(std::size_t size, double index) {
    return std::isfinite(index) && index >= 0 && index == std::floor(index) &&
           index < static_cast<double>(size);
}

// `index` as an int when it names a row, else `fallback` (which the caller
// makes sure names a row, or is -1 for "none").
inline int rowIndexOr(std::size_t size, double index, int fallback) {
    return isRowIndex(size, index) ? static_cast<int>(index) : fallback;
}

// The row `index` names, or null.
template <typename Row>
Row* rowAt(std::vector<Row>& table, double index) {
    return isRowIndex(table.size(), index) ? &table[static_cast<std::size_t>(index)] : nullptr;
}
template <typename Row>
const Row* rowAt(const std::vector<Row>& table, double index) {
    return isRowIndex(table.size(), index) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

// The row `index` names, else row `fallback` (which must exist).
template <typename Row>
const Row& rowOr(const std::vector<Row>& table, double index, std::size_t fallback) {
    const Row* r = rowAt(table, index);
    return r ? *r : table.at(fallback);
}

// Entry `index` of a plain vector, or `def`.
template <typename T>
T entryOr(const std::vector<T>& v, double index, T def) {
    return isRowIndex(v.size(), index) ? v[static_cast<std::size_t>(index)] : def;
}

}  // namespace purlo
