// Names and places of the pictures the list screens draw (shops, books and
// the upgrade screens), one place for each. They are drawn by the art tool's
// "shop" area (and the bath animals' locked frame by its "animals" area).
#pragma once

namespace purlo::art {

// The header behind the top bar and the screen's title, over the list.
constexpr const char* kListHeader = "spr_listHeader";
constexpr double kListTitleY = 115;

// Row cards: shop frames 0 item, 1 offer; book frames 0 known, 1 not found.
constexpr const char* kShopBlock = "spr_shopBlock";
constexpr const char* kDogamBlock = "spr_dogamBlock";
// Row buttons: frames 0 normal, 1 dimmed or locked, 2 pressed.
constexpr const char* kShopOK = "spr_shopOK";
constexpr const char* kLuckyBoxOK = "spr_luckyBoxOK";
// Header buttons: frames 0 normal, 1 pressed.
constexpr const char* kListArrowLeft = "spr_listArrowLeft";
constexpr const char* kListArrowRight = "spr_listArrowRight";
constexpr const char* kShopCancel = "spr_shopCancel";

// Offers.
constexpr const char* kShopSet1 = "spr_shopSet1";
constexpr const char* kShopSet10 = "spr_shopSet10";
constexpr const char* kSaunaShopSet1 = "spr_saunaShopSet1";
constexpr const char* kSaunaShopSet10 = "spr_saunaShopSet10";
constexpr const char* kShopLuckyBox = "spr_shopLuckyBox";
constexpr const char* kLuckyPopup = "spr_luckyPopup";
// The common OK button (drawn with the top bar's art).
constexpr const char* kPopupOK = "spr_btnOK";

// The regular-guest badges of the books: the prefix and a language's code
// ("ko", "en", "ja", "zh").
constexpr const char* kBookRegularBadge = "spr_dogamRegular_";
constexpr const char* kBookNotYetBadge = "spr_dogamNotYet_";

// The bath animals' pictures show their locked look in this frame.
constexpr int kLockedAnimalFrame = 2;
// The sauna portraits show theirs in this one.
constexpr int kLockedPortraitFrame = 1;

// The upgrade screens (the art tool's "upgrade", "facility_icons",
// "backgrounds" and "outfits" areas). Row card 576 x 222, origin at its top
// left; buttons 176 x 72 centred, frames 0 normal, 1 dimmed, 2 pressed (the
// in-use button: 0 and 1 in use, 2 pressed); arrows 72 x 72, frames 0 normal,
// 1 pressed; the notice panel 500 x 420, centred.
constexpr const char* kUpgradeBlock = "spr_upgradeBlock";
constexpr const char* kUpgradeOK = "spr_upgradeOK";
constexpr const char* kUpgradeInUse = "spr_upgradeInUse";
constexpr const char* kUpgradeArrowLeft = "spr_upgradeArrowLeft";
constexpr const char* kUpgradeArrowRight = "spr_upgradeArrowRight";
constexpr const char* kUpgradeNotice = "spr_upgradeNotice";
// The bought stamps: the prefix and a language group's code ("ko", "en",
// "ja", "zh", "es", "ru", "vi", "ms").
constexpr const char* kBoughtStamp = "spr_boughtStamp_";
// Icon strips, one frame per table row: centred 120 x 120 frames, but the
// backgrounds' 112 x 112 frames have their origin at the top left.
constexpr const char* kFacilIcons = "spr_facilIcon";
constexpr const char* kFacil2Icons = "spr_facil2Icon";
constexpr const char* kFacil3Icons = "spr_facil3Icon";
constexpr const char* kSaunaFacilIcons = "spr_saunaFacilIcon";
constexpr const char* kBgIcons = "spr_bgRoomIcon";
constexpr const char* kClothIcons = "spr_clothIcon";

}  // namespace purlo::art
