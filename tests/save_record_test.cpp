// The save record as written: layout, padding, digest, number and flag texts,
// the rotations, and a full round trip through the loader.
#include "save/save_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "save/saved_fields.h"
#include "save_support.h"

namespace purlo::savetest {
namespace {

using json = nlohmann::json;

// Both expected digests are among the examples in the MD5 standard. The length is passed
// separately, so the function does not depend on a terminating zero.
TEST(SaveDigest, Md5OfKnownTexts) {
    EXPECT_EQ(md5Hex("", 0), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc", 3), "900150983cd24fb0d6963f7d28e17f72");
}

using SaveRecord = SaveFixture;

// Saves an unchanged start state and takes the file apart from front to back: the reals, the
// single texts, the lists, the map, the digest and the padding. A change to a start value or to
// the number of rows in a table shows up here first.
TEST_F(SaveRecord, StartStateRecordIsPaddedTo8000BytesWithEveryField) {
    scr_gameSave();
    Bytes b = readFile(file("purlo_buffer00.save"));
    // An assertion that stops the test, since decoding and the byte loop below make sense only for
    // a file of the expected size.
    ASSERT_EQ(b.size(), 8000u);
    Decoded d = decode(b);
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(digestMatches(b, d));
    EXPECT_EQ(d.digest.size(), 32u);
    // d.end is the first byte behind the digest's terminating zero. Stopping at the first wrong
    // byte avoids thousands of messages when the padding is broken.
    for (std::size_t i = d.end; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << "byte " << i;

    // Exactly kNow, without any shift, because no earlier record exists that the stamp would have
    // to exceed.
    EXPECT_EQ(d.reals[0], kNow);  // written at the current date-time
    EXPECT_EQ(d.reals[1], -1);    // masterStartSecond
    EXPECT_EQ(d.reals[2], -1);    // albaStartTime
    EXPECT_EQ(d.reals[3], kNow);  // autoMoneyStartTime: start-up's date-time
    EXPECT_EQ(d.reals[4], 0);     // fireStartTime
    EXPECT_EQ(d.reals[5], -1);    // fireAlbaStartTime

    struct Expect {
        int field;
        const char* text;
    };
    // The comparison is on the text, not on the number, so a whole value must be written without a
    // decimal point: "26.0" would fail although it reads back as 26.
    for (Expect e : std::initializer_list<Expect>{{kMoney, "0"},
                                                  {kGoldMoney, "0"},
                                                  {kReputation, "0"},
                                                  {kIsItemAlba, "0"},
                                                  {kFirstGame, "1"},
                                                  {kSelectedBath, "26"},
                                                  {kAchievementLevel, "1"},
                                                  {kIsAllTrophy, "0"},
                                                  {kBGM, "1"},
                                                  {kSFX, "1"},
                                                  {kFireKeep, "0"},
                                                  {kSaunaUnlock, "0"},
                                                  {kShopRoomLocation, "0"},
                                                  {kFacilRoomLocation, "0"},
                                                  {kDogamRoomLocation, "0"},
                                                  {kSelectedFireWork, "6"}})
        EXPECT_EQ(d.field(e.field), e.text) << "field " << e.field;

    struct ListLen {
        int field;
        std::size_t rows;
    };
    // The lengths equal the row counts of the tables in the state. Lists are written in full,
    // including rows that still hold their start values.
    for (ListLen l : std::initializer_list<ListLen>{{kAnimalLock, 50},
                                                    {kAnimalLevel, 50},
                                                    {kAnimalVisits, 50},
                                                    {kRestRoomOwned, 46},
                                                    {kItemCount, 10},
                                                    {kSaunaAnimalLock, 32},
                                                    {kSaunaAnimalLevel, 32},
                                                    {kSaunaAnimalVisits, 32},
                                                    {kSaunaRoomOwned, 15},
                                                    {kSaunaItemCount, 10},
                                                    {kBgRoomOwned, 14},
                                                    {kBakeItem, 4},
                                                    {kBakeStart, 4}}) {
        json j = json::parse(d.field(l.field));
        ASSERT_TRUE(j.is_array()) << "field " << l.field;
        EXPECT_EQ(j.size(), l.rows) << "field " << l.field;
    }
    // An empty baking slot is -1 in both lists.
    for (int f : {kBakeItem, kBakeStart})
        for (const json& e : json::parse(d.field(f))) EXPECT_EQ(e.get<double>(), -1);

    json m = json::parse(d.field(kSaveMap));
    ASSERT_TRUE(m.is_object());
    for (const char* key :
         {"selectedBgRoom", "selectedMasterCatCloth", "restRoom2State", "restRoom2Unlock",
          "restRoom3State", "restRoom3Unlock", "tubeAnimalState", "fixMasterTime", "coupon",
          "firstBanner", "squidSelect", "restDoorSelectIdx"})
        EXPECT_TRUE(m.contains(key)) << key;
    // ... and the mark of the record's format, which older builds read past.
    EXPECT_EQ(m[kSaveFormatKey].get<double>(), kSaveFormat);
    // Twelve named fields plus the format mark. The exact count catches a key that was added to
    // the map without being added to the list above.
    EXPECT_EQ(m.size(), 13u);
    EXPECT_EQ(m["coupon"].get<double>(), 2);
    EXPECT_EQ(m["restDoorSelectIdx"].get<double>(), 44);
    // The lists inside the map are texts, so they need a second parse after the map itself has
    // been parsed.
    EXPECT_EQ(json::parse(m["restRoom2State"].get<std::string>()).size(), 19u);
    EXPECT_EQ(json::parse(m["restRoom3State"].get<std::string>()).size(), 12u);
    EXPECT_EQ(json::parse(m["tubeAnimalState"].get<std::string>()).size(), 6u);
}

// BGM and saunaUnlock are set to the opposite of their start values, so the texts must come from
// the state and not from constants in the writer.
TEST_F(SaveRecord, FlagsAreTextsOfOneOrZero) {
    gs().BGM = 0;
    gs().SFX = 1;
    gs().saunaUnlock = 1;
    scr_gameSave();
    Decoded d = decode(readFile(file("purlo_buffer00.save")));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.field(kBGM), "0");
    EXPECT_EQ(d.field(kSFX), "1");
    EXPECT_EQ(d.field(kSaunaUnlock), "1");
}

// What every handler that changes saved state relies on: when scr_gameSave
// (or a backup) returns, its record is whole on disk as the newest one, so a
// game killed right after the handler loses nothing. A tapped entity changes
// the money, saves and reads the file back at once in the same handler; with
// the folder gone the save fails and is told as failing at once, and the first
// save after it is back works and is told so at once.
class SavingTap : public Entity {
  public:
    // What one tap found directly after its save. Money and stamp are -1 when no whole record
    // could be read back, which no successful tap can produce.
    struct Seen {
        bool whole;  // a complete record with a matching digest
        double money, stamp;
        bool failing;  // saveHealth() right after the save
    };
    // Static, because the runtime creates the entity and the test has no object to ask. It
    // outlives the test, so it must be cleared before the first tap.
    static inline std::vector<Seen> seen;
    void onPress() override {
        gs().money += 10;
        // The argument is true on taps 2 and 5, counted from 0. One of them falls in the stretch
        // where the folder exists and the other where it is gone, so both variants meet success
        // and failure.
        const ReadBack r = saveAndReadBack(seen.size() % 3 == 2);
        // The field is parsed only if the record is whole; otherwise std::stod could be handed
        // text that is not a number and throw inside the handler.
        seen.push_back({r.whole, r.whole ? std::stod(r.record.field(kMoney)) : -1,
                        r.whole ? r.record.reals[0] : -1, saveHealth().failing});
    }
};

TEST_F(SaveRecord, WhenASaveReturnsInItsHandlerItsRecordIsWholeOnDisk) {
    // The sprite is 100 by 100 with its origin at the corner, so the press at 10, 10 lands on the
    // entity.
    runtime.assets.addSprite({"spr_box", "", 1, 100, 100, 0, 0, {0, 0, 100, 100}});
    runtime.registry.add<SavingTap>("obj_saving_tap", "", "spr_box");
    runtime.addScreen({"rm_taps", false, nullptr});
    runtime.gotoScreen("rm_taps");
    runtime.create("obj_saving_tap");
    SavingTap::seen.clear();
    // Four taps with the folder, two without, two with it back. The changes after index 3 and
    // index 5 check that failure and recovery are both noticed by the very next save.
    const bool folderThere[] = {true, true, true, true, false, false, true, true};
    ::testing::internal::CaptureStderr();
    for (bool there : folderThere) {
        if (there)
            fs::create_directories(dir);
        else
            fs::remove_all(dir);
        runtime.post({InputType::Press, 10, 10});
        runtime.step();
        // The release gets its own step so that the press of the next round counts as a new one.
        runtime.post({InputType::Release, 10, 10});
        runtime.step();
    }
    ::testing::internal::GetCapturedStderr();
    // Stops the test if a tap was lost or counted twice, because the loop below reads one entry of
    // seen for each entry of folderThere.
    ASSERT_EQ(SavingTap::seen.size(), std::size(folderThere));
    double stamp = -1;
    for (std::size_t i = 0; i < std::size(folderThere); ++i) {
        const SavingTap::Seen& s = SavingTap::seen[i];
        EXPECT_EQ(s.failing, !folderThere[i]) << "tap " << i;
        EXPECT_EQ(s.whole, folderThere[i]) << "tap " << i;
        if (!folderThere[i]) continue;
        // The handler adds 10 even when its save fails, so the amounts lost on disk reappear
        // later: tap 6, the first after the folder returns, must store 70.
        EXPECT_EQ(s.money, 10.0 * static_cast<double>(i + 1)) << "tap " << i;
        // Strictly greater, so a record is newer than the last readable one even across the failed
        // saves, for which stamp is left unchanged.
        EXPECT_GT(s.stamp, stamp) << "tap " << i;
        stamp = s.stamp;
    }
}

// The save map's list texts follow every change of their columns from one
// save to the next (also a change the eye misses: -0 is not 0).
TEST_F(SaveRecord, TheSaveMapsListsFollowEveryChangeBetweenSaves) {
    // The order of values matters. -0.0 after 0.0 compares equal and would be missed by a plain ==
    // test for changes, the repeated 1.0 is a save without any change, and the return to 0.0
    // catches a text that is updated only on the first change.
    for (double v : {0.0, -0.0, 1.0, 1.0, 0.0, 0.5}) {
        gs().restRoom2State[4].owned = v;
        gs().tubeAnimalState[5].owned = v;
        // Must be read before the save, because saving turns the rotation and the front then names
        // the other file.
        const std::string file = gs().saveQ.front();
        scr_gameSave();
        const json m = json::parse(decode(readFile(this->file(file))).field(kSaveMap));
        // The expected texts are built anew from the state in each round, so they cannot share an
        // outdated text with the writer.
        List rr2, tube;
        for (const auto& r : gs().restRoom2State) rr2.emplace_back(r.owned);
        for (const auto& r : gs().tubeAnimalState) tube.emplace_back(r.owned);
        EXPECT_EQ(m["restRoom2State"].get<std::string>(), listWrite(rr2)) << v;
        EXPECT_EQ(m["tubeAnimalState"].get<std::string>(), listWrite(tube)) << v;
    }
    // Secures the point of the -0.0 step: if both zeros were written alike, the loop could not
    // notice a missed change.
    EXPECT_NE(listWrite({Value(-0.0)}), listWrite({Value(0.0)}));
}

// Mixes saves and backups to show that the two rotations are independent: the backup between the
// second and third save does not change which file the third save writes.
TEST_F(SaveRecord, RotationsAlternateBetweenTheTwoFilesOfEachPair) {
    struct Step {
        bool backup;
        const char* written;
    };
    const Step steps[] = {{false, "purlo_buffer00.save"},      {false, "purlo_buffer01.save"},
                          {true, "purloBackup_buffer00.save"}, {false, "purlo_buffer00.save"},
                          {true, "purloBackup_buffer01.save"}, {true, "purloBackup_buffer00.save"}};
    double money = 0;
    for (const Step& s : steps) {
        // The amount grows with each step, so a file left over from an earlier step cannot pass
        // for the one just written.
        gs().money = ++money;
        s.backup ? scr_gameBackup() : scr_gameSave();
        Decoded d = decode(readFile(file(s.written)));
        ASSERT_TRUE(d.ok) << s.written;
        EXPECT_EQ(d.field(kMoney), numberText(money)) << s.written;
    }
    // Three saves and three backups are an odd number of turns for each pair, so both rotations
    // now have their second file in front.
    EXPECT_EQ(gs().saveQ.front(), "purlo_buffer01.save");
    EXPECT_EQ(gs().saveBackupQ.front(), "purloBackup_buffer01.save");
}

// 8000 bytes is a minimum size, not a limit. A record that needs more has to be written in full,
// with its digest at the end, and still pass the check used when loading.
TEST_F(SaveRecord, LongRecordIsWrittenWholeAndStillChecks) {
    const double longText = -1.2345678901234567e-300;  // 23 characters each
    // With the sauna animals and the rest rooms below, this makes 50 * 3 + 32 * 3 + 46 = 292 long
    // numbers.
    for (auto& a : gs().animalState) a.unlocked = a.level = a.visitCount = longText;
    for (auto& a : gs().animalSaunaState) a.unlocked = a.level = a.visitCount = longText;
    for (auto& r : gs().restRoomState) r.owned = longText;
    scr_gameSave();
    Bytes b = readFile(file("purlo_buffer00.save"));
    Decoded d = decode(b);
    ASSERT_TRUE(d.ok);
    // Checks the premise of the test. If the content ever fitted into 8000 bytes, the remaining
    // lines would say nothing about long records.
    ASSERT_GT(d.end, 8000u);
    EXPECT_GE(b.size(), d.end);
    EXPECT_TRUE(digestMatches(b, d));
    EXPECT_EQ(scr_checkSaveCorruption("purlo_buffer00.save"), 1);
}

// Alters one bit at a time, starting from the intact bytes, and expects the check to fail for
// each. The offsets are worked out from the decoded texts, so they follow the layout when the
// lengths of the texts change.
TEST_F(SaveRecord, ChangingAnyByteBeforeTheDigestBreaksIt) {
    // Nine digits give the money text a first and a last byte that are different places in the
    // file.
    gs().money = 987654321;
    scr_gameSave();
    const Bytes good = readFile(file("purlo_buffer00.save"));
    Decoded d = decode(good);
    ASSERT_TRUE(d.ok);
    // Every real byte, the first and last byte of every text, the digest itself.
    std::vector<std::size_t> offsets;
    // Six reals of eight bytes each, 48 in all; the texts begin directly behind them.
    for (std::size_t i = 0; i < 48; ++i) offsets.push_back(i);
    std::size_t pos = 48;
    for (const std::string& t : d.texts) {
        // For an empty text this is its terminating zero. The flip turns it into 1, so the text
        // would run on into the one that follows.
        offsets.push_back(pos);
        if (!t.empty()) offsets.push_back(pos + t.size() - 1);
        // The extra one skips the zero byte that ends the text, which brings pos to the start of
        // the next.
        pos += t.size() + 1;
    }
    offsets.push_back(d.digestOffset);
    // The last byte before d.end is the digest's terminating zero, so the last digit of the digest
    // is two back.
    offsets.push_back(d.end - 2);
    for (std::size_t at : offsets) {
        // A new copy for each offset; otherwise the flips would pile up and a later offset would
        // fail because of an earlier one.
        Bytes bad = good;
        bad[at] ^= 0x01;
        writeFile(file("purlo_buffer00.save"), bad);
        EXPECT_EQ(scr_checkSaveCorruption("purlo_buffer00.save"), 0) << "offset " << at;
    }
    // Bytes after the digest are not part of the record.
    Bytes tail = good;
    // Lands in the padding, where the check has to ignore what it finds. The record still ends at
    // d.end.
    tail[d.end + 5] = 0x7f;
    writeFile(file("purlo_buffer00.save"), tail);
    EXPECT_EQ(scr_checkSaveCorruption("purlo_buffer00.save"), 1);
}

TEST_F(SaveRecord, NumbersSurviveTheRoundTripExactly) {
    // Chosen where number texts usually lose something: the largest 15-digit integer, 2^53 as the
    // end of the range in which all integers are exact, fractions without a finite binary form,
    // and the smallest positive double.
    const double values[] = {0,
                             1,
                             -1,
                             42,
                             999999999999999,
                             9007199254740992.0,  // 2^53
                             1e20,
                             -123456789012345.0,
                             0.1,
                             1.0 / 3.0,
                             2.5e-7,
                             1e300,
                             std::numeric_limits<double>::denorm_min()};
    // Amounts and counts are never negative and dates stay within the dates a
    // record may carry (a value outside its range makes the record damaged):
    // each field takes the values of the list that it can hold.
    for (double v : values) {
        freshState();
        const double amount = std::fabs(v);
        // std::fmod keeps the sign and brings the size below kLastDate, so a value too large for a
        // date is still tried in reduced form. Values that already are valid dates pass unchanged.
        const double date = isRecordDate(v) ? v : std::fmod(v, kLastDate);
        gs().money = amount;
        gs().animalState[7].visitCount = amount;
        gs().saunaRoomState[3].owned = v;
        gs().coupon = amount;
        gs().restRoom3State[11].owned = v;
        gs().fireKeep = amount;
        gs().masterStartSecond = date;
        // The same file name is used in each round, so the loader finds a single record file, the
        // one just written.
        scr_gamePureSave("purlo_buffer00.save");
        freshState();
        scr_gameLoad();
        // Exact equality is intended here and below: the texts must carry enough digits to give
        // back the identical double.
        EXPECT_EQ(gs().money, amount);
        EXPECT_EQ(gs().animalState[7].visitCount, amount);
        EXPECT_EQ(gs().saunaRoomState[3].owned, v);
        EXPECT_EQ(gs().coupon, amount);
        EXPECT_EQ(gs().restRoom3State[11].owned, v);
        EXPECT_EQ(gs().fireKeep, amount);
        EXPECT_EQ(gs().masterStartSecond, date);
    }
}

// Every saved field and column, changed, saved, and loaded into a new process's
// state; fields that are not saved come back at their start values.
TEST_F(SaveRecord, EverySavedFieldRoundTrips) {
    GameState& g = gs();
    int k = 1;
    // Hands out 1, 2, 3 and so on, so two fields that were swapped on the way to disk or back do
    // not compare equal. Money gets 1, goldMoney 2 and reputation 3.
    auto next = [&] { return static_cast<double>(k++); };
    g.money = next(), g.goldMoney = next(), g.reputation = next(), g.achievementLevel = next();
    g.coupon = next(), g.firstGame = 0, g.isAllTrophy = 1, g.firstBanner = 1;
    g.saunaUnlock = 1, g.restRoom2Unlock = 1, g.restRoom3Unlock = 1;
    // The dates lie in the recent past and are spaced a hundredth of a day apart, about 14
    // minutes. They stay valid for a record and still differ from one another.
    g.masterStartSecond = kNow - 0.01, g.fixMasterTime = kNow - 0.02, g.albaStartTime = kNow - 0.03;
    g.autoMoneyStartTime = kNow - 0.04, g.fireStartTime = kNow - 0.05, g.fireKeep = next();
    g.fireAlbaStartTime = kNow - 0.06, g.isItemAlba = 1;
    g.selectedBath = 37, g.selectedFireWork = 9, g.selectedBgRoom = 5;
    g.selectedMasterCatCloth = 4, g.restDoorSelectIdx = 45, g.squidSelect = 1;
    g.shopRoomLocation = 1, g.facilRoomLocation = 7, g.dogamRoomLocation = 1;
    g.BGM = 0, g.SFX = 0;
    for (auto& a : g.animalState) a.unlocked = 1, a.level = next(), a.visitCount = next();
    for (auto& r : g.restRoomState) r.owned = next();
    for (auto& r : g.itemState) r.count = next();
    for (auto& a : g.animalSaunaState) a.unlocked = 1, a.level = next(), a.visitCount = next();
    for (auto& r : g.saunaRoomState) r.owned = next();
    for (auto& r : g.itemSaunaState) r.count = next();
    for (auto& r : g.bgRoomState) r.owned = next();
    // The item and the start come from separate calls, so a slot never holds the same number in
    // both columns, and each start is a different whole number of days before kNow.
    for (auto& r : g.bakeState) r.bakeItem = next(), r.bakeStart = kNow - next();
    for (auto& r : g.restRoom2State) r.owned = next();
    for (auto& r : g.restRoom3State) r.owned = next();
    for (auto& r : g.tubeAnimalState) r.owned = next();
    g.clothRoomState[3].owned = 0;   // not saved
    g.animalSaunaState[2].seat = 5;  // not saved
    g.fireTime = 77;                 // not saved
    g.currentRoom = "rm_sauna";      // not saved
    // Taken before the state is replaced: g refers to the live state, which freshState and the
    // load overwrite.
    const GameState saved = g;
    scr_gameSave();

    freshState();
    scr_gameLoad();
    const GameState& l = gs();
    for (auto [a, b] : {std::pair{l.money, saved.money},
                        {l.goldMoney, saved.goldMoney},
                        {l.reputation, saved.reputation},
                        {l.achievementLevel, saved.achievementLevel},
                        {l.coupon, saved.coupon},
                        {l.firstGame, saved.firstGame},
                        {l.isAllTrophy, saved.isAllTrophy},
                        {l.firstBanner, saved.firstBanner},
                        {l.saunaUnlock, saved.saunaUnlock},
                        {l.restRoom2Unlock, saved.restRoom2Unlock},
                        {l.restRoom3Unlock, saved.restRoom3Unlock},
                        {l.masterStartSecond, saved.masterStartSecond},
                        {l.fixMasterTime, saved.fixMasterTime},
                        {l.albaStartTime, saved.albaStartTime},
                        {l.autoMoneyStartTime, saved.autoMoneyStartTime},
                        {l.fireStartTime, saved.fireStartTime},
                        {l.fireKeep, saved.fireKeep},
                        {l.fireAlbaStartTime, saved.fireAlbaStartTime},
                        {l.isItemAlba, saved.isItemAlba},
                        {l.selectedBath, saved.selectedBath},
                        {l.selectedFireWork, saved.selectedFireWork},
                        {l.selectedBgRoom, saved.selectedBgRoom},
                        {l.selectedMasterCatCloth, saved.selectedMasterCatCloth},
                        {l.restDoorSelectIdx, saved.restDoorSelectIdx},
                        {l.squidSelect, saved.squidSelect},
                        {l.shopRoomLocation, saved.shopRoomLocation},
                        {l.facilRoomLocation, saved.facilRoomLocation},
                        {l.dogamRoomLocation, saved.dogamRoomLocation},
                        {l.BGM, saved.BGM},
                        {l.SFX, saved.SFX}})
        EXPECT_EQ(a, b);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(l.animalState[i].unlocked, 1);
        EXPECT_EQ(l.animalState[i].level, saved.animalState[i].level);
        EXPECT_EQ(l.animalState[i].visitCount, saved.animalState[i].visitCount);
    }
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(l.animalSaunaState[i].level, saved.animalSaunaState[i].level);
        EXPECT_EQ(l.animalSaunaState[i].visitCount, saved.animalSaunaState[i].visitCount);
    }
    // Compares one column of two tables through a pointer to member. A size mismatch leaves just
    // this lambda, so the loop does not run past the shorter table and the columns after it are
    // still compared.
    auto sameColumn = [](const auto& a, const auto& b, auto member, const char* name) {
        ASSERT_EQ(a.size(), b.size()) << name;
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i].*member, b[i].*member) << name << i;
    };
    sameColumn(l.restRoomState, saved.restRoomState, &FacilityRow::owned, "restRoomState");
    sameColumn(l.itemState, saved.itemState, &ItemRow::count, "itemState");
    sameColumn(l.saunaRoomState, saved.saunaRoomState, &GoldFacilityRow::owned, "saunaRoomState");
    sameColumn(l.itemSaunaState, saved.itemSaunaState, &ItemRow::count, "itemSaunaState");
    sameColumn(l.bgRoomState, saved.bgRoomState, &GoldFacilityRow::owned, "bgRoomState");
    sameColumn(l.bakeState, saved.bakeState, &BakeRow::bakeItem, "bakeItem");
    sameColumn(l.bakeState, saved.bakeState, &BakeRow::bakeStart, "bakeStart");
    sameColumn(l.restRoom2State, saved.restRoom2State, &FacilityRow::owned, "restRoom2State");
    sameColumn(l.restRoom3State, saved.restRoom3State, &FacilityRow::owned, "restRoom3State");
    sameColumn(l.tubeAnimalState, saved.tubeAnimalState, &TubeAnimalRow::owned, "tubeAnimalState");

    // These four were changed before the save. Finding their start values again shows that they
    // are neither written to the record nor carried over from the old state.
    EXPECT_EQ(l.clothRoomState[3].owned, 1);
    EXPECT_EQ(l.animalSaunaState[2].seat, -1);
    EXPECT_EQ(l.fireTime, 0);
    EXPECT_EQ(l.currentRoom, "rm_bath00");
}

// SFX 1 sets 0.3 at once; anything else fades to 0 over 150 ms.
TEST_F(SaveRecord, LoadedEffectsGainFollowsSfx) {
    struct Case {
        double sfx;
        double atOnce, after75ms, after150ms;
    };
    // With SFX 0 the fade starts from the gain of 0.7 set below. After 75 of 150 ms half of it is
    // left, 0.35, and after another 75 ms it is 0. With SFX 1 the gain is 0.3 from the start and
    // must stay there.
    for (Case c : {Case{1, 0.3, 0.3, 0.3}, Case{0, 0.7, 0.35, 0}}) {
        freshState();
        gs().SFX = c.sfx;
        scr_gamePureSave("purlo_buffer00.save");
        freshState();
        // Set after freshState and without a fade, so the start of the fade is known and any
        // change seen afterwards comes from the load.
        audio().setEffectsGain(0.7, 0);
        scr_gameLoad();
        EXPECT_DOUBLE_EQ(audio().effectsGain(), c.atOnce) << "SFX " << c.sfx;
        // Audio time moves only through these calls, so the test checks the middle and the end of
        // the fade without waiting.
        audio().update(75);
        EXPECT_NEAR(audio().effectsGain(), c.after75ms, 1e-9) << "SFX " << c.sfx;
        audio().update(75);
        EXPECT_NEAR(audio().effectsGain(), c.after150ms, 1e-9) << "SFX " << c.sfx;
    }
}

}  // namespace
}  // namespace purlo::savetest
