// The writer thread that saves go through: files land in the order handed
// over, a waiting write gives way to a newer one for the same file, outcomes
// reach the game only when published, every place that reads the files or may
// be the last moment waits for it, a failure on its thread reaches the player
// as a failure, and a forked child starts with a writer of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "platform/file_writer.h"
#include "platform/script.h"
#include "save/save_transfer.h"
#include "save_support.h"
#include "support/scenario.h"
#include "support/stuck_disk.h"

namespace purlo::savetest {
namespace {

using testing_disk::StuckDisk;

FileWriter::MakeBytes text(const std::string& t) {
    return [t] { return Bytes(t.begin(), t.end()); };
}

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Writer : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = scenario::freshTestDir();
        storage = Storage(dir.string());
    }
    fs::path dir;
    Storage storage;
};

TEST_F(Writer, OnAStuckDiskAWaitingWriteGivesWayToANewerOneForItsFileAndOrderHolds) {
    FileWriter w;
    std::mutex mu;
    std::vector<std::string> landed;  // "file=content", in the order written
    w.afterWrite = [&](const FileWriter::Outcome& o, const Bytes& b) {
        std::lock_guard lk(mu);
        landed.push_back(o.name + "=" + std::string(b.begin(), b.end()));
    };
    StuckDisk disk(w);
    disk.shut();
    EXPECT_EQ(w.write(storage, "f0", text("A")), 1u);
    disk.waitForStuckWrite();  // A is being written
    w.write(storage, "f1", text("B"));
    w.write(storage, "f0", text("C"));
    w.write(storage, "f1", text("D"));  // B gives way
    w.write(storage, "f0", text("E"));  // C gives way
    EXPECT_FALSE(w.idle());
    EXPECT_EQ(w.dropped(), 2u);
    disk.open();
    w.flush();
    EXPECT_TRUE(w.idle());
    EXPECT_EQ(landed, (std::vector<std::string>{"f0=A", "f1=D", "f0=E"}));
    EXPECT_EQ(contents(dir / "f0"), "E");
    EXPECT_EQ(contents(dir / "f1"), "D");
    std::vector<std::uint64_t> tickets;
    for (const auto& o : w.takeOutcomes()) {
        EXPECT_TRUE(o.ok) << o.why;
        tickets.push_back(o.ticket);
    }
    EXPECT_EQ(tickets, (std::vector<std::uint64_t>{1, 4, 5}));
}

TEST_F(Writer, OutcomesWaitForPublishingAndFailuresSayWhy) {
    FileWriter w;
    w.flush();  // nothing written yet: returns at once
    EXPECT_TRUE(w.takeOutcomes().empty());
    w.write(Storage((dir / "missing").string()), "f", text("x"));
    w.write(storage, "../climb", text("x"));
    w.write(storage, "g", text("x"));
    while (!w.idle()) std::this_thread::yield();
    EXPECT_TRUE(w.takeOutcomes().empty()) << "nothing is published between frames";
    w.publish();
    const auto out = w.takeOutcomes();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FALSE(out[0].ok);
    EXPECT_NE(out[0].why.find("No such file"), std::string::npos) << out[0].why;
    EXPECT_EQ(out[0].path, (dir / "missing" / "f").string());
    EXPECT_FALSE(out[1].ok);
    EXPECT_EQ(out[1].why, "not a plain file name");
    EXPECT_TRUE(out[2].ok);
    EXPECT_TRUE(w.takeOutcomes().empty());
}

TEST_F(Writer, FlushWaitsForTheWriteInProgressAndEveryWaitingOne) {
    FileWriter w;
    StuckDisk disk(w);
    disk.shut();
    w.write(storage, "a", text("1"));
    disk.waitForStuckWrite();
    w.write(storage, "b", text("2"));
    disk.openAfter(80);
    w.flush();
    EXPECT_TRUE(w.idle());
    EXPECT_EQ(contents(dir / "a"), "1");
    EXPECT_EQ(contents(dir / "b"), "2");
    EXPECT_EQ(w.takeOutcomes().size(), 2u);
}

TEST_F(Writer, AForkedChildStartsWithAWriterOfItsOwn) {
    FileWriter w;
    StuckDisk disk(w);
    disk.shut();
    w.write(storage, "parent", text("p"));
    disk.waitForStuckWrite();  // the parent's thread is in a write
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // No thread of the parent's here: the child's writes need one of their own.
        w.beforeWrite = nullptr;
        if (!w.idle()) ::_exit(2);
        w.write(storage, "child", text("c"));
        w.flush();
        const auto out = w.takeOutcomes();
        ::_exit(out.size() == 1 && out[0].ok && out[0].name == "child" ? 0 : 3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(contents(dir / "child"), "c");
    EXPECT_FALSE(fs::exists(dir / "parent")) << "the child wrote the parent's file";
    disk.open();
    w.flush();
    EXPECT_EQ(contents(dir / "parent"), "p");
}

// --- Saves through the writer -----------------------------------------------------------

class SaveWriter : public SaveFixture {
  protected:
    void TearDown() override {
        fileWriter().flush();
        fileWriter().afterWrite = nullptr;
        SaveFixture::TearDown();
    }
};

// The record files' money and stamp as they lie on disk (complete ones only).
struct OnDisk {
    std::map<std::string, std::pair<double, double>> files;  // name: money, stamp
    // The money of the record the loader takes: the newest, ties to the first.
    double loaderChoice() const {
        double money = -1, stamp = -1;
        for (const char* name : kRecordFiles) {
            auto it = files.find(name);
            if (it != files.end() && it->second.second > stamp)
                money = it->second.first, stamp = it->second.second;
        }
        return money;
    }
};

TEST_F(SaveWriter, OnASlowDiskRecordsLandInOrderAndTheLoadersChoiceIsTheNewestAtEveryMoment) {
    struct Landing {
        double money;
        OnDisk disk;  // right after it landed
    };
    std::mutex mu;
    std::vector<Landing> landings;
    const fs::path folder = dir;
    fileWriter().afterWrite = [&](const FileWriter::Outcome& o, const Bytes& b) {
        ASSERT_TRUE(o.ok) << o.why;
        Landing l{std::stod(decode(b).field(kMoney)), {}};
        for (const char* name : kRecordFiles) {
            Bytes f;
            std::ifstream in(folder / name, std::ios::binary);
            if (!in) continue;
            f.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            Decoded d = decode(f);
            if (d.ok && digestMatches(f, d))
                l.disk.files[name] = {std::stod(d.field(kMoney)), d.reals[0]};
        }
        std::lock_guard lk(mu);
        landings.push_back(std::move(l));
    };
    StuckDisk disk(fileWriter());
    const double made = 40;
    for (double n = 1; n <= made; ++n) {
        if (static_cast<int>(n) % 8 == 1) disk.shut();  // a slow stretch
        if (static_cast<int>(n) % 8 == 5) disk.open();
        gs().money = n;
        static_cast<int>(n) % 3 == 0 ? scr_gameBackup() : scr_gameSave();  // never waits
    }
    disk.open();
    waitForSaves();
    ASSERT_FALSE(landings.empty());
    EXPECT_GT(fileWriter().dropped(), 0u) << "the slow stretches made records give way";
    double previous = 0;
    for (const Landing& l : landings) {
        EXPECT_GT(l.money, previous) << "an older record landed after a newer one";
        previous = l.money;
        EXPECT_EQ(l.disk.loaderChoice(), l.money) << "a crash here would load another record";
    }
    EXPECT_EQ(landings.back().money, made);
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, made);
}

// Each reader of the save files, or writer beside the game's, waits for a
// record stuck on the disk.
TEST_F(SaveWriter, EveryReaderAndTheTransfersWaitForARecordInLine) {
    StuckDisk disk(fileWriter());
    auto stuckSave = [&](double money) {
        disk.shut();
        gs().money = money;
        scr_gameSave();
        disk.waitForStuckWrite();
        disk.openAfter(60);
    };
    stuckSave(7);
    EXPECT_GT(scr_getBufferDate("purlo_buffer00.save"), 0);
    stuckSave(8);
    EXPECT_EQ(scr_checkSaveCorruption("purlo_buffer01.save"), 1);
    stuckSave(9);
    EXPECT_EQ(decode(readFile(file("purlo_buffer00.save"))).field(kMoney), "9");
    stuckSave(10);
    scr_gameReset();
    EXPECT_TRUE(fileWriter().idle());
    stuckSave(11);
    gs().money = 0;
    scr_gameLoad();
    EXPECT_EQ(gs().money, 11);

    std::string message;
    const fs::path carried = dir / "carried.save";
    stuckSave(12);
    ASSERT_TRUE(exportSave(runtime.storage, carried.string(), message)) << message;
    EXPECT_EQ(decode(readFile(carried)).field(kMoney), "12");
    // An import installs the newest record: a record of this process still in
    // line must not land after it.
    Bytes imported = readFile(carried);
    std::vector<std::string> t = decode(imported).texts;
    t[kMoney - 7] = "99";
    writeFile(carried, encodeAt(kNow - 1, t));
    stuckSave(13);
    ASSERT_TRUE(importSave(runtime.storage, carried.string(), kNow + 1, message)) << message;
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 99);
}

TEST_F(SaveWriter, TheScriptsDumpAndEndTheRuntimesEndAndTheLocksReleaseWait) {
    StuckDisk disk(fileWriter());
    auto stuckSave = [&] {
        disk.shut();
        ++gs().money;
        scr_gameSave();
        disk.waitForStuckWrite();
        disk.openAfter(60);
    };
    // dump: the state it writes is on disk by then.
    bool idleAtDump = false;
    runtime.dumpState = [&](nlohmann::json&) { idleAtDump = fileWriter().idle(); };
    ScriptRunner runner(runtime);
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(parseScript("dump " + (dir / "d.json").string() + "\n", lines, error)) << error;
    stuckSave();
    ASSERT_EQ(runner.run(lines, std::cout, std::cerr), 0);
    EXPECT_TRUE(idleAtDump);
    // The script's end.
    ASSERT_TRUE(parseScript("frames 0\n", lines, error)) << error;
    stuckSave();
    ASSERT_EQ(runner.run(lines, std::cout, std::cerr), 0);
    EXPECT_TRUE(fileWriter().idle());
    // A runtime's end.
    {
        Runtime other;
        stuckSave();
    }
    setCurrentRuntime(&runtime);
    EXPECT_TRUE(fileWriter().idle());
    // The folder lock's release.
    FolderLock lock;
    ASSERT_EQ(lock.take(dir.string(), error), FolderLock::Result::Taken) << error;
    stuckSave();
    lock.release();
    EXPECT_TRUE(fileWriter().idle());
    EXPECT_FALSE(lock.held());
}

// A frame never waits for the disk; what the writer found out reaches the
// game at the first frame after it is known, and a failure is never told as
// a success (nor a record that gave way as either).
TEST_F(SaveWriter, AFailureOnTheWritersThreadReachesTheNextFrameAsAFailure) {
    runtime.settleWrites = false;  // as in the window
    runtime.addScreen({"rm_a", false, nullptr});
    runtime.gotoScreen("rm_a");
    StuckDisk disk(fileWriter());
    fs::create_directory(file("purlo_buffer00.save.tmp"));  // nothing can be written there
    ::testing::internal::CaptureStderr();
    disk.shut();
    gs().money = 1;
    scr_gameSave();  // into purlo_buffer00: fails once the disk moves
    disk.waitForStuckWrite();
    for (int i = 0; i < 3; ++i) runtime.step();  // the frames go on meanwhile
    EXPECT_FALSE(saveHealth().failing) << "nothing is known yet";
    disk.open();
    while (!fileWriter().idle()) std::this_thread::yield();
    EXPECT_FALSE(saveHealth().failing) << "known on the writer's thread, not yet in this frame";
    runtime.step();
    EXPECT_TRUE(saveHealth().failing);
    EXPECT_NE(saveHealth().reason.find("purlo_buffer00.save.tmp"), std::string::npos);
    const int changes = saveHealth().changes;

    // Outcomes count in the order written; a record that gives way counts as
    // neither.
    disk.shut();
    const auto dropped = fileWriter().dropped();
    gs().money = 2;
    scr_gameSave();  // purlo_buffer01: works, once the disk moves
    disk.waitForStuckWrite();
    gs().money = 3;
    scr_gameSave();  // purlo_buffer00: would fail, but gives way to 5
    gs().money = 4;
    scr_gameSave();  // purlo_buffer01: gives way to 6
    gs().money = 5;
    scr_gameSave();  // purlo_buffer00: gives way to 7
    gs().money = 6;
    scr_gameSave();  // purlo_buffer01: gives way to 8
    gs().money = 7;
    scr_gameSave();  // purlo_buffer00: fails
    gs().money = 8;
    scr_gameSave();  // purlo_buffer01: works
    EXPECT_EQ(saveHealth().changes, changes) << "nothing landed yet";
    disk.open();
    waitForSaves();
    EXPECT_EQ(fileWriter().dropped() - dropped, 4u);
    // 2 works, 7 fails, 8 works: three switches.
    EXPECT_FALSE(saveHealth().failing);
    EXPECT_EQ(saveHealth().changes, changes + 3);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4) << err;
    fs::remove(file("purlo_buffer00.save.tmp"));
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 8);
}

}  // namespace
}  // namespace purlo::savetest
