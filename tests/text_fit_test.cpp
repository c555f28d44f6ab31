// Every text of every screen fits, in all eleven languages. The headless game
// visits each registered screen (and the main menu and the options over the
// bath hall) and writes where each text lands (`texts FILE`); the checks:
// - no text that shows on the screen runs past its left or right edge;
// - no text is squeezed below a readability floor to fit its box;
// - the labels of the caution screen, the title, the main menu, the options,
//   the go-to buttons, the rooms' hints and the rate prompt, as a table, keep
//   above the floor on their own screens
//   (Malay and Indonesian go-to labels are drawn at half width by rule; their
//   floor counts from there; a go-to label may take two lines).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/runtime.h"
#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

// Shrinking a text below this share of its width (or height) makes it hard to read.
constexpr double kFloor = 0.6;
constexpr double kScreenW = 576, kScreenH = 1024, kEdgeSlack = 2;

struct Lang {
    const char* flag;    // --lang
    const char* member;  // column of Language.json
    double gotoRule;     // width rule of the go-to labels
};
const Lang kLangs[] = {
    {"ko-KR", "korean", 1},      {"en-US", "english", 1}, {"ja-JP", "japan", 1},
    {"zh-CN", "chinese", 1},     {"es-US", "es_us", 1},   {"pt-BR", "pt_br", 1},
    {"ru-RU", "russian", 1},     {"vi-VN", "viet", 1},    {"ms-MY", "malay", 0.5},
    {"id-ID", "indonesia", 0.5}, {"zh-TW", "taiwan", 1},
};

const json& languageFile() {
    static const json j = [] {
        std::ifstream in(std::string(PURLO_ASSET_SRC) + "/Language.json");
        return json::parse(in, nullptr, false);
    }();
    return j;
}

std::string text(int entry, const Lang& l) {
    std::string t = languageFile()["Language"][entry][l.member].get<std::string>();
    for (char& c : t)
        if (c == '#') c = '\n';
    return t;
}

// The labels checked by name: screen (as written below) and Language entry.
struct Label {
    const char* shot;
    int entry;
    bool gotoLabel = false;
};
const Label kLabels[] = {
    {"caution", 0},
    {"caution", 1},
    {"caution", 2},
    {"title", 4},
    {"menu", 9},
    {"menu", 10},
    {"menu", 11},
    {"menu", 14},
    {"menu", 15},
    {"options", 38},
    {"options", 39},
    {"rm_bath00", 6, true},
    {"rm_bath00", 111, true},
    {"rm_bath00", 92, true},
    {"rm_restRoom", 5, true},
    {"rm_restRoom2", 122, true},
    {"sauna_first_fire", 129},
    {"sauna_help", 103},
    {"sauna_help", 129},
    {"sauna_fire_out", 130},
    {"lounge2_empty", 131},
    {"rate_prompt", 110},
    {"rate_prompt", 107},
    {"rate_prompt", 108},
};

class TextFit : public ::testing::Test {
  protected:
    // Runs the walk in one language; returns the texts of each shot by name.
    std::map<std::string, json> walk(const Lang& l) {
        const fs::path dir = sc::freshTestDir(std::string("save-") + l.flag);
        std::ostringstream s;
        std::vector<std::string> shots;
        auto shot = [&](const std::string& name) {
            s << "texts " << (dir / (name + ".json")).string() << "\n";
            shots.push_back(name);
        };
        s << "seconds 2\n";
        shot("caution");
        s << "tap 288 515\nseconds 2\n";
        shot("title");
        s << "set firstGame 0\n";
        purlo::Runtime runtime;
        purlo::registerGame(runtime);
        for (const std::string& screen : runtime.screenNames()) {
            if (screen == "rm_start" || screen == "rm_caution" || screen == "rm_title") continue;
            s << "goto " << screen << "\nseconds 2\n";
            shot(screen);
        }
        s << "goto rm_bath00\nseconds 1\ntap 60 35\nframes 30\n";
        shot("menu");
        s << "tap 416 632\nframes 10\n";
        shot("options");
        // The hints: the sauna's stove before its first fire (and its help,
        // which says it too) and after a fire went out, and Lounge 2 newly
        // opened and empty.
        s << "back\nframes 2\nset saunaUnlock 1\ngoto rm_sauna\nseconds 1\n";
        shot("sauna_first_fire");
        s << "tap 40 128\nframes 3\n";
        shot("sauna_help");
        s << "tap 40 128\nframes 2\n";
        s << "set fireStartTime 1\nframes 2\n";
        shot("sauna_fire_out");
        s << "set restRoom2Unlock 1\ngoto rm_restRoom2\nseconds 1\n";
        shot("lounge2_empty");
        // The rate prompt, as the toast of level 3 leaves the bath hall.
        s << "set achievementLevel 2\n";
        for (int row = 0; row < 9; ++row) s << "set animalState " << row << " unlocked 1\n";
        s << "set animalState 0 visitCount 10\nset animalState 1 visitCount 10\n"
          << "goto rm_bath00\nseconds 14\n";
        shot("rate_prompt");
        const fs::path script = sc::writeScript(dir, "walk.script", s.str());
        EXPECT_EQ(sc::runHeadless(dir, script, std::string("--lang ") + l.flag,
                                  dir / (std::string("save-") + l.flag)),
                  0)
            << sc::readText(dir / "out.txt");
        std::map<std::string, json> out;
        for (const std::string& name : shots) out[name] = sc::readJson(dir / (name + ".json"));
        return out;
    }
};

bool onScreen(const json& t) {
    const json& b = t["box"];
    return b[2].get<double>() > 0 && b[0].get<double>() < kScreenW && b[3].get<double>() > 0 &&
           b[1].get<double>() < kScreenH;
}

TEST_F(TextFit, EveryTextOfEveryScreenFitsInEveryLanguage) {
    for (const Lang& l : kLangs) {
        std::set<std::string> gotoLabels;
        for (const Label& lb : kLabels)
            if (lb.gotoLabel) gotoLabels.insert(text(lb.entry, l));
        auto unbroken = [](std::string t) {
            std::replace(t.begin(), t.end(), '\n', ' ');
            return t;
        };
        const auto shots = walk(l);
        for (const auto& [name, texts] : shots) {
            ASSERT_TRUE(texts.is_array()) << l.flag << " " << name << ": no text boxes written";
            for (const json& t : texts) {
                if (!onScreen(t)) continue;  // scrolled out of a list, or a tray's other page
                const std::string what = std::string(l.flag) + " " + name + ": " + t.dump();
                const json& b = t["box"];
                EXPECT_GE(b[0].get<double>(), -kEdgeSlack) << what;
                EXPECT_LE(b[2].get<double>(), kScreenW + kEdgeSlack) << what;
                const double rule =
                    gotoLabels.count(unbroken(t["text"].get<std::string>())) ? l.gotoRule : 1;
                EXPECT_GE(t["xscale"].get<double>(), kFloor * rule) << what;
                EXPECT_GE(t["yscale"].get<double>(), kFloor) << what;
            }
        }
        // The table of labels: each is drawn on its screen, above the floor.
        for (const Label& lb : kLabels) {
            const std::string want = text(lb.entry, l);
            bool found = false;
            for (const json& t : shots.at(lb.shot)) {
                // A go-to label may take two lines, broken at a space.
                std::string shown = t["text"].get<std::string>();
                if (lb.gotoLabel) std::replace(shown.begin(), shown.end(), '\n', ' ');
                if (shown != want) continue;
                found = true;
                const double rule = lb.gotoLabel ? l.gotoRule : 1;
                EXPECT_GE(t["xscale"].get<double>() / rule, kFloor)
                    << l.flag << " " << lb.shot << " entry " << lb.entry << ": " << t.dump();
            }
            EXPECT_TRUE(found) << l.flag << " " << lb.shot << " does not show entry " << lb.entry
                               << " \"" << want << "\"";
        }
    }
}

}  // namespace
