// What the player must see on a play screen stands in view and clear of the
// buttons: in a dump of the bath hall, the sauna or a rest room, every shown
// room thing (bought pictures, guests and residents, their wish and sweat
// bubbles) lies wholly on the screen and overlaps neither the top bar (menu
// button and counters), the sauna's help button nor a go-to button. Moving
// guests that walk or float in from outside the screen may stand past its
// edges, never under a button. A shown hint balloon covers no room thing
// either (those passing through excepted). Used by the soak play, the screen walks and
// the full-room check.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace purlo::layout {

using nlohmann::json;

inline const std::set<std::string>& playScreens() {
    static const std::set<std::string> s = {"rm_bath00", "rm_sauna", "rm_restRoom", "rm_restRoom2",
                                            "rm_restRoom3"};
    return s;
}

// The bar, the go-to column and the sauna's help button.
inline bool isButtonBand(const std::string& kind) {
    static const std::set<std::string> bar = {"obj_guiMenuBtn", "obj_guiMoney", "obj_guiGoldMoney",
                                              "obj_guiReputation", "obj_saunaHelpBtn"};
    const bool gotoButton = kind.rfind("obj_goto", 0) == 0 && kind.size() > 3 &&
                            kind.compare(kind.size() - 3, 3, "Btn") == 0;
    return bar.count(kind) || gotoButton;
}

// Bubbles are drawn over the buttons' layer, so depth alone does not rule them in.
inline bool isBubble(const std::string& kind) {
    return kind == "obj_steamEffect" || kind == "obj_saunaItemEffect" || kind == "obj_sweatEffect";
}

// Things that come in from outside the screen and go out again.
inline bool entersFromOutside(const std::string& kind) {
    static const std::set<std::string> movers = {"obj_tubeAnimal", "obj_walkingShowerAnimals",
                                                 "obj_backWalkingShowerAnimal",
                                                 "obj_walkingAnimals", "obj_cleaner"};
    return movers.count(kind) || kind.rfind("obj_saunaWalkAnimal", 0) == 0;
}

// Not room things: the room's own pictures, the trays at the bottom, the
// water rings and grill glows under their owners.
inline bool isBackdropOrTray(const std::string& kind) {
    static const std::set<std::string> kinds = {
        "obj_bath",           "obj_bathFront",      "obj_itemBlock",
        "obj_itemRightArrow", "obj_saunaItemBlock", "obj_saunaItemRightArrow",
        "obj_waveEffect",     "obj_waveBigEffect",  "obj_saunaBakedEffet",
        "obj_saunaRoom",      "obj_restRoomBg",     "obj_roomBackdrop",
        "obj_bgChanger",      "obj_saunaDoor"};
    return kinds.count(kind) != 0;
}

// Depth of the buttons' layer: what stands in front of it (popups, the menu,
// toasts, flying rewards, a dragged item) is not covered by it.
constexpr double kButtonLayer = -1050;
constexpr double kScreenW = 576, kScreenH = 1024;

struct Box {
    double l, t, r, b;
    bool overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

inline Box boxOf(const json& e) {
    const json& b = e["bbox"];
    return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

inline bool shown(const json& e) {
    if (!e.value("visible", false) || !e.contains("bbox")) return false;
    if (e.value("sprite", "") == "spr_void") return false;
    const json& f = e["fields"];
    return !(f.contains("empty") && f["empty"] == 1) && !(f.contains("hidden") && f["hidden"] == 1);
}

// Whether a shown entity is a room thing the player must see.
inline bool mustBeSeen(const json& e) {
    const std::string kind = e.value("kind", "");
    if (!shown(e) || isButtonBand(kind) || isBackdropOrTray(kind)) return false;
    if (isBubble(kind)) return true;
    return e["depth"].get<double>() > kButtonLayer;
}

inline std::string describe(const json& e) {
    std::ostringstream s;
    const json& b = e["bbox"];
    s << e.value("kind", "") << " [" << b[0].get<double>() << " " << b[1].get<double>() << " "
      << b[2].get<double>() << " " << b[3].get<double>() << "]";
    const json& f = e["fields"];
    for (const char* k : {"facilID", "bathPosID", "seatIndex"})
        if (f.contains(k)) s << " " << k << " " << f[k].dump();
    return s.str();
}

// One line per room thing under a button or off the screen; none when the
// dump is not of a play screen. Hidden buttons (under a popup or the main
// menu) cover nothing.
inline std::vector<std::string> faults(const json& dump) {
    std::vector<std::string> out;
    if (!dump.is_object() || !playScreens().count(dump.value("screen", ""))) return out;
    std::vector<std::pair<std::string, Box>> buttons;
    std::vector<std::pair<std::string, Box>> balloons;
    for (const json& e : dump["entities"]) {
        if (!shown(e)) continue;
        if (isButtonBand(e.value("kind", "")))
            buttons.push_back({e["kind"].get<std::string>(), boxOf(e)});
        if (e.value("sprite", "") == "spr_hintBalloon")
            balloons.push_back({e["kind"].get<std::string>(), boxOf(e)});
    }
    for (const json& e : dump["entities"]) {
        if (!mustBeSeen(e)) continue;
        const Box b = boxOf(e);
        const std::string kind = e.value("kind", "");
        const std::string where = dump.value("screen", "") + ": " + describe(e);
        if (!entersFromOutside(kind) && (b.l < 0 || b.t < 0 || b.r > kScreenW || b.b > kScreenH))
            out.push_back(where + " is not wholly on the screen");
        for (const auto& [button, bb] : buttons)
            if (b.overlaps(bb)) out.push_back(where + " lies under " + button);
        if (!entersFromOutside(kind))
            for (const auto& [balloon, bb] : balloons)
                if (b.overlaps(bb)) out.push_back(where + " lies under " + balloon);
    }
    return out;
}

}  // namespace purlo::layout
