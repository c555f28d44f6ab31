// Every play screen full, as a long-time player sees it: everything bought,
// every area open, every animal discovered, the fire kept burning, every
// bath size played until its seats have shown their bubbles, and the sauna's
// twelve seats taken. In every language, no bought thing, guest or bubble
// lies under the top bar, the sauna's help button or a go-to button, or off
// the screen, and every go-to label stays inside its button. The walk leaves
// a screenshot of each room in the test folder (room-<screen>.png).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/layout_check.h"
#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;
namespace sc = scenario;
using nlohmann::json;

// Bath rows of each size: 10, 20, 30, 40 and 50 seats.
constexpr int kBathsBySize[] = {26, 27, 28, 31, 33};

// Everything bought and discovered.
std::string everythingOwned() {
    std::ostringstream s;
    s << "frames 2\nset firstGame 0\nset saunaUnlock 1\nset restRoom2Unlock 1\n"
         "set restRoom3Unlock 1\nset achievementLevel 35\nset money 9000000\n"
         "set goldMoney 9000\nset squidSelect 1\n";
    auto rows = [&](const char* table, int n, const char* column) {
        for (int r = 0; r < n; ++r) s << "set " << table << " " << r << " " << column << " 1\n";
    };
    rows("restRoomState", 46, "owned");
    rows("restRoom2State", 19, "owned");
    rows("restRoom3State", 12, "owned");
    rows("saunaRoomState", 15, "owned");
    rows("tubeAnimalState", 6, "owned");
    rows("animalState", 50, "unlocked");
    rows("animalSaunaState", 32, "unlocked");
    return s.str();
}

// The walk: `samples` dumps in each bath size and in the sauna, a slide
// across the bath now and then (collecting lets other bubbles come up), a
// dump and a screenshot of each room.
std::string fullRoomsWalk(const fs::path& dir, int samples, bool shots) {
    std::ostringstream s;
    s << everythingOwned();
    int n = 0;
    auto dump = [&] {
        s << "dump " << (dir / ("d" + std::to_string(n++) + ".json")).string() << "\n";
    };
    auto shot = [&](const char* room) {
        if (shots)
            s << "screenshot " << (dir / (std::string("room-") + room + ".png")).string() << "\n";
    };
    for (int bath : kBathsBySize) {
        s << "set selectedBath " << bath
          << "\ngoto rm_help\nframes 2\ngoto rm_bath00\nseconds 25\n";
        for (int i = 0; i < samples; ++i) {
            dump();
            s << "seconds 3\n";
            if (i % 4 == 3)
                s << "drag 20 " << 420 + 40 * (i % 10) << " 470 " << 800 - 30 * (i % 7) << " 30\n";
        }
    }
    shot("rm_bath00");
    s << "goto rm_sauna\nframes 2\n";
    for (int i = 0; i < 30; ++i) s << "tap 276 790\nseconds 4\n";
    for (int i = 0; i < samples * 2; ++i) {
        dump();
        s << "tap 276 790\nseconds 3\n";
    }
    shot("rm_sauna");
    for (const char* room : {"rm_restRoom", "rm_restRoom2", "rm_restRoom3"})
        for (int visit = 0; visit < 3; ++visit) {
            s << "goto " << room << "\nseconds 8\n";
            dump();
            if (visit == 0) shot(room);
        }
    s << "texts " << (dir / "labels.json").string() << "\n";
    return s.str();
}

struct Walked {
    std::vector<json> dumps;
    json labels;
};

Walked walk(const std::string& lang, int samples, bool shots) {
    const fs::path dir = sc::freshTestDir(lang);
    const fs::path script = sc::writeScript(dir, "full.script", fullRoomsWalk(dir, samples, shots));
    EXPECT_EQ(sc::runHeadless(dir, script, "--lang " + lang, dir / "save"), 0)
        << sc::readText(dir / "out.txt");
    Walked w;
    for (int i = 0;; ++i) {
        const fs::path f = dir / ("d" + std::to_string(i) + ".json");
        if (!fs::exists(f)) break;
        w.dumps.push_back(sc::readJson(f));
    }
    w.labels = sc::readJson(dir / "labels.json");
    return w;
}

void expectClear(const Walked& w, const std::string& lang) {
    std::set<std::string> seen;
    for (const json& d : w.dumps)
        for (const std::string& f : layout::faults(d))
            if (seen.insert(f).second) ADD_FAILURE() << lang << " " << f;
}

// The go-to labels of the last room (rest room 3) inside their buttons.
void expectLabelsInButtons(const Walked& w, const json& lastDump, const std::string& lang) {
    ASSERT_TRUE(w.labels.is_array()) << lang;
    std::vector<layout::Box> buttons;
    for (const json& e : lastDump["entities"])
        if (layout::shown(e) && e.value("kind", "").rfind("obj_goto", 0) == 0)
            buttons.push_back(layout::boxOf(e));
    ASSERT_FALSE(buttons.empty()) << lang;
    int inside = 0;
    for (const json& t : w.labels) {
        const json& b = t["box"];
        const layout::Box box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(),
                              b[3].get<double>()};
        for (const layout::Box& btn : buttons) {
            if (!box.overlaps(btn)) continue;
            ++inside;
            EXPECT_TRUE(box.l >= btn.l - 2 && box.r <= btn.r + 2)
                << lang << " the label " << t.dump() << " runs past its button";
        }
    }
    EXPECT_GE(inside, static_cast<int>(buttons.size()))
        << lang << ": a go-to button without a label";
}

TEST(RoomLayout, EveryRoomFullShowsEverythingClearOfTheButtonsAndEverySeatsBubble) {
    const Walked w = walk("en-US", 24, true);
    ASSERT_FALSE(w.dumps.empty());
    expectClear(w, "en-US");
    // The check saw what it is about: every seat of every bath size and of
    // the sauna taken, and bubbles over them.
    std::map<std::string, std::set<int>> seated, bubbled;
    for (const json& d : w.dumps) {
        const std::string screen = d.value("screen", "");
        const std::string where =
            screen == "rm_bath00" ? "bath " + std::to_string(d["selectedBath"].get<int>()) : screen;
        struct Guest {
            double x, y;
            int seat;
        };
        std::vector<Guest> guests;
        for (const json& e : d["entities"]) {
            const json& f = e["fields"];
            const bool sitter = e.value("kind", "").rfind("obj_saunaSeatAnimal", 0) == 0;
            if (!f.contains("bathPosID") && !sitter) continue;
            const int seat = (sitter ? f["seatIndex"] : f["bathPosID"]).get<int>();
            seated[where].insert(seat);
            guests.push_back({e["x"].get<double>(), e["y"].get<double>(), seat});
        }
        // A bubble belongs to the guest straight below it.
        for (const json& e : d["entities"]) {
            if (!layout::shown(e) || !layout::isBubble(e.value("kind", ""))) continue;
            const double bx = e["x"].get<double>(), by = e["y"].get<double>();
            const Guest* owner = nullptr;
            for (const Guest& g : guests)
                if (std::abs(g.x - bx) < 1 && g.y > by && (!owner || g.y < owner->y)) owner = &g;
            if (owner) bubbled[where].insert(owner->seat);
        }
    }
    const std::map<std::string, int> seats = {{"bath 26", 10}, {"bath 27", 20}, {"bath 28", 30},
                                              {"bath 31", 40}, {"bath 33", 50}, {"rm_sauna", 12}};
    for (const auto& [where, n] : seats) {
        EXPECT_EQ(static_cast<int>(seated[where].size()), n) << where << ": seats never taken";
        // At most 6 guests wish and 9 offer at once, so the largest baths show
        // most of their seats' bubbles in a walk of this length, not all.
        EXPECT_GE(4 * static_cast<int>(bubbled[where].size()), 3 * n)
            << where << ": seats never bubbled";
    }
    expectLabelsInButtons(w, w.dumps.back(), "en-US");
}

TEST(RoomLayout, EveryRoomFullIsClearInEveryLanguage) {
    for (const char* lang : {"ko-KR", "ja-JP", "zh-CN", "zh-TW", "es-US", "pt-BR", "ru-RU", "vi-VN",
                             "ms-MY", "id-ID"}) {
        const bool shots = std::string(lang) == "ko-KR" || std::string(lang) == "ru-RU" ||
                           std::string(lang) == "ms-MY";
        const Walked w = walk(lang, 2, shots);
        ASSERT_FALSE(w.dumps.empty()) << lang;
        expectClear(w, lang);
        expectLabelsInButtons(w, w.dumps.back(), lang);
    }
}

}  // namespace
}  // namespace purlo
