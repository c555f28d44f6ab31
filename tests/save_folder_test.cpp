// Faults of the save folder itself, in one table seen both in process (the
// folder lock and the loader) and through the game binary (a headless game, an
// export and an import): a folder that cannot be reached is a save that cannot
// be read (exit 3, nothing written, no new game), a lock that cannot be taken
// stops everything (exit 6), a lock file deleted under a running game still
// keeps a second one out (exit 4). Then the places an export must never write
// through (a link, a device, a pipe, a folder) and standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services.h"
#include "save/save_transfer.h"
#include "save_support.h"
#include "support/scenario.h"

extern char** environ;

namespace purlo::savetest {
namespace {

namespace sc = scenario;

// A uid that owns nothing here (the lock of "another user").
constexpr uid_t kOtherUser = 65534;

struct FolderFault {
    const char* what;
    // Plants the fault; `save` holds a played game's files (or is to be
    // replaced by the fault). False when this machine cannot make it.
    bool (*plant)(const fs::path& save, const fs::path& root);
    FolderLock::Result lock;
    int status;        // of a game, an export and an import through the binary
    const char* says;  // in the message
};

const fs::path kLock = kFolderLockName;

const FolderFault kFolderFaults[] = {
    {"a link to a drive that is not there",
     [](const fs::path& save, const fs::path& root) {
         fs::remove_all(save);
         fs::create_symlink(root / "drive" / "purlo", save);
         return true;
     },
     FolderLock::Result::Unreachable, 3, "which is not there"},
    {"a file in the folder's place",
     [](const fs::path& save, const fs::path&) {
         fs::remove_all(save);
         writeText(save, "not a folder");
         return true;
     },
     FolderLock::Result::Unreachable, 3, "a file stands in its place"},
    {"a read-only lock",
     [](const fs::path& save, const fs::path&) {
         return ::chmod((save / kLock).c_str(), 0444) == 0;
     },
     FolderLock::Result::Failed, 6, "is read-only"},
    {"another user's lock",
     [](const fs::path& save, const fs::path&) {
         return ::chown((save / kLock).c_str(), kOtherUser, kOtherUser) == 0;
     },
     FolderLock::Result::Failed, 6, "belongs to another user"},
    {"a lock that is a link",
     [](const fs::path& save, const fs::path& root) {
         writeText(root / "victim.txt", "keep me");
         fs::remove(save / kLock);
         fs::create_symlink(root / "victim.txt", save / kLock);
         return true;
     },
     FolderLock::Result::Failed, 6, "is a link"},
    {"a lock that is a folder",
     [](const fs::path& save, const fs::path&) {
         fs::remove(save / kLock);
         return fs::create_directory(save / kLock);
     },
     FolderLock::Result::Failed, 6, "is a folder"},
};

class SaveFolder : public SaveFixture, public ::testing::WithParamInterface<FolderFault> {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        root = dir;
        save = root / "save";
        const fs::path script = sc::writeScript(root, "play.script", "frames 2\nseconds 31\n");
        ASSERT_EQ(purlo("--headless --seed 1 --script '" + script.string() + "'"), 0) << log();
        runtime.storage = Storage(save.string());
        writeFile(root / "carried.save", encodeAt(kNow));
    }
    void TearDown() override {
        claimSaveFolder = nullptr;
        SaveFixture::TearDown();
    }
    int purlo(const std::string& args) {
        return sc::runPurlo("--save-dir '" + save.string() + "' " + args, root / "log.txt");
    }
    std::string log() { return sc::readText(root / "log.txt"); }
    fs::path root, save;
};

TEST_P(SaveFolder, NothingIsWrittenAndNothingStartsWithoutTheFolderAndItsLock) {
    const FolderFault& c = GetParam();
    if (!c.plant(save, root)) GTEST_SKIP() << "cannot plant " << c.what << " here";
    fs::remove(root / "log.txt");
    const auto before = folderContents(root);

    // In process: the lock, then the loader as the window's start-up runs it.
    std::string why;
    FolderLock lock;
    EXPECT_EQ(lock.take(save.string(), why), c.lock) << why;
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
    EXPECT_FALSE(lock.held());
    claimSaveFolder = [&] {
        std::string reason;
        return FolderLock().take(save.string(), reason) == FolderLock::Result::Taken ? "" : reason;
    };
    ::testing::internal::CaptureStderr();
    scr_gameLoad();
    gs().money = 9000;
    scr_gameSave();
    scr_gameBackup();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(saveProblem().has_value());
    EXPECT_EQ(saveProblem()->kind, SaveProblemKind::Folder);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(folderContents(root), before);

    // Through the binary: a game, an export and an import.
    const fs::path script = sc::writeScript(root, "again.script", "frames 2\nseconds 31\n");
    EXPECT_EQ(purlo("--headless --script '" + script.string() + "'"), c.status) << log();
    EXPECT_NE(log().find(c.says), std::string::npos) << log();
    fs::remove(script);
    EXPECT_EQ(purlo("--export-save '" + (root / "out.save").string() + "'"), c.status) << log();
    EXPECT_NE(log().find(c.says), std::string::npos) << log();
    EXPECT_EQ(purlo("--import-save '" + (root / "carried.save").string() + "'"), c.status) << log();
    fs::remove(root / "log.txt");
    EXPECT_EQ(folderContents(root), before) << "a file was written, replaced or made";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFolder, ::testing::ValuesIn(kFolderFaults),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A running game: a headless process that saved once and plays on until killed.
class RunningGame {
  public:
    RunningGame(const fs::path& save, const fs::path& root) {
        const fs::path script =
            sc::writeScript(root, "long.script", "frames 2\nseconds 31\nframes 10000000\n");
        const fs::path firstBackup = save / "purloBackup_buffer00.save";
        fs::remove(firstBackup);
        const std::string bin = PURLO_BIN, dir = save.string(), s = script.string();
        const char* argv[] = {bin.c_str(), "--headless", "--save-dir", dir.c_str(),
                              "--script",  s.c_str(),    nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, bin.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ))
            pid_ = -1;
        posix_spawn_file_actions_destroy(&quiet);
        // Its first backup is written once it holds the folder.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (pid_ > 0 && !fs::exists(firstBackup) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~RunningGame() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

  private:
    pid_t pid_ = -1;
};

TEST_F(SaveFolder, ALockFileDeletedUnderARunningGameStillKeepsASecondOneOut) {
    // In process.
    std::string why;
    FolderLock first, second;
    ASSERT_EQ(first.take(save.string(), why), FolderLock::Result::Taken) << why;
    fs::remove(save / kLock);
    EXPECT_EQ(second.take(save.string(), why), FolderLock::Result::Busy) << why;
    EXPECT_FALSE(fs::exists(save / kLock)) << "the second one touched the folder";
    writeText(save / kLock, "");  // a new lock file in its place
    EXPECT_EQ(second.take(save.string(), why), FolderLock::Result::Busy) << why;
    first = FolderLock{};
    EXPECT_EQ(second.take(save.string(), why), FolderLock::Result::Taken) << why;
    second = FolderLock{};

    // Through the binary: a game, an export and an import while one runs.
    RunningGame game(save, root);
    ASSERT_TRUE(game.running());
    ASSERT_TRUE(fs::exists(save / "purloBackup_buffer00.save"));
    fs::remove(save / kLock);
    const fs::path script = sc::writeScript(root, "second.script", "frames 2\n");
    EXPECT_EQ(purlo("--headless --script '" + script.string() + "'"), 4) << log();
    EXPECT_NE(log().find("already running"), std::string::npos) << log();
    EXPECT_EQ(purlo("--export-save '" + (root / "out.save").string() + "'"), 4) << log();
    EXPECT_EQ(purlo("--import-save '" + (root / "carried.save").string() + "'"), 4) << log();
    EXPECT_FALSE(fs::exists(root / "out.save"));
    EXPECT_FALSE(fs::exists(save / kLock));
}

// --- Where an export goes -------------------------------------------------------------

struct ExportPlace {
    const char* what;
    bool (*plant)(const fs::path& at, const fs::path& root);  // false: cannot here
    const char* says;
};

const ExportPlace kRefusedPlaces[] = {
    {"a link to a file",
     [](const fs::path& at, const fs::path& root) {
         writeText(root / "victim.txt", "keep me");
         fs::create_symlink(root / "victim.txt", at);
         return true;
     },
     "is a link"},
    {"a link to nowhere",
     [](const fs::path& at, const fs::path& root) {
         fs::create_symlink(root / "nowhere.save", at);
         return true;
     },
     "is a link"},
    {"a device",
     [](const fs::path& at, const fs::path&) {
         return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;  // like /dev/full
     },
     "is a device"},
    {"a pipe", [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0644) == 0; },
     "is a pipe"},
    {"a folder", [](const fs::path& at, const fs::path&) { return fs::create_directory(at); },
     "is a folder"},
};

TEST_F(SaveFolder, AnExportNeverReplacesOrWritesThroughALinkADeviceAPipeOrAFolder) {
    for (const ExportPlace& c : kRefusedPlaces) {
        const fs::path out = root / "out";
        fs::remove_all(root / "out");
        fs::create_directory(out);
        const fs::path at = out / "progress.save";
        if (!c.plant(at, out)) continue;  // a device needs root
        const auto before = folderContents(out);
        std::string message;
        EXPECT_FALSE(exportSave(runtime.storage, at.string(), message)) << c.what;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(folderContents(out), before) << c.what;
        EXPECT_EQ(purlo("--export-save '" + at.string() + "'"), 1) << c.what << log();
        EXPECT_NE(log().find(c.says), std::string::npos) << c.what << ": " << log();
        EXPECT_EQ(folderContents(out), before) << c.what;
    }
    // An import of a folder says what it is.
    EXPECT_EQ(purlo("--import-save '" + root.string() + "'"), 1);
    EXPECT_NE(log().find("is a folder"), std::string::npos) << log();
}

TEST_F(SaveFolder, AnExportMakesOrReplacesAPlainFileOrGoesToStandardOutput) {
    std::vector<std::uint8_t> newest;
    DateTime date;
    std::string message;
    ASSERT_TRUE(exportRecord(runtime.storage, newest, date, message)) << message;

    // A new file, then a plain file replaced by rename (a new file in its place).
    const fs::path at = root / "progress.save";
    ASSERT_EQ(purlo("--export-save '" + at.string() + "'"), 0) << log();
    EXPECT_EQ(readFile(at), newest);
    writeText(at, "an older export");
    struct stat old;
    ASSERT_EQ(::stat(at.c_str(), &old), 0);
    ASSERT_EQ(purlo("--export-save '" + at.string() + "'"), 0) << log();
    EXPECT_EQ(readFile(at), newest);
    struct stat now;
    ASSERT_EQ(::stat(at.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, old.st_ino);

    // Standard output, into a file and through a pipe; the message goes to stderr.
    const std::string bin = "'" + std::string(PURLO_BIN) + "' --save-dir '" + save.string() + "'";
    const fs::path piped = root / "piped.save", direct = root / "direct.save";
    const std::string err = " 2>'" + (root / "log.txt").string() + "'";
    ASSERT_EQ(std::system((bin + " --export-save - >'" + direct.string() + "'" + err).c_str()), 0)
        << log();
    EXPECT_NE(log().find("standard output"), std::string::npos) << log();
    EXPECT_EQ(readFile(direct), newest);
    ASSERT_EQ(
        std::system((bin + " --export-save -" + err + " | cat >'" + piped.string() + "'").c_str()),
        0);
    EXPECT_EQ(readFile(piped), newest);

    // And back in from standard input, into another folder.
    const fs::path other = root / "other";
    ASSERT_EQ(std::system(("'" + std::string(PURLO_BIN) + "' --save-dir '" + other.string() +
                           "' --import-save - <'" + piped.string() + "'" + err)
                              .c_str()),
              0)
        << log();
    EXPECT_NE(log().find("imported standard input"), std::string::npos) << log();
    const std::vector<std::uint8_t> installed = readFile(other / "purlo_buffer00.save");
    EXPECT_EQ(decode(installed).field(kMoney), decode(newest).field(kMoney));
}

}  // namespace
}  // namespace purlo::savetest
