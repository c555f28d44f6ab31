// What the save tells the player, in the whole game in one process: the
// screen shown when a save file cannot be read (Try Again, Quit), the notice
// in play when saving fails and when it works again, and that their texts fit
// their boxes in every language (screenshots land in the test folder).
#include "save/save_screens.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>

#include "game/game.h"
#include "platform/null_services.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/value.h"
#include "save/save.h"
#include "save/saved_fields.h"
#include "save_support.h"
#include "state/startup.h"
#include "support/scenario.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo::savetest {
namespace {

// Each start() here plays a new process: the global state, save session and runtime are made
// afresh, while the files under dir stay. A test therefore saves in one start and sees in the next
// what the loader makes of the files.
class SaveScreens : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(sdl::init(false, error)) << error;
    }
    void SetUp() override { dir = scenario::freshTestDir("save"); }
    void TearDown() override {
        // The hook can hold a lambda that captures the test body's locals by reference, and those
        // are gone by now. The current runtime is detached too, before the fixture's members
        // destroy it.
        claimSaveFolder = nullptr;
        setCurrentRuntime(nullptr);
    }

    // A new process on the save folder; `unreadable` names a file whose reads fail.
    void start(const std::string& unreadable = "", LocaleInfo locale = {"en", "US"},
               PlatformId platform = PlatformId::Android) {
        // The old runtime is detached before the assignment to r below destroys it.
        setCurrentRuntime(nullptr);
        gs() = GameState{};
        resetSaveSession();
        offscreen.reset();  // it draws with the old runtime's pictures
        r = std::make_unique<Runtime>();
        setCurrentRuntime(r.get());
        r->platform = platform;
        r->locale = locale;
        r->fixedSeed = 1;
        r->storage = Storage((saveAt.empty() ? dir / "save" : saveAt).string());
        // The lambda looks at the member fault at every read, so a test that clears fault repairs
        // the file for the running game without another start().
        r->storage.readFault = [this](const std::string& name) { return name == fault ? EIO : 0; };
        fault = unreadable;
        std::string error;
        r->assets.load(artDir(), error);
        std::ifstream in(dataDir() + "/settings.json");
        // With exceptions turned off, missing or malformed settings give a discarded value instead
        // of throwing out of the fixture.
        r->settings = nlohmann::json::parse(in, nullptr, false);
        registerGame(*r);
        ::testing::internal::CaptureStderr();
        r->gotoScreen(firstScreen(*r));
        frames(1);
        ::testing::internal::GetCapturedStderr();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) r->step();
    }
    void tapOn(const char* kind) {
        Entity* e = r->findFirst(kind);
        ASSERT_NE(e, nullptr) << kind;
        // The position is copied first because the press may already change screens, and e could
        // be gone by the release.
        const double x = e->x, y = e->y;
        r->post({InputType::Press, x, y});
        frames(1);
        r->post({InputType::Release, x, y});
        frames(1);
    }
    // "none" means the notice entity does not exist; an empty string means it exists but has
    // nothing to tell. A "shown" field that is missing or not text would throw in the conversion.
    std::string notice() {
        nlohmann::json j;
        Entity* e = r->findFirst(kSaveNoticeKind);
        if (!e) return "none";
        e->dumpFields(j);
        return j["shown"];
    }
    void shot(const std::string& name) {
        // Made at the first shot and reused until start() drops it along with its runtime.
        if (!offscreen) offscreen = sdl::makeOffscreenRenderer(r->assets, r->fonts());
        r->draw(*offscreen);
        EXPECT_TRUE(offscreen->screenshot((dir / (name + ".png")).string()));
    }

    fs::path dir, saveAt;  // saveAt: the save folder when not dir/save
    std::string fault;
    std::unique_ptr<Runtime> r;
    // Declared after r, so it is destroyed before the runtime whose pictures it draws with.
    std::unique_ptr<Renderer> offscreen;
};

TEST_F(SaveScreens, AnUnreadableSaveShowsTheProblemUntilTryAgainCanReadIt) {
    start();
    // A value unlike the starting 0, so the checks below can tell a loaded state from a fresh one.
    gs().money = 888;
    scr_gameSave();
    const Bytes saved = readFile(dir / "save" / "purlo_buffer00.save");

    start("purlo_buffer00.save");
    EXPECT_EQ(r->currentScreen(), kSaveProblemScreen);
    EXPECT_EQ(gs().money, 0);
    EXPECT_TRUE(r->instanceExists(kSaveQuitBtnKind));
    // A backup made now would store the empty starting state next to a save that may still be
    // good.
    EXPECT_FALSE(r->instanceExists(kBackupControllerKind));
    frames(60 * 31);  // no backup timer, nothing written
    // The fault is still set, so this retry must fail and leave the file's bytes as they were.
    tapOn(kSaveRetryBtnKind);
    EXPECT_EQ(r->currentScreen(), kSaveProblemScreen);
    EXPECT_EQ(readFile(dir / "save" / "purlo_buffer00.save"), saved);
    EXPECT_FALSE(fs::exists(dir / "save" / "purloBackup_buffer00.save"));

    fault.clear();  // the player fixed the file
    tapOn(kSaveRetryBtnKind);
    frames(1);
    EXPECT_EQ(r->currentScreen(), screenAfterStart());
    EXPECT_EQ(gs().money, 888);
    EXPECT_TRUE(r->instanceExists(kBackupControllerKind));
    EXPECT_TRUE(r->instanceExists(kSaveNoticeKind));
}

TEST_F(SaveScreens, ASaveFolderOnADriveNotThereShowsTheFolderUntilItComesBack) {
    // The save folder is a link to a drive that is not connected.
    const fs::path drive = dir / "drive";
    saveAt = dir / "linked";
    // The link's target does not exist yet, which a symbolic link allows. saveAt has to be set
    // before start(), which builds the storage from it.
    fs::create_symlink(drive / "purlo", saveAt);
    FolderLock lock;
    // An empty answer means the folder is claimed; otherwise it is the reason why not. Once the
    // lock is held, later calls succeed without taking it again.
    claimSaveFolder = [&] {
        std::string why;
        if (lock.held()) return std::string();
        return lock.take(saveAt.string(), why) == FolderLock::Result::Taken ? "" : why;
    };
    start();
    EXPECT_EQ(r->currentScreen(), kSaveProblemScreen);
    nlohmann::json panel;
    r->findFirst(kSaveProblemKind)->dumpFields(panel);
    EXPECT_EQ(panel["kind"], "folder");
    EXPECT_EQ(panel["path"], saveAt.string());
    shot("problem_folder_en");
    frames(60 * 31);
    tapOn(kSaveRetryBtnKind);
    EXPECT_EQ(r->currentScreen(), kSaveProblemScreen);
    EXPECT_FALSE(fs::exists(drive)) << "a new game was started in its place";

    // The drive is back with its progress.
    fs::create_directories(drive / "purlo");
    std::vector<std::string> t = plainTexts();
    // Texts begin with field 7, so kMoney (7) is index 0 and kSaveMap (36) is index 29.
    t[kMoney - 7] = "9000";
    writeFile(drive / "purlo" / "purlo_buffer00.save", encodeAt(kNow, t));
    tapOn(kSaveRetryBtnKind);
    frames(1);
    EXPECT_EQ(r->currentScreen(), screenAfterStart());
    EXPECT_EQ(gs().money, 9000);
    EXPECT_TRUE(lock.held());
    std::string why;
    // A second lock object is refused even inside the same process, which proves that the retry
    // really claimed the folder.
    EXPECT_EQ(FolderLock().take(saveAt.string(), why), FolderLock::Result::Busy);
}

TEST_F(SaveScreens, QuitEndsTheGameAndIosOffersOnlyTryAgain) {
    start();
    scr_gameSave();
    start("purlo_buffer00.save");
    tapOn(kSaveQuitBtnKind);
    EXPECT_TRUE(r->system().quitRequested);
    // Quitting is just a request flag here, so the problem panel is still there to be found
    // afterwards.
    EXPECT_TRUE(r->findFirst(kSaveProblemKind) != nullptr);

    start("purlo_buffer00.save", {"ko", "KR"}, PlatformId::Ios);
    EXPECT_EQ(r->currentScreen(), kSaveProblemScreen);
    EXPECT_FALSE(r->instanceExists(kSaveQuitBtnKind));
    EXPECT_TRUE(r->instanceExists(kSaveRetryBtnKind));
    // Without a problem the screen has nothing to say: it goes on at once.
    fault.clear();
    // Loads with the fault gone, which clears the problem before the screen is entered by hand.
    retrySaveLoad();
    r->gotoScreen(kSaveProblemScreen);
    frames(1);
    EXPECT_NE(r->currentScreen(), kSaveProblemScreen);
}

TEST_F(SaveScreens, TheNoticeTellsOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
    start();
    EXPECT_EQ(notice(), "");
    const fs::path save = dir / "save";
    // A folder under the temporary name makes opening that file for writing fail. Both names are
    // blocked because saves alternate between the two files.
    for (const char* name : {"purlo_buffer00.save.tmp", "purlo_buffer01.save.tmp"})
        fs::create_directories(save / name);  // nothing can be written there
    ::testing::internal::CaptureStderr();
    scr_gameSave();
    // A save's outcome reaches the game in a frame, so the notice is checked after one step.
    frames(1);
    EXPECT_EQ(notice(), "failed");
    r->gotoScreen("rm_bath00");
    frames(30);  // faded in
    shot("notice_failed");
    frames(kSaveNoticeFrames);
    EXPECT_EQ(notice(), "");
    scr_gameSave();
    scr_gameSave();
    frames(1);
    EXPECT_EQ(notice(), "") << "told once per failing streak";
    for (const char* name : {"purlo_buffer00.save.tmp", "purlo_buffer01.save.tmp"})
        fs::remove(save / name);
    scr_gameSave();
    frames(1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(notice(), "worksAgain");
    frames(30);
    shot("notice_works_again");
}

TEST_F(SaveScreens, TheirTextsFitInEveryLanguage) {
    start();
    // Measured with the real fonts.
    offscreen = sdl::makeOffscreenRenderer(r->assets, r->fonts());
    // Text is measured through the runtime's renderer, so it has to be in place before textWidth
    // and textHeight are called.
    r->setRenderer(offscreen.get());
    struct Box {
        int text;
        void (*style)();
        // The box's width and height, and the scale the text is drawn at when it has room.
        double w, h, scale;
    };
    const Box boxes[] = {
        {kTextSaveUnreadable, scr_descNormalStyle, 440, 300, 0.95},
        {kTextSaveNewer, scr_descNormalStyle, 440, 300, 0.95},
        {kTextSaveFolderUnusable, scr_descNormalStyle, 440, 300, 0.95},
        {kTextSaveClockAtEnd, scr_descNormalStyle, 440, 300, 0.95},
        {kTextNoticeTitle, scr_menuBtnStyle, 440, 60, 1},
        {kTextTryAgain, scr_menuBtnStyle, 170, 56, 0.9},
        {kTextQuit, scr_menuBtnStyle, 170, 56, 0.9},
        {kTextSaveFailed, scr_descNormalStyle, 470, 96, 0.85},
        {kTextSaveWorksAgain, scr_descNormalStyle, 470, 96, 0.85},
    };
    for (int lang = 1; lang <= 11; ++lang) {
        gs().langCode = lang;
        for (const Box& b : boxes) {
            // Sets the text style first, since the measured size depends on it.
            b.style();
            const std::string t = hashToLineBreaks(langText(b.text));
            // Also keeps the divisions below away from a text of zero size.
            ASSERT_FALSE(t.empty()) << b.text << " " << lang;
            // The largest scale that fits both ways, capped at the normal one. A text 550 wide and
            // 250 high in a 440 by 300 box at 0.95 gives min(0.95, 0.8, 1.2) = 0.8 and passes; at
            // 800 wide it gives 0.55 and fails.
            const double need = std::min({b.scale, b.w / r->textWidth(t), b.h / r->textHeight(t)});
            // Drawn smaller than this it would no longer read well on a phone.
            EXPECT_GE(need, 0.6) << "entry " << b.text << " in " << kLangMembers[lang];
        }
    }
    // The next start() destroys the offscreen renderer while this runtime still exists, so the
    // runtime must let go of the pointer first.
    r->setRenderer(nullptr);
    // Screenshots to look at.
    const std::pair<const char*, LocaleInfo> looks[] = {{"ko", {"ko", "KR"}},
                                                        {"en", {"en", "US"}},
                                                        {"ru", {"ru", "RU"}},
                                                        {"vi", {"vi", "VN"}},
                                                        {"ja", {"ja", "JP"}}};
    for (const auto& [name, locale] : looks) {
        // A start without a fault comes first, so that a save can be written for the second start
        // to fail on.
        start();
        scr_gameSave();
        start("purlo_buffer00.save", locale);
        ASSERT_EQ(r->currentScreen(), kSaveProblemScreen);
        shot(std::string("problem_") + name);
    }
    // A save of a newer version: the same screen with its own message.
    std::vector<std::string> texts = plainTexts();
    // The map is the last text, and its format number is one above what this game writes. encodeAt
    // adds a matching digest, so the record is turned down for its version and not as damaged.
    texts[kSaveMap - 7] = mapWrite({{kSaveFormatKey, double(kSaveFormat + 1)}});
    writeFile(dir / "save" / "purlo_buffer00.save", encodeAt(kNow + 1, texts));
    start();
    ASSERT_EQ(r->currentScreen(), kSaveProblemScreen);
    nlohmann::json j;
    r->findFirst(kSaveProblemKind)->dumpFields(j);
    EXPECT_EQ(j["newer"], true);
    shot("problem_newer_en");
}

// The locale is passed in directly, so no runtime or loaded state is needed.
TEST(SaveScreenTexts, AlreadyRunningIsInThePlayersLanguage) {
    EXPECT_NE(alreadyRunningText({"ko", "KR"}).find("퍼를로"), std::string::npos);
    EXPECT_NE(alreadyRunningText({"en", "GB"}).find("already running"), std::string::npos);
    // The language texts mark line breaks with '#', and none may be left in what the player reads.
    EXPECT_EQ(alreadyRunningText({"en", "GB"}).find('#'), std::string::npos);
}

}  // namespace
}  // namespace purlo::savetest
