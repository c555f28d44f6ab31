// The names of every screen of the game, one constant each. The game state
// stores them (currentRoom) and the start-up goes through them; the table of
// screens (ui/screens.h) says what each screen is.
#pragma once

namespace purlo {

constexpr const char* kScreenStart = "rm_start";
constexpr const char* kScreenCaution = "rm_caution";
constexpr const char* kScreenTitle = "rm_title";
constexpr const char* kScreenHelp = "rm_help";
constexpr const char* kScreenBath = "rm_bath00";
constexpr const char* kScreenSauna = "rm_sauna";
constexpr const char* kScreenSaunaReady = "rm_saunaReady";
constexpr const char* kScreenRestRoom = "rm_restRoom";
constexpr const char* kScreenRestRoom2 = "rm_restRoom2";
constexpr const char* kScreenRestRoom2Ready = "rm_restRoom2Ready";
constexpr const char* kScreenRestRoom3 = "rm_restRoom3";
constexpr const char* kScreenRestRoom3Ready = "rm_restRoom3Ready";
constexpr const char* kScreenShop = "rm_shop";
constexpr const char* kScreenSaunaShop = "rm_saunaShop";
constexpr const char* kScreenRestUpgrade = "rm_restUpgrade";
constexpr const char* kScreenSaunaUpgrade = "rm_saunaUpgrade";
constexpr const char* kScreenBgUpgrade = "rm_bgUpgrade";
constexpr const char* kScreenClothUpgrade = "rm_clothUpgrade";
constexpr const char* kScreenRestUpgrade1 = "rm_restUpgrade1";
constexpr const char* kScreenRestUpgrade2 = "rm_restUpgrade2";
constexpr const char* kScreenRestUpgrade2Ready = "rm_restUpgrade2Ready";
constexpr const char* kScreenRestUpgrade3 = "rm_restUpgrade3";
constexpr const char* kScreenDogam = "rm_dogam";
constexpr const char* kScreenDogamSauna = "rm_dogamSauna";

}  // namespace purlo
