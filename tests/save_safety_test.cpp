// The save's promise under a hostile disk and a careless player: files that
// exist but cannot be read are never replaced, the temporary file cannot be
// redirected, record reads are bounded, record dates must be real dates, one
// game per save folder, and export / import of progress.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <map>
#include <set>

#include "platform/value.h"
#include "save/save_record.h"
#include "save/save_transfer.h"
#include "save/saved_fields.h"
#include "save_support.h"
#include "support/scenario.h"

namespace purlo::savetest {
namespace {

using SaveSafety = SaveFixture;

Bytes recordWithMoney(double date, double money, const std::string& map = "{}") {
    std::vector<std::string> t = plainTexts();
    t[kMoney - 7] = numberText(money);
    t[kSaveMap - 7] = map;
    return encodeAt(date, t);
}

// The save map of a record written by a build of format `format`.
std::string mapOfFormat(double format) {
    return mapWrite({{kSaveFormatKey, format}});
}

// Every writer, a few times over.
void saveStorm() {
    for (int i = 0; i < 3; ++i) {
        gs().money += 100;
        scr_gameSave();
        scr_gameBackup();
    }
}

// --- Files that exist but cannot be read ---------------------------------------------

struct UnreadableCase {
    const char* what;
    std::vector<std::pair<const char*, double>> records;  // name, date (money = date)
    std::vector<const char*> keyFiles;                    // valid key files with money 50
    std::vector<const char*> unreadable;
    int error;
    const char* problemFile;  // nullptr: no problem, the newest readable file loads
    double money;             // after loading
};

class Unreadable : public SaveFixture, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(Unreadable, NothingIsLoadedAndNoFileIsEverReplaced) {
    const UnreadableCase& c = GetParam();
    for (const auto& [name, date] : c.records) writeFile(file(name), recordWithMoney(date, date));
    for (const char* name : c.keyFiles)
        writeText(file(name), "[check]\ncheckSum=1\ncurrent_time=5\n[gameState]\nmoney=50\n");
    std::set<std::string> faulty(c.unreadable.begin(), c.unreadable.end());
    runtime.storage.readFault = [&](const std::string& name) {
        return faulty.count(name) ? c.error : 0;
    };
    const auto before = folderContents(dir);

    ::testing::internal::CaptureStderr();
    scr_gameLoad();
    saveStorm();
    const std::string err = ::testing::internal::GetCapturedStderr();

    if (c.problemFile) {
        ASSERT_TRUE(saveProblem().has_value());
        EXPECT_EQ(saveProblem()->name, c.problemFile);
        EXPECT_EQ(saveProblem()->reason, std::strerror(c.error));
        EXPECT_NE(err.find(c.problemFile), std::string::npos) << err;
        EXPECT_EQ(folderContents(dir), before) << "a file was written or replaced";
        EXPECT_TRUE(saveHealth().failing);

        // Readable again: Try Again (the loader once more) takes the newest.
        faulty.clear();
        freshState();
        scr_gameLoad();
        EXPECT_FALSE(saveProblem().has_value());
        EXPECT_EQ(gs().money, c.money);
        scr_gameSave();
        EXPECT_NE(folderContents(dir), before);
    } else {
        EXPECT_FALSE(saveProblem().has_value()) << saveProblem()->name;
        freshState();
        scr_gameLoad();
        EXPECT_EQ(gs().money, c.money + 300);  // what the storm saved last
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unreadable,
    ::testing::Values(UnreadableCase{"all four record files",
                                     {{"purlo_buffer00.save", 10},
                                      {"purlo_buffer01.save", 11},
                                      {"purloBackup_buffer00.save", 12},
                                      {"purloBackup_buffer01.save", 13}},
                                     {},
                                     {"purlo_buffer00.save", "purlo_buffer01.save",
                                      "purloBackup_buffer00.save", "purloBackup_buffer01.save"},
                                     EACCES,
                                     "purlo_buffer00.save",
                                     13},
                      UnreadableCase{"only the newest, by a read error",
                                     {{"purlo_buffer00.save", 30}, {"purlo_buffer01.save", 10}},
                                     {},
                                     {"purlo_buffer00.save"},
                                     EIO,
                                     "purlo_buffer00.save",
                                     30},
                      UnreadableCase{
                          "an older backup",
                          {{"purlo_buffer00.save", 30}, {"purloBackup_buffer01.save", 10}},
                          {},
                          {"purloBackup_buffer01.save"},
                          EIO,
                          "purloBackup_buffer01.save",
                          30},
                      UnreadableCase{"the older key file, with no record",
                                     {},
                                     {"purlo00.save"},
                                     {"purlo00.save"},
                                     EACCES,
                                     "purlo00.save",
                                     50},
                      UnreadableCase{"the oldest key file, with no record",
                                     {},
                                     {"velmorand.save"},
                                     {"velmorand.save"},
                                     EIO,
                                     "velmorand.save",
                                     50},
                      UnreadableCase{"a key file behind a complete record is never read",
                                     {{"purlo_buffer01.save", 20}},
                                     {"purlo00.save"},
                                     {"purlo00.save"},
                                     EIO,
                                     nullptr,
                                     20}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SaveSafety, LinksToNowhereAndLinkLoopsAreUnreadableNotMissing) {
    writeFile(file("purlo_buffer01.save"), recordWithMoney(10, 10));
    // A save on a drive that is not there, and a link to itself.
    fs::create_symlink(dir / "unmounted" / "purlo_buffer00.save", file("purlo_buffer00.save"));
    fs::create_symlink("purloBackup_buffer00.save", file("purloBackup_buffer00.save"));
    const auto before = folderContents(dir);
    for (const char* name : {"purlo_buffer00.save", "purloBackup_buffer00.save"}) {
        StoredFile f = runtime.storage.read(name, kMaxStoredFileBytes);
        EXPECT_EQ(f.state, FileState::Unreadable) << name;
        EXPECT_FALSE(f.reason.empty());
    }
    ::testing::internal::CaptureStderr();
    scr_gameLoad();
    saveStorm();
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(saveProblem().has_value());
    EXPECT_EQ(saveProblem()->name, "purlo_buffer00.save");
    EXPECT_EQ(gs().money, 300);  // nothing loaded; the storm's changes stayed in memory
    EXPECT_EQ(folderContents(dir), before);

    // Without read permission (only where permissions hold: not for root).
    if (::geteuid() != 0) {
        fs::remove(file("purlo_buffer00.save"));
        fs::remove(file("purloBackup_buffer00.save"));
        writeFile(file("purlo_buffer00.save"), recordWithMoney(30, 30));
        fs::permissions(file("purlo_buffer00.save"), fs::perms::none);
        freshState();
        scr_gameLoad();
        EXPECT_TRUE(saveProblem().has_value());
        fs::permissions(file("purlo_buffer00.save"), fs::perms::owner_all);
    }
}

// --- The temporary file -----------------------------------------------------------------

TEST_F(SaveSafety, APlantedLinkAtTheTemporaryNameRedirectsNothing) {
    const fs::path victim = dir / "victim.txt";
    writeText(victim, "keep me");
    fs::create_symlink(victim, file("purlo_buffer00.save.tmp"));
    gs().money = 42;
    scr_gameSave();
    EXPECT_FALSE(saveHealth().failing) << saveHealth().reason;
    EXPECT_EQ(scenario::readText(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(file("purlo_buffer00.save")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(file("purlo_buffer00.save.tmp"))));
    EXPECT_EQ(decode(readFile(file("purlo_buffer00.save"))).field(kMoney), "42");

    // A stale temporary file of a killed run is replaced, not appended to.
    writeText(file("purlo_buffer01.save.tmp"), std::string(20000, 'x'));
    scr_gameSave();
    EXPECT_EQ(readFile(file("purlo_buffer01.save")).size(), 8000u);
    EXPECT_FALSE(fs::exists(file("purlo_buffer01.save.tmp")));
}

// --- Bounded reads ------------------------------------------------------------------------

TEST_F(SaveSafety, ARecordFileLargerThanTheBoundIsDamagedAndNotReadWhole) {
    // A complete record whose digest matches, padded past the bound.
    Bytes big = recordWithMoney(50, 50);
    big.resize(kMaxStoredFileBytes + 1, 0);
    ASSERT_TRUE(saveRecordComplete(big.data(), big.size()));
    writeFile(file("purlo_buffer00.save"), big);
    writeFile(file("purlo_buffer01.save"), recordWithMoney(10, 10));
    // A 2 GB file (sparse: it takes no room) stands for a disk gone wrong.
    writeFile(file("purloBackup_buffer00.save"), recordWithMoney(60, 60));
    fs::resize_file(file("purloBackup_buffer00.save"), std::uintmax_t(2) << 30);

    const auto start = std::chrono::steady_clock::now();
    StoredFile f = runtime.storage.read("purloBackup_buffer00.save", kMaxStoredFileBytes);
    EXPECT_EQ(f.state, FileState::TooLarge);
    EXPECT_TRUE(f.bytes.empty());
    scr_gameLoad();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(saveProblem().has_value());
    EXPECT_EQ(gs().money, 10);
    EXPECT_EQ(scr_checkSaveCorruption("purlo_buffer00.save"), 0);
    EXPECT_EQ(scr_getBufferDate("purloBackup_buffer00.save"), -1);
    fs::remove(file("purloBackup_buffer00.save"));
}

// --- Record dates -------------------------------------------------------------------------

TEST_F(SaveSafety, RecordDatesOutsideAnyRealDateAreDamagedSoStampsKeepIncreasing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double dates[] = {
        std::numeric_limits<double>::max(), inf, -inf, kLastDate + 1.0, kFirstDate - 1.0, -1e300};
    for (double bad : dates) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        freshState();
        writeFile(file("purlo_buffer00.save"), recordWithMoney(bad, 9));
        writeFile(file("purlo_buffer01.save"), recordWithMoney(kNow, 2));
        EXPECT_EQ(scr_getBufferDate("purlo_buffer00.save"), -1) << bad;
        scr_gameLoad();
        EXPECT_EQ(gs().money, 2) << bad;
        gs().money = 3;
        scr_gameSave();  // into purlo_buffer00: stamped after the loaded record
        const double stamp = decode(readFile(file("purlo_buffer00.save"))).reals[0];
        EXPECT_GT(stamp, kNow) << bad;
        EXPECT_TRUE(isRecordDate(stamp));
        freshState();
        scr_gameLoad();
        EXPECT_EQ(gs().money, 3) << bad;
    }
    // The edges themselves are dates.
    EXPECT_TRUE(isRecordDate(kLastDate));
    EXPECT_TRUE(isRecordDate(kFirstDate));
    DateTime t;
    ASSERT_TRUE(parseDateTime("9999-12-31T23:59:59", t));
    EXPECT_EQ(t, kLastDate);
    ASSERT_TRUE(parseDateTime("0001-01-01T00:00:00", t));
    EXPECT_EQ(t, kFirstDate);
}

TEST_F(SaveSafety, StampsAlwaysIncreaseAndNoneIsLeftAtTheEndOfTheDates) {
    // Near the end: each save is stamped after the last, up to just before the
    // last date; then saving is refused, never a tie the older file would win.
    VirtualClock late(kLastDate - 2e-9);
    runtime.setClock(&late);
    double last = -1;
    int written = 0;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 8; ++i) {
        gs().money = 10 + i;
        const ReadBack r = saveAndReadBack(i % 2 == 1);
        if (saveHealth().failing) break;
        ASSERT_TRUE(r.whole);
        EXPECT_GT(r.record.reals[0], last);
        EXPECT_LT(r.record.reals[0], kLastDate);
        last = r.record.reals[0];
        ++written;
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 8);
    EXPECT_NE(saveHealth().reason.find("last date"), std::string::npos) << saveHealth().reason;
    runtime.setClock(&clock);
    freshState();
    ::testing::internal::CaptureStderr();
    scr_gameLoad();
    ::testing::internal::GetCapturedStderr();
    // The last record written is the one loaded; no later one can follow it.
    EXPECT_EQ(gs().money, 0);
    ASSERT_TRUE(saveProblem().has_value());
    EXPECT_EQ(saveProblem()->kind, SaveProblemKind::Clock);
}

TEST_F(SaveSafety, AtAClockOrASaveAtTheLastDateTheGameDoesNotGoOn) {
    struct Case {
        const char* what;
        double clockAt, recordAt;  // recordAt 0: no record
        bool refused;
    };
    const Case cases[] = {
        {"a clock at the last date", kLastDate, 0, true},
        {"a clock past it", kLastDate + 500, 0, true},
        {"a save dated the last date", kNow, kLastDate, true},
        {"a save a second before it", kNow, kLastDate - 1.0 / 86400, false},
        {"a clock a minute before it", kLastDate - 60.0 / 86400, 0, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        freshState();
        if (c.recordAt != 0) writeFile(file("purlo_buffer01.save"), recordWithMoney(c.recordAt, 7));
        const auto before = folderContents(dir);
        VirtualClock at(c.clockAt);
        runtime.setClock(&at);
        ::testing::internal::CaptureStderr();
        scr_gameLoad();
        saveStorm();
        const std::string err = ::testing::internal::GetCapturedStderr();
        runtime.setClock(&clock);
        if (!c.refused) {
            EXPECT_FALSE(saveProblem().has_value()) << c.what << ": " << saveProblem()->reason;
            EXPECT_FALSE(saveHealth().failing) << c.what;
            continue;
        }
        ASSERT_TRUE(saveProblem().has_value()) << c.what;
        EXPECT_EQ(saveProblem()->kind, SaveProblemKind::Clock) << c.what;
        EXPECT_NE(err.find("the end of the dates"), std::string::npos) << c.what << err;
        EXPECT_EQ(folderContents(dir), before) << c.what << ": a file was written";
    }
}

// --- One game per save folder ---------------------------------------------------------

TEST_F(SaveSafety, TheSaveFolderLockIsHeldByOneAtATime) {
    std::string why;
    FolderLock first, second;
    EXPECT_EQ(first.take(dir.string(), why), FolderLock::Result::Taken) << why;
    EXPECT_EQ(second.take(dir.string(), why), FolderLock::Result::Busy);
    EXPECT_NE(why.find("another game"), std::string::npos) << why;
    EXPECT_FALSE(second.held());
    first = FolderLock{};  // released
    EXPECT_EQ(second.take(dir.string(), why), FolderLock::Result::Taken) << why;
    // A folder not there yet is made (parents too).
    EXPECT_EQ(FolderLock{}.take((dir / "missing" / "deeper").string(), why),
              FolderLock::Result::Taken)
        << why;
}

// --- Records of a newer version ---------------------------------------------------------

TEST_F(SaveSafety, ANewestRecordOfANewerVersionIsNeitherLoadedNorWrittenOver) {
    writeFile(file("purlo_buffer00.save"), recordWithMoney(kNow - 2, 10, mapOfFormat(kSaveFormat)));
    writeFile(file("purlo_buffer01.save"), recordWithMoney(kNow, 20, mapOfFormat(kSaveFormat + 1)));
    const auto before = folderContents(dir);
    ::testing::internal::CaptureStderr();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 0) << "nothing is loaded, not even the older record";
    saveStorm();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(saveProblem().has_value());
    EXPECT_EQ(saveProblem()->kind, SaveProblemKind::Newer);
    EXPECT_EQ(saveProblem()->name, "purlo_buffer01.save");
    EXPECT_NE(err.find("newer version"), std::string::npos) << err;
    EXPECT_EQ(folderContents(dir), before) << "a file was written or replaced";

    // Records of this format, of an older one and of none (before the mark)
    // load, and every save marks its own format.
    for (const std::string& map : {mapOfFormat(kSaveFormat), mapOfFormat(0), std::string("{}")}) {
        writeFile(file("purlo_buffer01.save"), recordWithMoney(kNow, 20, map));
        freshState();
        scr_gameLoad();
        EXPECT_FALSE(saveProblem().has_value()) << map;
        EXPECT_EQ(gs().money, 20) << map;
    }
    scr_gameSave();
    auto rec = readSaveRecord(readFile(file(gs().saveQ.back())));
    ASSERT_TRUE(rec);
    EXPECT_EQ(savedFormat(*rec), kSaveFormat);
}

TEST(SaveFormat, RaisedWheneverTheSavedFieldsChange) {
    // A newer build that saves more fields than an older one reads must say
    // so through kSaveFormat, or the older one would load its save and drop
    // them at its next save. This list is the fields of format 1.
    std::string fields;
    for (auto table : {savedRecordFields(), savedMapFields()})
        for (const SavedField& f : table)
            fields += std::string(f.mapKey ? f.mapKey : f.keyFileKey) + " ";
    EXPECT_EQ(kSaveFormat, 1);
    EXPECT_EQ(fields,
              "masterState albaTimeState autoMoneyStartTime fireStartTime fireAlbaStartTime money "
              "goldmoney reputation animalLock animalLevel animalVisitNum restRoomLock itemNum "
              "isItemAlba firstGame selectedBath archivementLevel AllTrophy BGM SFX "
              "animalSaunaLock animalSaunaLevel animalSaunaVisitNum saunaRoomLock itemSaunaNum "
              "bgRoomLock bakeIndex bakeTime fireKeep saunaUnlock shopRoomLocation "
              "facilRoomLocation dogamRoomLocation selectedFireWork selectedBgRoom "
              "selectedMasterCatCloth restRoom2State restRoom2Unlock restRoom3State "
              "restRoom3Unlock tubeAnimalState fixMasterTime coupon firstBanner squidSelect "
              "restDoorSelectIdx ")
        << "a saved field was added, removed or renamed: raise kSaveFormat (saved_fields.h) and "
           "write the new list here";
}

// --- Export and import ------------------------------------------------------------------

TEST_F(SaveSafety, ExportThenImportCarriesProgressAndKeepsTheOldFiles) {
    const fs::path a = dir / "a", b = dir / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    // Folder a: the progress to carry (the newest record is the backup).
    writeFile(a / "purlo_buffer00.save", recordWithMoney(kNow - 1, 1));
    writeFile(a / "purloBackup_buffer01.save", recordWithMoney(kNow, 777));
    // Folder b: its own, later progress and an old key file.
    writeFile(b / "purlo_buffer00.save", recordWithMoney(kNow + 5, 5));
    writeText(b / "purlo00.save", "[check]\ncheckSum=1\n");
    const auto bBefore = folderContents(b);

    std::string message;
    const fs::path carried = dir / "carried.save";
    ASSERT_TRUE(exportSave(Storage(a.string()), carried.string(), message)) << message;
    EXPECT_EQ(readFile(carried), readFile(a / "purloBackup_buffer01.save"));
    ASSERT_TRUE(importSave(Storage(b.string()), carried.string(), kNow + 1, message)) << message;
    EXPECT_NE(message.find(kImportBackupPrefix), std::string::npos) << message;

    // The old files are kept, byte for byte, in one dated folder.
    std::vector<fs::path> backups;
    for (const auto& e : fs::directory_iterator(b))
        if (e.is_directory()) backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename().string(),
              std::string(kImportBackupPrefix) + "2026-03-02T12-00-00");
    EXPECT_EQ(folderContents(backups[0]), bBefore);

    // b now loads the carried progress, though b's own record was stamped later.
    runtime.storage = Storage(b.string());
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 777);
    EXPECT_FALSE(saveProblem().has_value());

    // A second import the same second gets its own backup folder.
    ASSERT_TRUE(importSave(Storage(b.string()), carried.string(), kNow + 1, message)) << message;
    int folders = 0;
    for (const auto& e : fs::directory_iterator(b)) folders += e.is_directory();
    EXPECT_EQ(folders, 2);
}

TEST_F(SaveSafety, ADamagedOrForeignImportIsRefusedAndChangesNothing) {
    writeFile(file("purlo_buffer00.save"), recordWithMoney(kNow, 5));
    const auto before = folderContents(dir);
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "_import");
    fs::create_directories(outside);
    Bytes damaged = recordWithMoney(kNow, 9);
    damaged[60] ^= 1;
    writeFile(outside / "damaged.save", damaged);
    writeText(outside / "notes.txt", "not a save at all");
    writeFile(outside / "nodate.save", recordWithMoney(std::numeric_limits<double>::infinity(), 9));
    Bytes huge = recordWithMoney(kNow, 9);
    huge.resize(kMaxStoredFileBytes + 10, 0);
    writeFile(outside / "huge.save", huge);
    writeFile(outside / "newer.save", recordWithMoney(kNow, 9, mapOfFormat(kSaveFormat + 1)));
    std::string message;
    for (const char* name :
         {"damaged.save", "notes.txt", "nodate.save", "huge.save", "none.save", "newer.save"}) {
        EXPECT_FALSE(importSave(runtime.storage, (outside / name).string(), kNow, message)) << name;
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(folderContents(dir), before) << name;
    }
    // A current file that cannot be read cannot be kept: refused as well.
    writeFile(outside / "good.save", recordWithMoney(kNow, 9));
    runtime.storage.readFault = [](const std::string& n) {
        return n == "purlo_buffer00.save" ? EIO : 0;
    };
    EXPECT_FALSE(importSave(runtime.storage, (outside / "good.save").string(), kNow, message));
    EXPECT_NE(message.find("cannot be read"), std::string::npos) << message;
    EXPECT_FALSE(exportSave(runtime.storage, (outside / "out.save").string(), message));
    EXPECT_EQ(folderContents(dir), before);
    // Nothing to export in an empty folder.
    EXPECT_FALSE(exportSave(Storage(outside.string()), (outside / "out.save").string(), message));
    fs::remove_all(outside);
}

// Values the game never saves make a record damaged, for the loader and for
// an import alike: a negative visit count would pay negative acorns.
TEST_F(SaveSafety, ARecordWithAnImpossibleValueIsDamagedForLoadingAndImport) {
    struct Case {
        int field;  // a text field, or 0 for the first date real after the stamp
        const char* text;
        bool impossible;
    };
    const Case cases[] = {
        {kAnimalVisits, "[3,-1]", true},
        {kAnimalVisits, "[3,0]", false},
        {kMoney, "-5", true},
        {kGoldMoney, "-0.5", true},
        {kItemCount, "[2,-3]", true},
        {kSaunaAnimalLevel, "[-1]", true},
        {kAchievementLevel, "0", true},
        {kAchievementLevel, "41", true},
        {kAchievementLevel, "2.5", true},
        {kAchievementLevel, "40", false},
        {kBakeItem, "[-2]", true},
        {kBakeItem, "[-1,3]", false},
        {kFireKeep, "-60", true},
        {kSaveMap, R"({"coupon":-1})", true},
        {kSaveMap, R"({"fixMasterTime":1e300})", true},
        {kSaveMap, R"({"coupon":"many"})", false},  // not a number: absent, as before
        {0, "1e300", true},
    };
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "_import");
    fs::create_directories(outside);
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.field) + " = " + c.text;
        fs::remove_all(dir);
        fs::create_directories(dir);
        freshState();
        std::vector<std::string> t = plainTexts();
        t[kMoney - 7] = "20";
        if (c.field) t[c.field - 7] = c.text;
        std::array<double, 6> reals{kNow, -1, -1, 0, 0, -1};
        if (!c.field) reals[1] = std::stod(c.text);
        const Bytes odd = encode(reals, t);
        writeFile(file("purlo_buffer00.save"), recordWithMoney(kNow - 1, 10));
        writeFile(file("purlo_buffer01.save"), odd);  // the newer one
        scr_gameLoad();
        EXPECT_EQ(gs().money, c.impossible ? 10 : std::stod(t[kMoney - 7])) << what;
        EXPECT_EQ(scr_getBufferDate("purlo_buffer01.save") == -1, c.impossible) << what;

        writeFile(outside / "odd.save", odd);
        fs::remove(file("purlo_buffer01.save"));
        const auto before = folderContents(dir);
        std::string message;
        EXPECT_EQ(importSave(runtime.storage, (outside / "odd.save").string(), kNow + 1, message),
                  !c.impossible)
            << what << ": " << message;
        if (c.impossible) {
            EXPECT_NE(message.find("never saves"), std::string::npos) << message;
            EXPECT_EQ(folderContents(dir), before) << what;
        }
    }
    fs::remove_all(outside);
}

}  // namespace
}  // namespace purlo::savetest
