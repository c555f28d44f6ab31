// Loading: the choice among record files, the key-file fallbacks with their
// rotation order, what damaged values do, reset, and failing writes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "save_support.h"
#include "state/safe_index.h"

namespace purlo::savetest {
namespace {

using SaveLoad = SaveFixture;

// --- Record files ------------------------------------------------------------------

struct RecordFile {
    const char* name;
    double date;
    double money;
    // An entry that stops after the money stays Valid through this initializer. Damaged flips one
    // bit of the encoded bytes, and Short cuts the file to 7999 bytes.
    enum { Valid, Damaged, Short } form = Valid;
};

struct RecordCase {
    const char* what;
    std::vector<RecordFile> files;
    // The files in the table carry money 1 to 4, so 0 can only come from a state that no record
    // has changed.
    double money;  // expected after loading; 0 = a new game
};

// Each table row runs as its own test with a new fixture object, so files written for one case are
// not meant to influence another.
class RecordChoice : public SaveFixture, public ::testing::WithParamInterface<RecordCase> {};

// Writes the files of the case in the order the table lists them, then loads once. The money tells
// which file won, because files that compete in a case carry different amounts wherever the choice
// between them matters.
TEST_P(RecordChoice, LoadsTheNewestCompleteRecord) {
    for (const RecordFile& f : GetParam().files) {
        std::vector<std::string> t = plainTexts();
        // A record is six reals followed by texts, and the field numbers count both from 1. The
        // first text is therefore field 7, and subtracting 7 gives the index into the vector of
        // texts.
        t[kMoney - 7] = numberText(f.money);
        Bytes b = encodeAt(f.date, t);
        // Byte 50 lies just behind the 48 bytes of the six reals, so the flip hits the texts and
        // leaves the date intact. The file still looks newest by its date and must lose because
        // its digest no longer matches.
        if (f.form == RecordFile::Damaged) b[50] ^= 0x20;
        if (f.form == RecordFile::Short) b.resize(7999);  // the digest itself still matches
        writeFile(file(f.name), b);
    }
    scr_gameLoad();
    EXPECT_EQ(gs().money, GetParam().money);
    // Loading records never turns the rotations.
    EXPECT_EQ(gs().saveQ.front(), "purlo_buffer00.save");
    EXPECT_EQ(gs().saveBackupQ.front(), "purloBackup_buffer00.save");
}

// The same-date case lists its files out of order to show that the writing order is irrelevant:
// all three carry date 10, and purlo_buffer01 (money 2) beats both backups. In the third case the
// date 30 is damaged, so the choice falls to 20 over 10, which is the backup with money 3. Tests
// are named by index because gtest allows no spaces or punctuation in a parameter name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordChoice,
    ::testing::Values(
        RecordCase{"no files", {}, 0},
        RecordCase{
            "newest save", {{"purlo_buffer00.save", 10, 1}, {"purlo_buffer01.save", 11, 2}}, 2},
        RecordCase{"damaged save, older save, newer backup",
                   {{"purlo_buffer00.save", 30, 1, RecordFile::Damaged},
                    {"purlo_buffer01.save", 10, 2},
                    {"purloBackup_buffer00.save", 20, 3}},
                   3},
        RecordCase{"same date: first in the fixed order",
                   {{"purloBackup_buffer01.save", 10, 4},
                    {"purlo_buffer01.save", 10, 2},
                    {"purloBackup_buffer00.save", 10, 3}},
                   2},
        RecordCase{
            "7999 bytes are damaged",
            {{"purlo_buffer00.save", 50, 1, RecordFile::Short}, {"purlo_buffer01.save", 10, 2}},
            2},
        RecordCase{"only damaged files: new game",
                   {{"purlo_buffer00.save", 50, 1, RecordFile::Damaged},
                    {"purloBackup_buffer01.save", 50, 1, RecordFile::Short}},
                   0},
        RecordCase{"backup newest",
                   {{"purlo_buffer00.save", 10, 1}, {"purloBackup_buffer01.save", 12, 4}},
                   4},
        RecordCase{"a date that is not a number makes no date",
                   {{"purlo_buffer00.save", std::numeric_limits<double>::quiet_NaN(), 1},
                    {"purlo_buffer01.save", 3, 2}},
                   2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A file above 8000 bytes passes a plain length test, so this one has to be refused by its
// content. The reader must stop at the end of the data although the last text has no terminator
// there.
TEST_F(SaveLoad, RecordCutInsideATextIsDamaged) {
    std::vector<std::string> t = plainTexts();
    t[kSaveMap - 7] = std::string(9000, 'x');  // the last text runs past 8000 bytes
    Bytes b = encodeAt(5, t);
    b.resize(8500);  // cut inside it: no zero byte, no digest
    writeFile(file("purlo_buffer00.save"), b);
    EXPECT_EQ(scr_checkSaveCorruption("purlo_buffer00.save"), 0);
    // A damaged record and a missing file both report -1, which places them below a readable
    // record with a real date.
    EXPECT_EQ(scr_getBufferDate("purlo_buffer00.save"), -1);
    EXPECT_EQ(scr_getBufferDate("missing.save"), -1);
    EXPECT_EQ(scr_checkSaveCorruption("missing.save"), 0);
}

// --- Values in a record that cannot be used ----------------------------------------

struct BadValueCase {
    // Holds the record's own field number, such as kMoney, not an index into the texts; the test
    // subtracts 7 where it needs the index.
    int field;
    std::string text;
};

class BadRecordValue : public SaveFixture, public ::testing::WithParamInterface<BadValueCase> {};

// Fills six fields with 17, spoils the one under test, loads, and compares that field with a copy
// of the state taken before the load. None of the six has 17 as its start value, so a field that
// loaded cannot be mistaken for one that was left alone.
TEST_P(BadRecordValue, LeavesTheStartValue) {
    // This has to be a copy: gs() is the live state, and the load below changes it.
    const GameState start = gs();
    std::vector<std::string> t = plainTexts();
    for (int f : {kMoney, kSelectedBath, kAchievementLevel, kSelectedFireWork, kFireKeep, kSFX})
        t[f - 7] = "17";
    // Replaces the 17 just written when the field is one of the six. The digest is computed
    // afterwards by encodeAt, so the record is complete and only the value is bad.
    t[GetParam().field - 7] = GetParam().text;
    writeFile(file("purlo_buffer00.save"), encodeAt(5, t));
    scr_gameLoad();
    const GameState& g = gs();
    // Reads the member that belongs to the field under test from either state. The default branch
    // stands for kSFX, the one field of the table without its own case, so a new field in the
    // table needs a new case here.
    auto value = [&](const GameState& s) {
        switch (GetParam().field) {
            case kMoney:
                return s.money;
            case kSelectedBath:
                return s.selectedBath;
            case kAchievementLevel:
                return s.achievementLevel;
            case kSelectedFireWork:
                return s.selectedFireWork;
            case kFireKeep:
                return s.fireKeep;
            default:
                return s.SFX;
        }
    };
    EXPECT_EQ(value(g), value(start)) << "'" << GetParam().text << "'";
    EXPECT_TRUE(std::isfinite(value(g)));
    // The other fields of the record still load.
    if (GetParam().field != kMoney) {
        // Money is left out when it is the field under test, since it then holds the bad text
        // instead of 17.
        EXPECT_EQ(g.money, 17);
    }
}

// The texts cover what a lenient parser would let through: "12abc" must not load as 12, "0x10"
// must not load as 16, and "1e999" is too large for a double. The words for not-a-number and
// infinity are tried in several spellings.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordValue,
    ::testing::Values(BadValueCase{kMoney, "nan"}, BadValueCase{kMoney, "inf"},
                      BadValueCase{kMoney, "-inf"}, BadValueCase{kMoney, "1e999"},
                      BadValueCase{kMoney, "abc"}, BadValueCase{kMoney, ""},
                      BadValueCase{kMoney, "12abc"}, BadValueCase{kSelectedBath, "NaN"},
                      BadValueCase{kAchievementLevel, "infinity"},
                      BadValueCase{kSelectedFireWork, "0x10"}, BadValueCase{kFireKeep, "--1"},
                      BadValueCase{kSFX, "one"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The same rule for the binary part of the record: a real that is not finite counts as absent,
// while the finite real beside it still loads.
TEST_F(SaveLoad, NonFiniteRealsAreAbsent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In order, the reals are the record's date, masterStartSecond, albaStartTime,
    // autoMoneyStartTime, fireStartTime and fireAlbaStartTime. Four of them are unusable, and the
    // last one, 0.25, proves that reading goes on past them.
    writeFile(file("purlo_buffer00.save"), encode({5, nan, inf, -inf, nan, 0.25}, plainTexts()));
    const GameState start = gs();
    scr_gameLoad();
    EXPECT_EQ(gs().masterStartSecond, start.masterStartSecond);
    EXPECT_EQ(gs().albaStartTime, start.albaStartTime);
    EXPECT_EQ(gs().autoMoneyStartTime, start.autoMoneyStartTime);
    EXPECT_EQ(gs().fireStartTime, start.fireStartTime);
    EXPECT_EQ(gs().fireAlbaStartTime, 0.25);
}

// One record combines lists that are too short, too long, partly bad and unreadable. For the
// animal columns the unlocked list sets how many rows are visited, here eight, and the level and
// visit lists are followed only within those rows.
TEST_F(SaveLoad, ListsChangeOnlyTheRowsTheyHoldAndSkipBadEntries) {
    // Rows 0-3 of animalState are unlocked at start; the lists here cover rows 0-7.
    std::vector<std::string> t = plainTexts();
    t[kAnimalLock - 7] = "[0, 0, 0, 0, 1, 1, \"x\", 1]";
    t[kAnimalLevel - 7] = "[1, 1, 1, 1, 5, 6]";                  // shorter than the unlocked list
    t[kAnimalVisits - 7] = "[0, 0, 0, 0, 7, 8, 9, 10, 11, 12]";  // longer: rows 8-9 ignored
    std::string many = "[";
    // Entry i holds i + 100, so the value shows which position it came from: the last of the ten
    // rows must end up with 109, and the 50 entries after it have no row to go to.
    for (int i = 0; i < 60; ++i) many += (i ? "," : "") + std::to_string(i + 100);
    many += "]";
    t[kItemCount - 7] = many;  // 60 entries for 10 rows
    // One entry here means that one baking slot is loaded. The second start time, 20001, is
    // ignored and slot 1 keeps -1 in its start column.
    t[kBakeItem - 7] = "[2]";
    t[kBakeStart - 7] = "[20000, 20001]";  // driven by the bakeItem list
    t[kRestRoomOwned - 7] = "not a list";  // unreadable: nothing changes
    // Lists inside the map are stored as texts that hold a list, hence the inner quotes. A plain
    // number such as coupon may also arrive as text, and "5" loads as 5.
    t[kSaveMap - 7] = R"({"restRoom2State": "[1, 1]", "tubeAnimalState": 3, "coupon": "5",
                          "restDoorSelectIdx": 99, "selectedBgRoom": "nan",
                          "restRoom3State": "[\"a\", 1]"})";
    writeFile(file("purlo_buffer00.save"), encodeAt(5, t));
    const GameState start = gs();
    scr_gameLoad();
    const GameState& g = gs();
    EXPECT_EQ(g.animalState[0].unlocked, 0);
    EXPECT_EQ(g.animalState[4].unlocked, 1);
    EXPECT_EQ(g.animalState[6].unlocked, 0);  // "x": left as it was
    EXPECT_EQ(g.animalState[7].unlocked, 1);
    EXPECT_EQ(g.animalState[8].unlocked, 0);
    EXPECT_EQ(g.animalState[5].level, 6);
    // The level list ends after row 5 although the unlocked list goes on to row 7, so rows 6 and 7
    // have no level to take.
    EXPECT_EQ(g.animalState[6].level, start.animalState[6].level);
    EXPECT_EQ(g.animalState[7].visitCount, 10);
    // The visit list does have entries for rows 8 and 9, but the unlocked list stops at row 7, so
    // they are not applied.
    EXPECT_EQ(g.animalState[8].visitCount, start.animalState[8].visitCount);
    EXPECT_EQ(g.itemState[9].count, 109);
    EXPECT_EQ(g.bakeState[0].bakeItem, 2);
    EXPECT_EQ(g.bakeState[0].bakeStart, 20000);
    EXPECT_EQ(g.bakeState[1].bakeStart, -1);
    EXPECT_EQ(g.restRoomState[26].owned, 1);  // start value of the wooden bath
    EXPECT_EQ(g.restRoom2State[1].owned, 1);
    EXPECT_EQ(g.restRoom2State[2].owned, 0);
    // The bad entry "a" costs only its own row; the next entry still reaches row 1.
    EXPECT_EQ(g.restRoom3State[0].owned, 0);
    EXPECT_EQ(g.restRoom3State[1].owned, 1);
    EXPECT_EQ(g.tubeAnimalState[0].owned, 1);  // a number is no list: start value stays
    EXPECT_EQ(g.coupon, 5);
    EXPECT_EQ(g.restDoorSelectIdx, 99);  // kept as saved; readers check it
    EXPECT_EQ(g.selectedBgRoom, 0);
}

// Here the map itself is readable but names just one field. The fields it does not name must stay
// at their start values instead of turning into 0, while firstBanner shows that the map was read
// at all.
TEST_F(SaveLoad, RecordWithoutMapKeysLeavesMapFieldsAtStart) {
    std::vector<std::string> t = plainTexts();
    t[kMoney - 7] = "300";
    t[kSaveMap - 7] = R"({"firstBanner": 1})";
    writeFile(file("purlo_buffer00.save"), encodeAt(5, t));
    scr_gameLoad();
    EXPECT_EQ(gs().money, 300);
    EXPECT_EQ(gs().coupon, 2);
    EXPECT_EQ(gs().restDoorSelectIdx, 44);
    EXPECT_EQ(gs().restRoom2Unlock, 0);
    EXPECT_EQ(gs().firstBanner, 1);
}

// Guards against a load that adds to the state or turns the rotation. Either fault would let the
// second load differ from the first, and the closing check on 55 makes sure that the first load
// found the record.
TEST_F(SaveLoad, LoadingTwiceGivesTheSameState) {
    gs().money = 55;
    gs().animalState[3].level = 4;
    scr_gameSave();
    freshState();
    scr_gameLoad();
    const double money = gs().money, level = gs().animalState[3].level;
    scr_gameLoad();
    EXPECT_EQ(gs().money, money);
    EXPECT_EQ(gs().animalState[3].level, level);
    EXPECT_EQ(money, 55);
}

// --- Key files ----------------------------------------------------------------------

std::string keyFile(std::optional<double> checkSum, std::optional<double> time, double money) {
    std::string s = "[check]\n";
    // An empty optional leaves the whole line out, so a case can tell a missing key from one that
    // is present with the value 0.
    if (checkSum) s += "checkSum=" + numberText(*checkSum) + "\n";
    if (time) s += "current_time=" + numberText(*time) + "\n";
    s += "[gameState]\nmoney=" + numberText(money) + "\n";
    return s;
}

// Describes one old key file. std::nullopt for checkSum or time omits that key, whereas 0 writes
// it with the value 0.
struct KeyFileSpec {
    const char* name;
    std::optional<double> checkSum, time;
    double money;
};

// Besides the money, a case states which name must stand at the front of each rotation after the
// load. The front is the file that the next save or backup writes.
struct KeyCase {
    const char* what;
    std::vector<KeyFileSpec> files;
    double money;
    const char* saveQFront;
    const char* backupQFront;
};

class KeyFileChoice : public SaveFixture, public ::testing::WithParamInterface<KeyCase> {};

// Unlike loading a record, loading a key file may turn a rotation. Choosing file 01 of a pair
// brings the matching 01 record file to the front, and choosing file 00 leaves the order as it
// was.
TEST_P(KeyFileChoice, LoadsAndTurnsTheRotation) {
    for (const KeyFileSpec& f : GetParam().files)
        writeText(file(f.name), keyFile(f.checkSum, f.time, f.money));
    scr_gameLoad();
    EXPECT_EQ(gs().money, GetParam().money);
    EXPECT_EQ(gs().saveQ.front(), GetParam().saveQFront);
    EXPECT_EQ(gs().saveBackupQ.front(), GetParam().backupQFront);
    // Turning must move the front name to the back. A name that was dropped or added twice would
    // leave the pair with the wrong size even when the front looks right.
    EXPECT_EQ(gs().saveQ.size(), 2u);
    EXPECT_EQ(gs().saveBackupQ.size(), 2u);
}

constexpr const char* B00 = "purlo_buffer00.save";
constexpr const char* B01 = "purlo_buffer01.save";
constexpr const char* K00 = "purloBackup_buffer00.save";
constexpr const char* K01 = "purloBackup_buffer01.save";

// A file counts as dated only with checkSum 1 and a time; otherwise its date is -1, the same as
// for a missing file. Equal dates go to file 01. With only purlo00 and checkSum 0 that gives -1
// against -1, so purlo01 is chosen, nothing can be read from it, and the money stays 0. The last
// case repeats this with the backups: one pair file exists, so velmorand is not consulted, and K01
// comes to the front.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFileChoice,
    ::testing::Values(
        KeyCase{"only purlo00, checkSum 0: purlo01 chosen, missing",
                {{"purlo00.save", 0, 5, 10}},
                0,
                B01,
                K00},
        KeyCase{"only purlo00, checkSum 1", {{"purlo00.save", 1, 5, 10}}, 10, B00, K00},
        KeyCase{"purlo01 newer",
                {{"purlo00.save", 1, 5, 10}, {"purlo01.save", 1, 6, 20}},
                20,
                B01,
                K00},
        KeyCase{"purlo00 newer",
                {{"purlo00.save", 1, 7, 10}, {"purlo01.save", 1, 6, 20}},
                10,
                B00,
                K00},
        KeyCase{"equal dates: purlo01",
                {{"purlo00.save", 1, 6, 10}, {"purlo01.save", 1, 6, 20}},
                20,
                B01,
                K00},
        KeyCase{"both undated: purlo01 loaded anyway",
                {{"purlo00.save", 0, 9, 10}, {"purlo01.save", std::nullopt, 6, 20}},
                20,
                B01,
                K00},
        KeyCase{"no time: date -1",
                {{"purlo00.save", 1, std::nullopt, 10}, {"purlo01.save", 1, 3, 20}},
                20,
                B01,
                K00},
        KeyCase{"backup pair: 00 newer",
                {{"purloBackup00.save", 1, 9, 30}, {"purloBackup01.save", 1, 3, 40}},
                30,
                B00,
                K00},
        KeyCase{"backup pair: 01 newer",
                {{"purloBackup00.save", 1, 2, 30}, {"purloBackup01.save", 1, 3, 40}},
                40,
                B00,
                K01},
        KeyCase{"save pair before backups",
                {{"purlo01.save", 1, 1, 20}, {"purloBackup00.save", 1, 9, 30}},
                20,
                B01,
                K00},
        KeyCase{"velmorand last", {{"velmorand.save", 0, std::nullopt, 50}}, 50, B00, K00},
        KeyCase{"velmorand not used when a pair file exists",
                {{"purloBackup00.save", 0, 1, 30}, {"velmorand.save", 1, 9, 50}},
                0,
                B00,
                K01}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The key file claims the far later time, 99999 against the record's 1. The record must still win,
// because key files are looked at only when no record can be loaded.
TEST_F(SaveLoad, RecordFilesWinOverKeyFiles) {
    writeText(file("purlo00.save"), keyFile(1, 99999, 10));
    std::vector<std::string> t = plainTexts();
    t[kMoney - 7] = "77";
    writeFile(file("purloBackup_buffer01.save"), encodeAt(1, t));
    scr_gameLoad();
    EXPECT_EQ(gs().money, 77);
}

// Covers a key file with most keys missing. A missing key is not left alone: the reader writes its
// own default, which is why money goes from 5 to 0 and selectedFireWork from 6 to 0.
TEST_F(SaveLoad, KeyFileReaderDefaultsAndLists) {
    writeText(file("velmorand.save"),
              "[check]\ncheckSum=1\n[gameState]\nanimalLock=[1,0,1]\nanimalLevel=[3,4,5]\n"
              "restRoomLock=[1]\nbakeIndex=[4,-1]\nbakeTime=[20000.5,-1]\nSFX=0\n");
    // Start values that differ from the reader's defaults.
    gs().money = 5;
    gs().selectedFireWork = 6;
    // The reader's default for this field is 0, so a start of -1 makes it visible that the default
    // was written.
    gs().fireAlbaStartTime = -1;
    scr_gameLoad();
    const GameState& g = gs();
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(g.masterStartSecond, -1);
    EXPECT_EQ(g.firstGame, 1);
    EXPECT_EQ(g.selectedBath, 26);
    EXPECT_EQ(g.autoMoneyStartTime, 0);
    EXPECT_EQ(g.achievementLevel, 1);
    EXPECT_EQ(g.albaStartTime, -1);
    EXPECT_EQ(g.BGM, 1);
    EXPECT_EQ(g.SFX, 0);
    EXPECT_EQ(g.fireAlbaStartTime, 0);
    EXPECT_EQ(g.selectedFireWork, 0);
    EXPECT_EQ(g.selectedBgRoom, 0);
    EXPECT_EQ(g.animalState[0].unlocked, 1);
    EXPECT_EQ(g.animalState[1].unlocked, 0);
    EXPECT_EQ(g.animalState[2].level, 5);
    EXPECT_EQ(g.restRoomState[0].owned, 1);
    EXPECT_EQ(g.restRoomState[26].owned, 1);  // untouched by the short list
    EXPECT_EQ(g.bakeState[0].bakeItem, 4);
    EXPECT_EQ(g.bakeState[0].bakeStart, 20000.5);
    // Map-only fields keep their start values.
    EXPECT_EQ(g.coupon, 2);
    EXPECT_EQ(g.restRoom2Unlock, 0);
    EXPECT_EQ(g.restDoorSelectIdx, 44);
    // Turning the effects off is a fade of 150 ms, so advancing by 200 ms is enough to reach
    // exactly 0.
    audio().update(200);
    EXPECT_EQ(audio().effectsGain(), 0);
}

// A key that is present with an unusable value behaves differently from a missing one: the state
// keeps what it had. selectedFireWork therefore stays 6 here, while the test above gets the
// reader's default 0.
TEST_F(SaveLoad, KeyFileValuesThatAreNotNumbersKeepTheStartValue) {
    writeText(file("velmorand.save"),
              "[gameState]\nmoney=lots\nselectedBath=nan\narchivementLevel=inf\n"
              "selectedFireWork=\nreputation=12\nanimalLock=[oops\n");
    gs().animalState[0].unlocked = 1;
    scr_gameLoad();
    EXPECT_EQ(gs().money, 0);
    EXPECT_EQ(gs().selectedBath, 26);
    EXPECT_EQ(gs().achievementLevel, 1);
    EXPECT_EQ(gs().selectedFireWork, 6);
    // This good value stands behind the bad ones in the file, so one unreadable line must not end
    // the reading of the section.
    EXPECT_EQ(gs().reputation, 12);
    EXPECT_EQ(gs().animalState[0].unlocked, 1);
}

// A key file has a date only when checkSum is 1 and current_time is a finite number. Everything
// else, down to a file without sections, gives -1.
TEST_F(SaveLoad, KeyFileDates) {
    struct Case {
        const char* text;
        double date;
    };
    const Case cases[] = {{"[check]\ncheckSum=1\ncurrent_time=123.5\n", 123.5},
                          {"[check]\ncheckSum=0\ncurrent_time=123.5\n", -1},
                          {"[check]\ncurrent_time=123.5\n", -1},
                          {"[check]\ncheckSum=1\n", -1},
                          {"[check]\ncheckSum=1\ncurrent_time=nan\n", -1},
                          {"garbage without sections\n\x01\x02", -1}};
    for (const Case& c : cases) {
        // The cases overwrite the same file name, so the date has to be read from disk on each
        // call and cannot be remembered from the previous case.
        writeText(file("purlo00.save"), c.text);
        EXPECT_EQ(scr_getSaveDate("purlo00.save"), c.date) << c.text;
    }
    EXPECT_EQ(scr_getSaveDate("purlo01.save"), -1);
}

// purlo00 was chosen, so purlo_buffer00 stays at the front and receives the first record. On the
// next load that record takes precedence over the key file, giving 11 instead of the old 10.
TEST_F(SaveLoad, FirstRecordAfterMigrationGoesToTheMatchingFile) {
    writeText(file("purlo00.save"), keyFile(1, 5, 10));
    scr_gameLoad();
    gs().money = 11;
    scr_gameSave();
    EXPECT_TRUE(fs::exists(file("purlo_buffer00.save")));
    EXPECT_FALSE(fs::exists(file("purlo_buffer01.save")));
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 11);
}

// --- Reset ------------------------------------------------------------------------------

TEST_F(SaveLoad, ResetDeletesOnlyTheOldestKeyFileAndProgressStays) {
    writeText(file("velmorand.save"), keyFile(1, 1, 10));
    writeText(file("purlo00.save"), keyFile(1, 1, 20));
    gs().money = 900;
    gs().animalState[5].unlocked = 1;
    // This save is what keeps the progress: reset leaves purlo_buffer00 in place, and the load
    // below takes its 900 rather than the 20 in purlo00.
    scr_gameSave();
    scr_gameReset();
    EXPECT_FALSE(fs::exists(file("velmorand.save")));
    EXPECT_TRUE(fs::exists(file("purlo00.save")));
    EXPECT_TRUE(fs::exists(file("purlo_buffer00.save")));
    scr_gameLoad();
    EXPECT_EQ(gs().money, 900);
    EXPECT_EQ(gs().animalState[5].unlocked, 1);
    scr_gameReset();  // nothing left to delete: no harm
}

// --- Stamps --------------------------------------------------------------------------

TEST_F(SaveLoad, TheLastSaveWinsAlsoWithinOneInstant) {
    gs().money = 1;
    scr_gameSave();
    gs().money = 2;
    // With equal dates the fixed order would prefer purlo_buffer00 and bring back 1. The second
    // record therefore needs a later stamp although the clock has not moved.
    scr_gameSave();  // same clock reading, into purlo_buffer01
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 2);
}

TEST_F(SaveLoad, TheLastSaveWinsAfterTheClockWasSetBack) {
    // Files written while the clock stood later (a month ahead; a second before
    // the last date a record may carry).
    for (double ahead : {kNow + 30, kLastDate - 1.0 / 86400}) {
        // Empties the folder for the second round. Records left by the first round would otherwise
        // take part in the choice.
        fs::remove_all(dir);
        fs::create_directories(dir);
        freshState();
        std::vector<std::string> t = plainTexts();
        t[kMoney - 7] = "100";
        writeFile(file("purloBackup_buffer01.save"), encodeAt(ahead, t));
        scr_gameLoad();
        EXPECT_EQ(gs().money, 100);
        gs().money = 150;
        // The clock reads kNow, which in the first round is 30 days before the date in the backup.
        // A record stamped with the bare clock time would lose to it, so the stamp has to follow
        // the newest date already seen. In the second round just one second is left below
        // kLastDate, since dates count days and 1/86400 of a day is a second.
        scr_gameSave();
        freshState();
        scr_gameLoad();
        EXPECT_EQ(gs().money, 150) << ahead;
    }
}

// --- Failing writes -----------------------------------------------------------------

TEST_F(SaveLoad, FailingWritesAreReportedOnceAndTouchNothingElse) {
    gs().money = 1;
    scr_gameSave();  // purlo_buffer00
    gs().money = 2;
    scr_gameSave();  // purlo_buffer01
    // Both files are kept byte for byte, so the checks below notice a partial overwrite as well as
    // a changed value.
    const Bytes before00 = readFile(file("purlo_buffer00.save"));
    const Bytes before01 = readFile(file("purlo_buffer01.save"));
    // The next save goes to purlo_buffer00; make its file impossible to write.
    fs::create_directory(file("purlo_buffer00.save.tmp"));
    ::testing::internal::CaptureStderr();
    gs().money = 3;
    // The folder created above occupies the .tmp name that the write goes through, so the write
    // fails before the real purlo_buffer00 is touched and the record with money 1 survives.
    scr_gameSave();  // fails
    EXPECT_EQ(readFile(file("purlo_buffer01.save")), before01);
    EXPECT_EQ(readFile(file("purlo_buffer00.save")), before00);
    gs().money = 4;
    // The rotation turns after a failed save too. That is why this one goes to purlo_buffer01 and
    // the following one meets the blocked purlo_buffer00 again.
    scr_gameSave();  // purlo_buffer01 works
    gs().money = 5;
    scr_gameSave();  // fails again: reported again, since saving worked in between
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("purlo_buffer00.save"), std::string::npos) << err;
    // Failing, working again, failing again: one line each.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    EXPECT_NE(err.find("saving works again"), std::string::npos) << err;

    // Saving works again, then the folder is gone: every write fails, one
    // message in all.
    fs::remove(file("purlo_buffer00.save.tmp"));
    // The failed save before this one turned the rotation, so purlo_buffer01 is next. This is the
    // last record that reaches the disk and the one the final load must find.
    scr_gameSave();  // money 5 into purlo_buffer01
    // The parent folder "gone" does not exist, so neither save files nor backup files can be
    // written from here on.
    runtime.storage = Storage((dir / "gone" / "deeper").string());
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) {
        scr_gameSave();
        scr_gameBackup();
    }
    err = ::testing::internal::GetCapturedStderr();
    std::size_t lines = static_cast<std::size_t>(std::count(err.begin(), err.end(), '\n'));
    // Saves and backups share one failure state. The ten failing writes of the loop give one
    // message, not one for each kind or each file.
    EXPECT_EQ(lines, 1u) << err;
    // Points storage back at the fixture's folder, where the records with money 1 and 5 still lie;
    // the newer one must be loaded.
    runtime.storage = Storage(dir.string());
    freshState();
    scr_gameLoad();
    EXPECT_EQ(gs().money, 5);
}

// --- Backup timer ---------------------------------------------------------------------

TEST_F(SaveLoad, BackupTimerWritesEveryThirtySecondsWhateverTheScreen) {
    // Drives the real start-up step and then counts runtime steps. 30 * 60 of them stand for
    // thirty seconds, and the backup is due on the last one.
    registerSave(runtime);
    runtime.addScreen({"rm_a", false, nullptr});
    runtime.addScreen({"rm_b", false, nullptr});
    runtime.gotoScreen("rm_a");
    gameLoadHook();  // start-up's load step: load, then start the timer
    // The hook is a global, so it is cleared here to keep it from reaching tests that run later in
    // the same process.
    gameLoadHook = nullptr;
    startBackupTimer();  // a second call adds no second timer
    EXPECT_EQ(runtime.instanceCount(kBackupControllerKind), 1);

    gs().money = 8;
    // Stops one step short, at 1799, so the check below catches a timer that fires early; the
    // single step after it must write the file.
    for (int i = 0; i < 30 * 60 - 1; ++i) runtime.step();
    EXPECT_FALSE(fs::exists(file("purloBackup_buffer00.save")));
    runtime.step();
    EXPECT_EQ(decode(readFile(file("purloBackup_buffer00.save"))).field(kMoney), "8");

    // Changing the screen must not remove the timer. The next 1800 steps produce another backup,
    // in the second file of the pair because the first backup turned the rotation.
    runtime.gotoScreen("rm_b");
    gs().money = 9;
    for (int i = 0; i < 30 * 60; ++i) runtime.step();
    EXPECT_EQ(decode(readFile(file("purloBackup_buffer01.save"))).field(kMoney), "9");
    EXPECT_FALSE(fs::exists(file("purlo_buffer00.save")));  // backups only
}

// --- Safe indexes ---------------------------------------------------------------------

TEST(SaveSafeIndex, OnlyWholeNumbersInsideTheTableNameRows) {
    const std::vector<int> table = {10, 11, 12};
    struct Case {
        double index;
        bool row;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The table has rows 0 to 2, so 3 is the first index past its end. 1.5 must be refused rather
    // than cut down to 1, and 1e300 has to be refused before any conversion to an integer. -0.0
    // equals 0 and names the first row.
    for (Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{-1, false}, Case{1.5, false},
                   Case{nan, false}, Case{inf, false}, Case{-inf, false}, Case{1e300, false},
                   Case{-0.0, true}}) {
        // Four helpers are checked against the same expectation so that they cannot drift apart in
        // what they accept as a row.
        EXPECT_EQ(isRowIndex(table.size(), c.index), c.row) << c.index;
        EXPECT_EQ(rowAt(table, c.index) != nullptr, c.row) << c.index;
        EXPECT_EQ(rowIndexOr(table.size(), c.index, -1) >= 0, c.row) << c.index;
        // The fallback here is a row number, so a bad index gives the content of row 0, which is
        // 10; entryOr below takes the fallback value itself, -5. The cast runs only when c.row is
        // true, because converting nan or a negative number to size_t is undefined.
        EXPECT_EQ(rowOr(table, c.index, 0), c.row ? table[static_cast<std::size_t>(c.index)] : 10);
        EXPECT_EQ(entryOr(table, c.index, -5),
                  c.row ? table[static_cast<std::size_t>(c.index)] : -5);
    }
}

}  // namespace
}  // namespace purlo::savetest
