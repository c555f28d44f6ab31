// The save's promises seen from outside, through the game binary: an
// unreadable save stops a headless run with a message and exit status 3, a
// second game on the same folder exits with 4 touching nothing, export and
// import round-trip through the command line, and a damaged picture manifest
// is a clear error, not an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/services.h"
#include "save_support.h"
#include "support/scenario.h"

namespace purlo::savetest {
namespace {

namespace sc = scenario;

// Each test gets a folder of its own and runs the real binary in it, so what it sees is the exit
// status, the log text and the files left behind. Script and log lie beside the save folder, not
// in it, and so stay out of the comparisons of its files.
class SaveProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        root = sc::freshTestDir("save");
        save = root / "save";
        script = sc::writeScript(root, "play.script",
                                 "frames 2\nset money 4321\nseconds 31\ndump " +
                                     (root / "d.json").string() + "\nquit\n");
    }
    int purlo(const std::string& args) {
        return sc::runPurlo("--save-dir '" + save.string() + "' " + args, root / "log.txt");
    }
    int play() { return purlo("--headless --seed 1 --script '" + script.string() + "'"); }
    std::string log() { return sc::readText(root / "log.txt"); }
    // Maps names to contents, so a file added, removed or changed in content shows when two
    // snapshots are compared. A symlink counts as the single byte 'L' and is not followed: its
    // target may not exist, and is_regular_file() alone would drop such a dangling link from the
    // map. Subfolders are left out.
    std::map<std::string, Bytes> saveFiles(const fs::path& dir) {
        std::map<std::string, Bytes> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() || e.is_symlink())
                out[e.path().filename().string()] =
                    e.is_symlink() ? Bytes{'L'} : readFile(e.path());
        return out;
    }
    fs::path root, save, script;
};

TEST_F(SaveProcess, AnUnreadableSaveStopsAHeadlessRunBeforeAnyPlay) {
    ASSERT_EQ(play(), 0) << log();
    // The newest backup now points nowhere (a drive that is not mounted).
    fs::remove(save / "purloBackup_buffer01.save");
    // The target folder is never created, so the name is still listed in the save folder but
    // opening it fails. A file that is simply absent would be another case.
    fs::create_symlink(root / "elsewhere" / "purloBackup_buffer01.save",
                       save / "purloBackup_buffer01.save");
    const auto before = saveFiles(save);
    EXPECT_EQ(play(), 3) << log();
    EXPECT_NE(log().find("purloBackup_buffer01.save"), std::string::npos) << log();
    EXPECT_NE(log().find("cannot be read"), std::string::npos) << log();
    EXPECT_EQ(saveFiles(save), before);
    // The map alone can't tell a link from a plain file holding the one byte 'L', so the link is
    // looked at directly.
    EXPECT_TRUE(fs::is_symlink(save / "purloBackup_buffer01.save"));
}

TEST_F(SaveProcess, ASecondGameOnTheSameFolderExitsTouchingNothing) {
    ASSERT_EQ(play(), 0) << log();
    const auto before = saveFiles(save);
    FolderLock running;
    std::string why;
    ASSERT_EQ(running.take(save.string(), why), FolderLock::Result::Taken) << why;
    EXPECT_EQ(play(), 4) << log();
    EXPECT_NE(log().find("already running"), std::string::npos) << log();
    // The snapshot dates from before this process took the lock, so equality also shows that
    // neither the lock nor the turned-away run added a file.
    EXPECT_EQ(saveFiles(save), before);
    EXPECT_EQ(purlo("--import-save '" + (save / "purlo_buffer00.save").string() + "'"), 4);
    running = FolderLock{};
    EXPECT_EQ(play(), 0) << log();
}

TEST_F(SaveProcess, ExportAndImportRoundTripThroughTheCommandLine) {
    ASSERT_EQ(play(), 0) << log();
    const fs::path carried = root / "carried.save";
    ASSERT_EQ(purlo("--export-save '" + carried.string() + "'"), 0) << log();
    EXPECT_NE(log().find("exported"), std::string::npos) << log();

    // A second folder with a game of its own.
    const fs::path other = root / "other";
    const auto otherScript =
        sc::writeScript(root, "other.script", "frames 2\nset money 5\nseconds 31\n");
    ASSERT_EQ(sc::runPurlo("--headless --save-dir '" + other.string() + "' --script '" +
                               otherScript.string() + "'",
                           root / "log.txt"),
              0);
    const auto otherBefore = saveFiles(other);

    // Damaged: refused, nothing changes.
    Bytes damaged = readFile(carried);
    // XOR with 4 flips one bit, so the byte differs whatever it held while the length stays the
    // same. The refusal must then come from checking the contents.
    damaged[100] ^= 4;
    writeFile(root / "damaged.save", damaged);
    EXPECT_EQ(sc::runPurlo("--save-dir '" + other.string() + "' --import-save '" +
                               (root / "damaged.save").string() + "'",
                           root / "log.txt"),
              1);
    EXPECT_NE(log().find("not a complete save record"), std::string::npos) << log();
    EXPECT_EQ(saveFiles(other), otherBefore);

    ASSERT_EQ(
        sc::runPurlo("--save-dir '" + other.string() + "' --import-save '" + carried.string() + "'",
                     root / "log.txt"),
        0)
        << log();
    const auto check = sc::writeScript(root, "check.script",
                                       "frames 2\ndump " + (root / "o.json").string() + "\n");
    ASSERT_EQ(sc::runPurlo("--headless --save-dir '" + other.string() + "' --script '" +
                               check.string() + "'",
                           root / "log.txt"),
              0);
    EXPECT_EQ(sc::readJson(root / "o.json")["money"], 4321);
    int backups = 0;
    for (const auto& e : fs::directory_iterator(other))
        if (e.is_directory()) {
            // A subfolder is the copy of the old save made by the import. Two imports were tried,
            // and the count of 1 below means the refused one made no copy.
            ++backups;
            EXPECT_EQ(saveFiles(e.path()).size(), otherBefore.size() - 1);  // all but the lock
        }
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(purlo("--export-save '" + carried.string() + "' --import-save x"), 2);
}

TEST_F(SaveProcess, ADamagedPictureManifestIsAClearErrorNotAnAbort) {
    const fs::path art = root / "art";
    fs::create_directories(art);
    // Each text is valid JSON, so parsing succeeds and the fault lies in the kind or range of a
    // value: 1e300 is a number, but far beyond any integer type.
    const char* damaged[] = {
        R"({"sprites": {"spr_a": {"file": "a.png", "frames": "three"}}})",
        R"({"sprites": {"spr_a": {"file": "a.png", "bbox": [0, 0, "x", 4]}}})",
        R"({"sprites": {"spr_a": 7}})",
        R"({"sprites": [1, 2]})",
        R"({"sounds": {"snd_a": {"file": 3}}})",
        R"({"sprites": {"spr_a": {"file": "a.png", "frames": 1e300}}})",
    };
    for (const char* text : damaged) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the game starts; opening the file again truncates the previous text.
        std::ofstream(art / "manifest.json") << text;
        const std::string cmd = "PURLO_ART_DIR='" + art.string() + "' '" + PURLO_BIN +
                                "' --headless --save-dir '" + save.string() + "' --script '" +
                                script.string() + "' >'" + (root / "log.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        // A process killed by a signal has no exit status. If the shell itself reports an abort,
        // it does so as 128 + 6 = 134, which the check for 1 below turns down.
        ASSERT_TRUE(WIFEXITED(status)) << text;
        EXPECT_EQ(WEXITSTATUS(status), 1) << text << "\n" << log();
        EXPECT_NE(log().find("manifest.json is damaged"), std::string::npos) << log();
        // One of the three names is enough. 'sprites' covers the text where the whole section is a
        // list and there is no entry to name.
        EXPECT_NE(log().find("'spr_a'") == std::string::npos &&
                      log().find("'snd_a'") == std::string::npos &&
                      log().find("'sprites'") == std::string::npos,
                  true)
            << log();
    }
    EXPECT_TRUE(saveFiles(save).size() <= 1);  // at most the lock file: no save was written
}

TEST(ManifestChecks, ValuesOfTheWrongKindNameTheEntry) {
    const fs::path dir = sc::freshTestDir();
    auto check = [&](const std::string& text) {
        std::ofstream(dir / "manifest.json") << text;
        AssetManifest m;
        std::string error;
        auto state = m.read(dir.string(), error);
        return std::make_pair(state, error);
    };
    auto ok = check(R"({"sprites": {"spr_a": {"file": "a.png", "frames": 2, "width": 4,
                       "height": 4, "xorigin": 2, "yorigin": 2.5, "bbox": [0, 0, 4, 4]}},
                       "sounds": {"snd_a": {"file": "a.wav"}}})");
    EXPECT_EQ(ok.first, AssetManifest::State::Ok) << ok.second;
    // A good entry comes first, so the message has to pick out the bad one. -3 is a number but no
    // possible width, so the range is checked as well as the kind.
    auto bad = check(R"({"sprites": {"spr_ok": {"file": "b.png"}, "spr_b": {"file": "b.png",
                        "width": -3}}})");
    EXPECT_EQ(bad.first, AssetManifest::State::Damaged);
    EXPECT_NE(bad.second.find("'spr_b'"), std::string::npos) << bad.second;
    EXPECT_NE(bad.second.find("'width'"), std::string::npos) << bad.second;
    EXPECT_NE(bad.second.find("manifest.json"), std::string::npos) << bad.second;
    fs::remove(dir / "manifest.json");
    AssetManifest m;
    std::string error;
    EXPECT_EQ(m.read(dir.string(), error), AssetManifest::State::Missing);
}

}  // namespace
}  // namespace purlo::savetest
