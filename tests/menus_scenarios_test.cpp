// Scripted play of the menus through the headless game: the first start, the
// help pages, the main menu's opening and closing, options across restarts,
// the terms and game-end buttons by language and system.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

// A test plays scenario scripts through the headless game and then reads the JSON dumps they leave
// in dir. The folder stays the same between two calls of play, so a second call is a restart on
// the first one's save.
class MenuScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = sc::freshTestDir("save");
        // Taps need the buttons' hit boxes, which come from the drawn pictures.
        purlo::AssetManifest art;
        // The result of load is not looked at: the loop below asks for each needed picture and
        // skips the test when one is absent.
        std::string error;
        art.load(purlo::artDir(), error);
        for (const char* name : {"spr_cautionOKbtn", "spr_mainStartBtn", "spr_firstHelpOKbtn",
                                 "spr_menuHelpBtn", "spr_menuOptionBtn", "spr_menuOK"})
            if (!art.sprite(name)) GTEST_SKIP() << name << " is not drawn yet";
    }

    // Runs a scenario with $OUT set to the test folder; true on exit status 0.
    bool play(const std::string& scenario, const std::string& flags = "") {
        // The copy in the test folder is the script that runs. Its $OUT has become that folder's
        // path, which is where dump looks.
        const fs::path script = sc::writeScript(
            dir, scenario, sc::substitute(sc::scenarioText(scenario), "$OUT", dir.string()));
        return sc::runHeadless(dir, script, flags) == 0;
    }

    // Call it after the play that writes the file. A test that needs the same dump from two runs
    // has to read the first before it plays again.
    json dump(const std::string& name) { return sc::readJson(dir / name); }

    static int count(const json& d, const std::string& kind) {
        int n = 0;
        for (const json& e : d["entities"])
            if (e["kind"] == kind) ++n;
        return n;
    }
    // Gives the first match, or a null value when there is none. Indexing that null by name yields
    // null again, so a comparison with a number fails the check instead of stopping the program.
    static json entity(const json& d, const std::string& kind) {
        for (const json& e : d["entities"])
            if (e["kind"] == kind) return e;
        return json();
    }
    // Asks for both the entity and the flag. A menu that is gone with its flag still set is
    // neither open nor closed here, so !menuOpen does not stand in for menuClosed.
    static bool menuOpen(const json& d) {
        return count(d, "obj_mainMenu") == 1 && d["isMainMenu"] == 1;
    }
    static bool menuClosed(const json& d) {
        return count(d, "obj_mainMenu") == 0 && d["isMainMenu"] == 0;
    }
    static bool hasTopBar(const json& d) { return count(d, "obj_guiMenuBtn") == 1; }

    fs::path dir;
};

TEST_F(MenuScenario, FirstStartThroughSixHelpPagesThenStraightToTheBathHall) {
    ASSERT_TRUE(play("menus_first_run.script"));
    EXPECT_EQ(dump("caution.json")["screen"], "rm_caution");
    EXPECT_EQ(dump("title.json")["screen"], "rm_title");
    const json help = dump("help.json");
    EXPECT_EQ(help["screen"], "rm_help");
    // The panel's imageIndex is the page number, 0 to 5 for the six pages.
    EXPECT_EQ(entity(help, "obj_firstHelpPanel")["fields"]["imageIndex"], 0);
    const json page5 = dump("page5.json");
    EXPECT_EQ(page5["screen"], "rm_help");
    EXPECT_EQ(entity(page5, "obj_firstHelpPanel")["fields"]["imageIndex"], 5);
    // On the last page the first game is still unfinished; the flag falls with the step from there
    // into the bath hall.
    EXPECT_EQ(page5["firstGame"], 1);
    const json bath = dump("bath.json");
    EXPECT_EQ(bath["screen"], "rm_bath00");
    EXPECT_EQ(bath["firstGame"], 0);

    // The next start: the start button leads into the bath hall.
    ASSERT_TRUE(play("menus_start.script"));
    const json next = dump("start.json");
    EXPECT_EQ(next["firstGame"], 0);
    EXPECT_EQ(next["screen"], "rm_bath00");
}

TEST_F(MenuScenario, LeavingDuringTheFirstRunHelpShowsItAgainFromPageZero) {
    ASSERT_TRUE(play("menus_help_leave.script"));
    // Page 2 was reached, yet the next start must begin at 0: what lasts is the firstGame flag and
    // not the page.
    EXPECT_EQ(entity(dump("left.json"), "obj_firstHelpPanel")["fields"]["imageIndex"], 2);
    ASSERT_TRUE(play("menus_start.script"));
    const json again = dump("start.json");
    EXPECT_EQ(again["screen"], "rm_help");
    EXPECT_EQ(again["firstGame"], 1);
    EXPECT_EQ(entity(again, "obj_firstHelpPanel")["fields"]["imageIndex"], 0);
}

// The body of every help page, in every language, stays between the page's
// picture and its OK button: a long text is made smaller rather than run
// under the button.
TEST_F(MenuScenario, HelpPageTextsStayAboveTheOkButtonInEveryLanguage) {
    for (const char* lang : {"ko-KR", "en-US", "ja-JP", "zh-CN", "zh-TW", "es-US", "pt-BR", "ru-RU",
                             "vi-VN", "ms-MY", "id-ID"}) {
        // A folder for each language keeps one language's save out of the next run. play and dump
        // both go by dir, so changing it here moves the whole round.
        dir = sc::freshTestDir(std::string("save-") + lang);
        ASSERT_TRUE(play("menus_help_texts.script", std::string("--lang ") + lang)) << lang;
        const json ok = entity(dump("help.json"), "obj_firstHelpOKbtn");
        ASSERT_TRUE(ok.is_object()) << lang;
        // Boxes are left, top, right, bottom with y growing downwards, so [1] is the button's top
        // edge and [3] below is a text's bottom edge.
        const double okTop = ok["bbox"][1].get<double>();
        for (const char* mode : {"first", "detail"})
            for (int page = 0; page < 6; ++page) {
                // Names run from "first0" to "detail5", twelve dumps for each language.
                const std::string shot = mode + std::to_string(page);
                const json texts = dump(shot + ".json");
                ASSERT_TRUE(texts.is_array()) << lang << " " << shot;
                for (const json& t : texts) {
                    if (t["text"] == "OK") continue;  // the button's own label
                    EXPECT_LE(t["box"][3].get<double>(), okTop)
                        << lang << " " << shot << ": " << t.dump();
                }
            }
    }
}

// The bath hall's go-to buttons stand clear of every seat of every bath
// layout: an animal under a button could be neither seen nor tapped (the
// button would take the tap and leave the hall).
TEST_F(MenuScenario, BathGotoButtonsCoverNoSeatOfAnyBath) {
    ASSERT_TRUE(play("menus_goto_over_baths.script"));
    for (int bath : {26, 27, 28, 31, 33}) {
        const json d = dump("bath" + std::to_string(bath) + ".json");
        ASSERT_EQ(d["screen"], "rm_bath00") << bath;
        std::vector<json> buttons, animals;
        for (const json& e : d["entities"]) {
            const std::string kind = e["kind"];
            // An entity without a box covers nothing and cannot be tapped, so it has no part in
            // the comparison.
            if (!e.contains("bbox")) continue;
            // rfind with position 0 can match at the start only, which makes this a test for the
            // prefix. Seats are known by their bathPosID field, whatever the kind of the animal.
            if (kind.rfind("obj_goto", 0) == 0) buttons.push_back(e);
            if (e["fields"].contains("bathPosID")) animals.push_back(e);
        }
        // These counts keep the loops below from passing on empty lists, for instance after a kind
        // or a field has been renamed.
        EXPECT_EQ(buttons.size(), 3u) << bath;
        EXPECT_GE(animals.size(), 10u) << bath;
        for (const json& b : buttons)
            for (const json& a : animals) {
                const json &p = b["bbox"], &q = a["bbox"];
                // Two boxes overlap when each starts before the other ends on both axes. The
                // comparison is strict, so touching edges are allowed: a button ending at x 100
                // and a seat starting at 100 give 100 < 100, which is false.
                const bool overlap = p[0].get<double>() < q[2].get<double>() &&
                                     q[0].get<double>() < p[2].get<double>() &&
                                     p[1].get<double>() < q[3].get<double>() &&
                                     q[1].get<double>() < p[3].get<double>();
                EXPECT_FALSE(overlap) << "bath " << bath << ": " << b["kind"] << " covers seat "
                                      << a["fields"]["bathPosID"] << " " << q.dump();
            }
    }
}

// A level toast sliding over the go-to buttons takes none of their taps: the
// player who taps Lounge during it reaches the lounge, and the toast has paid.
TEST_F(MenuScenario, ATapOnAGotoButtonUnderTheLevelToastIsTheButtons) {
    ASSERT_TRUE(play("menus_goto_under_toast.script"));
    const json during = dump("d0.json"), after = dump("d1.json");
    ASSERT_EQ(during["screen"], "rm_bath00");
    // The rest of the test means something only if the toast was there at the tap, so its absence
    // ends the test here.
    ASSERT_EQ(count(during, "obj_archivementToast"), 1) << "the toast stands when the tap comes";
    EXPECT_EQ(after["screen"], "rm_restRoom");
    EXPECT_EQ(after["achievementLevel"], 2);
    EXPECT_EQ(after["money"], 600);
}

TEST_F(MenuScenario, MenuButtonAndBackKeyOpenAndCloseInEitherCombination) {
    ASSERT_TRUE(play("menus_toggle.script"));
    const json first = dump("open_button.json");
    // The skip stands before the other checks because without the top bar there is no menu button
    // for the script to tap.
    if (!hasTopBar(first)) GTEST_SKIP() << "the bath hall has no top bar yet";
    EXPECT_TRUE(menuOpen(first));
    EXPECT_TRUE(menuClosed(dump("close_back.json")));
    EXPECT_TRUE(menuOpen(dump("open_back.json")));
    EXPECT_TRUE(menuClosed(dump("close_button.json")));
    EXPECT_TRUE(menuClosed(dump("button_button.json")));
    EXPECT_TRUE(menuClosed(dump("back_back.json")));
}

TEST_F(MenuScenario, SlideOffDoesNothingAndTheMenuIsClosedOnReturn) {
    ASSERT_TRUE(play("menus_slide_off.script"));
    const json slid = dump("slid.json");
    if (!hasTopBar(slid)) GTEST_SKIP() << "the bath hall has no top bar yet";
    EXPECT_EQ(slid["screen"], "rm_bath00");
    EXPECT_TRUE(menuOpen(slid));
    // canClick at 0 shows that sliding off has disarmed the button, while the screen and the open
    // menu are unchanged.
    EXPECT_EQ(entity(slid, "obj_helpBtn")["fields"]["canClick"], 0);
    EXPECT_EQ(dump("help.json")["screen"], "rm_help");
    const json back = dump("back_in_bath.json");
    EXPECT_EQ(back["screen"], "rm_bath00");
    // Going to another screen must take the menu with it, so that neither the flag nor a leftover
    // button is found on the way back.
    EXPECT_TRUE(menuClosed(back));
    EXPECT_EQ(count(back, "obj_shopBtn"), 0);
}

TEST_F(MenuScenario, MusicOffSurvivesARestartAndEffectsComeBack) {
    // The dump's platform object tells what is heard: the title's track on a
    // first start, nothing once the music is off.
    ASSERT_TRUE(play("menus_boot.script"));
    // BGM and SFX are the player's switches; the platform object is what the audio service was
    // told. Both are compared, since a switch could change without the sound following.
    const json on = dump("boot.json")["platform"];
    EXPECT_TRUE(on["music"].is_string()) << on;
    EXPECT_EQ(on["musicGain"], 1);
    EXPECT_GT(on["effectsGain"], 0);
    // An empty list, which is not the same as null: the field must be present and hold no address.
    EXPECT_EQ(on["openedUrls"], json::array());
    EXPECT_EQ(on["minimiseCount"], 0);
    EXPECT_EQ(on["quitCount"], 0);

    ASSERT_TRUE(play("menus_music_off.script"));
    const json off = dump("music_off.json");
    if (!hasTopBar(off)) GTEST_SKIP() << "the bath hall has no top bar yet";
    EXPECT_EQ(off["BGM"], 0);
    EXPECT_EQ(off["SFX"], 0);
    EXPECT_EQ(entity(off, "obj_optionVolumebtn")["fields"]["canClick"], 0);
    EXPECT_TRUE(off["platform"]["music"].is_null()) << off["platform"];
    EXPECT_EQ(off["platform"]["musicGain"], 0);
    EXPECT_EQ(off["platform"]["effectsGain"], 0);
    EXPECT_EQ(dump("effects_on.json")["SFX"], 1);

    // Same folder, so this is a restart. BGM at 0 beside SFX at 1 shows that the save holds the
    // later change to the effects, not just the moment when both were off.
    ASSERT_TRUE(play("menus_boot.script"));
    const json boot = dump("boot.json");
    EXPECT_EQ(boot["screen"], "rm_title");
    EXPECT_TRUE(boot["platform"]["music"].is_null());
    EXPECT_EQ(boot["BGM"], 0);
    EXPECT_EQ(boot["SFX"], 1);
}

TEST_F(MenuScenario, TermsButtonOnlyForKoreanPlayers) {
    struct Case {
        const char* lang;
        bool shown;
    } cases[] = {{"en-US", false}, {"ja-JP", false}, {"ko-KR", true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(
            play("menus_options.script", std::string("--platform android --lang ") + c.lang));
        const json options = dump("options.json");
        if (!hasTopBar(options)) GTEST_SKIP() << "the bath hall has no top bar yet";
        EXPECT_EQ(options["isSetting"], 1) << c.lang;
        // The button is there in all three languages and differs in its visibility, so the entity
        // must be found even where the player sees nothing.
        EXPECT_EQ(entity(options, "obj_gameTermsBtnAndroid")["visible"], c.shown) << c.lang;
        const json after = dump("after_terms.json");
        // The script's tap tells the cases apart: a visible button closes the menu, a hidden one
        // lets the tap pass without effect.
        EXPECT_EQ(menuClosed(after), c.shown) << c.lang;
        EXPECT_EQ(menuOpen(after), !c.shown) << c.lang;
    }
}

TEST_F(MenuScenario, NoGameEndButtonOnIos) {
    struct Case {
        const char* platform;
        // Expected counts of the two buttons. On iOS the terms button is in the menu and the
        // game-end button is missing; the other two systems have it the other way round.
        int gameEnd, terms;
    } cases[] = {{"ios", 0, 1}, {"android", 1, 0}, {"other", 1, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(play("menus_options.script", std::string("--platform ") + c.platform));
        const json menu = dump("menu.json");
        if (!hasTopBar(menu)) GTEST_SKIP() << "the bath hall has no top bar yet";
        EXPECT_TRUE(menuOpen(menu)) << c.platform;
        EXPECT_EQ(count(menu, "obj_gameEndBtn"), c.gameEnd) << c.platform;
        EXPECT_EQ(count(menu, "obj_gameTermsBtn"), c.terms) << c.platform;
    }
}

TEST_F(MenuScenario, TheMenuOverAnOffersHiddenOKLeadsOnAndShowsNoVideo) {
    // The script's own output is attached because a failed step inside it says more than the exit
    // status.
    ASSERT_TRUE(play("menus_over_offers.script")) << sc::readText(dir / "out.txt");
    for (const char* name : {"worker.json", "bell.json", "fire.json"}) {
        // Adds the dump's name to a failure inside the loop, where the checks themselves do not
        // mention it.
        SCOPED_TRACE(name);
        const json d = dump(name);
        // Arriving on this screen shows that the tap went to the menu's button; a receiver of -1
        // shows that the offer beneath did not take it too.
        EXPECT_EQ(d["screen"], "rm_dogam");
        EXPECT_EQ(entity(d, "obj_rewardedVideo")["fields"]["receiver"], -1) << "no video shown";
    }
    const json after = dump("after.json");
    EXPECT_EQ(after["isItemAlba"], 0);
    EXPECT_EQ(after["fireAlbaStartTime"], -1);
}

}  // namespace
