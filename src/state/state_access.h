// Scripted access to the game state: `dump` writes every field by its name and
// every catalogue table as an array of row objects keyed by column name; `set`
// changes one field (`set money 500`) or one table cell
// (`set animalState 3 unlocked 1`).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace purlo {

// Adds every field, text table and catalogue table to `out`. A text table
// dumps as the array of its texts in the language of the run.
void dumpGameState(nlohmann::json& out);

// `args` is FIELD VALUE or TABLE ROW COLUMN VALUE (a leading "set" is skipped).
// Numbers take a decimal; date-time fields also YYYY-MM-DDTHH:MM:SS; texts
// take the rest of the line; lists, stacks, queues and maps take JSON
// (`[3, 4]`, `{"coupon": 2}`). Text tables take ROW and a language member
// ("english") or "id" as COLUMN. Returns false with a message naming the
// problem; nothing changes then.
bool setGameState(const std::vector<std::string>& args, std::string& error);

// Names of every field and table that dump writes (for tests and messages).
std::vector<std::string> gameStateFieldNames();
std::vector<std::string> catalogueTableNames();

}  // namespace purlo
