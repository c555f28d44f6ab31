// The rate-this-game dialog obj_ratePrompt: a yes/no question in a popup over
// the whole screen, its answers in the player's language. Yes opens the store's address (nothing
// when it is empty); no or the back key closes it. While it is open nothing else takes the pointer
// or the back key, and it stays over any screen the game goes to.
#pragma once

#include <string>

namespace purlo {

class Entity;
class Runtime;

constexpr const char* kRatePromptKind = "obj_ratePrompt";
constexpr const char* kRatePopupPicture = "spr_ratePopup";  // origin top-left
constexpr const char* kRatePopupYesPicture = "spr_ratePopupYes";
constexpr const char* kRatePopupNoPicture = "spr_ratePopupNo";

// Opens the dialog with `question` ("#" breaks a line) in `font`; an empty
// question asks whether the player enjoys the game (by the runtime's title).
Entity* askToRate(const std::string& storeUrl, const std::string& question, const std::string& yes,
                  const std::string& no, const std::string& font);

void registerRatePrompt(Runtime& rt);

}  // namespace purlo
