#include "save/save.h"

#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <optional>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save_record.h"
#include "state/game_state.h"
#include "state/startup.h"

namespace purlo {

const char* const kRecordFiles[4] = {"purlo_buffer00.save", "purlo_buffer01.save",
                                     "purloBackup_buffer00.save", "purloBackup_buffer01.save"};

namespace {

using G = GameState;

constexpr double kEffectsGain = 0.3;
constexpr int kEffectsFadeMs = 150;

// --- Session state of the writers --------------------------------------------------

// The newest stamp written or seen on a complete record this run. Every new
// record is stamped later than it, so the record written last is always the
// newest one the loader sees: also when two saves fall in the same instant
// (the tie-break would pick the older file) or the clock was set back since
// the files were written (the loader would keep picking the old progress).
DateTime& newestStamp() {
    static DateTime t = -std::numeric_limits<double>::infinity();
    return t;
}

void noteStamp(DateTime t) {
    if (std::isfinite(t) && t > newestStamp()) newestStamp() = t;
}

DateTime nextStamp(DateTime now) {
    DateTime t = std::isfinite(now) ? now : 0;
    if (t <= newestStamp()) {
        DateTime later = std::nextafter(newestStamp(), std::numeric_limits<double>::infinity());
        t = std::isfinite(later) ? later : newestStamp();  // a stamp must stay a usable date
    }
    newestStamp() = t;
    return t;
}

// A failing write is reported once, not on every save, until saving works again.
bool& writeFailureReported() {
    static bool reported = false;
    return reported;
}

// --- Gathering -----------------------------------------------------------------------

template <typename Row>
void gather(List& out, const std::vector<Row>& table, double Row::*column) {
    out.clear();
    out.reserve(table.size());
    for (const Row& row : table) out.emplace_back(row.*column);
}

// --- Reading helpers -------------------------------------------------------------------

void setReal(double& field, double v) {
    if (std::isfinite(v)) field = v;
}

void setNumber(double& field, const std::string& text) {
    if (auto v = parseNumber(text)) field = *v;
}

void setNumber(double& field, const Value& v) {
    if (auto n = valueNumber(v)) field = *n;
}

// A list text; a damaged one reads as empty, which changes nothing.
List readListText(const std::string& text) {
    auto l = listRead(text);
    return l ? std::move(*l) : List{};
}

// Sets the column of the first rows from a list; entries beyond the table and
// entries that are not numbers change nothing.
template <typename Row>
void applyColumn(std::vector<Row>& table, double Row::*column, const List& list,
                 std::size_t count) {
    std::size_t n = std::min({count, list.size(), table.size()});
    for (std::size_t i = 0; i < n; ++i) setNumber(table[i].*column, list[i]);
}
template <typename Row>
void applyColumn(std::vector<Row>& table, double Row::*column, const List& list) {
    applyColumn(table, column, list, list.size());
}

// unlocked / level / visitCount of the animals, driven by the unlocked list.
template <typename Row>
void applyAnimals(std::vector<Row>& table, const List& unlocked, const List& level,
                  const List& visits) {
    applyColumn(table, &Row::unlocked, unlocked);
    applyColumn(table, &Row::level, level, unlocked.size());
    applyColumn(table, &Row::visitCount, visits, unlocked.size());
}

// Puts the saved lists just read (the savelist* fields) into their tables.
void applySavedLists(G& g) {
    applyAnimals(g.animalState, g.savelistAnimalLock, g.savelistAnimalLevel,
                 g.savelistAnimalVisitNum);
    applyColumn(g.restRoomState, &FacilityRow::owned, g.savelistRestRoomLock);
    applyColumn(g.itemState, &ItemRow::count, g.savelistItemNum);
    applyAnimals(g.animalSaunaState, g.savelistSaunaAnimalLock, g.savelistSaunaAnimalLevel,
                 g.savelistSaunaAnimalVisitNum);
    applyColumn(g.saunaRoomState, &GoldFacilityRow::owned, g.savelistSaunaRoomLock);
    applyColumn(g.itemSaunaState, &ItemRow::count, g.savelistSaunaItemNum);
    applyColumn(g.bgRoomState, &GoldFacilityRow::owned, g.savelistBgRoomLock);
    applyColumn(g.bakeState, &BakeRow::bakeItem, g.savelistBakeIndex);
    applyColumn(g.bakeState, &BakeRow::bakeStart, g.savelistBakeTime, g.savelistBakeIndex.size());
}

void applyEffectsGain() {
    if (gs().SFX == 1)
        rt().audio().setEffectsGain(kEffectsGain, 0);
    else
        rt().audio().setEffectsGain(0, kEffectsFadeMs);
}

void loadKeyFileNamed(const std::string& name) {
    if (!rt().storage.exists(name)) return;
    KeyFile file;
    if (file.load(rt().storage.path(name))) loadSaveKeyFile(file);
}

}  // namespace

void resetSaveSession() {
    newestStamp() = -std::numeric_limits<double>::infinity();
    writeFailureReported() = false;
}

// --- Writers -------------------------------------------------------------------------

namespace {

// Saves to the file at the front of a rotation and moves it to the back.
void saveToNextOf(std::deque<std::string>& queue) {
    if (queue.empty()) return;
    std::string file = queue.front();
    queue.pop_front();
    scr_gamePureSave(file);
    queue.push_back(file);
}

}  // namespace

void scr_gameSave() {
    saveToNextOf(gs().saveQ);
}

void scr_gameBackup() {
    saveToNextOf(gs().saveBackupQ);
}

void scr_gamePureSave(const std::string& file) {
    G& g = gs();
    gather(g.savelistAnimalLock, g.animalState, &AnimalRow::unlocked);
    gather(g.savelistAnimalLevel, g.animalState, &AnimalRow::level);
    gather(g.savelistAnimalVisitNum, g.animalState, &AnimalRow::visitCount);
    gather(g.savelistRestRoomLock, g.restRoomState, &FacilityRow::owned);
    gather(g.savelistItemNum, g.itemState, &ItemRow::count);
    gather(g.savelistSaunaAnimalLock, g.animalSaunaState, &SaunaAnimalRow::unlocked);
    gather(g.savelistSaunaAnimalLevel, g.animalSaunaState, &SaunaAnimalRow::level);
    gather(g.savelistSaunaAnimalVisitNum, g.animalSaunaState, &SaunaAnimalRow::visitCount);
    gather(g.savelistSaunaRoomLock, g.saunaRoomState, &GoldFacilityRow::owned);
    gather(g.savelistSaunaItemNum, g.itemSaunaState, &ItemRow::count);
    gather(g.savelistBgRoomLock, g.bgRoomState, &GoldFacilityRow::owned);
    gather(g.savelistBakeIndex, g.bakeState, &BakeRow::bakeItem);
    gather(g.savelistBakeTime, g.bakeState, &BakeRow::bakeStart);
    gather(g.savelistRestRoom2Lock, g.restRoom2State, &FacilityRow::owned);
    gather(g.savelistRestRoom3Lock, g.restRoom3State, &FacilityRow::owned);
    gather(g.savelistTubeLock, g.tubeAnimalState, &TubeAnimalRow::owned);

    g.saveMap.clear();
    g.saveMap["selectedBgRoom"] = g.selectedBgRoom;
    g.saveMap["selectedMasterCatCloth"] = g.selectedMasterCatCloth;
    g.saveMap["restRoom2State"] = listWrite(g.savelistRestRoom2Lock);
    g.saveMap["restRoom2Unlock"] = g.restRoom2Unlock;
    g.saveMap["restRoom3State"] = listWrite(g.savelistRestRoom3Lock);
    g.saveMap["restRoom3Unlock"] = g.restRoom3Unlock;
    g.saveMap["tubeAnimalState"] = listWrite(g.savelistTubeLock);
    g.saveMap["fixMasterTime"] = g.fixMasterTime;
    g.saveMap["coupon"] = g.coupon;
    g.saveMap["firstBanner"] = g.firstBanner;
    g.saveMap["squidSelect"] = g.squidSelect;
    g.saveMap["restDoorSelectIdx"] = g.restDoorSelectIdx;

    scr_gameBufferSave(file);
}

std::vector<std::uint8_t> buildSaveRecordBytes(DateTime stamp) {
    const G& g = gs();
    SaveRecordWriter w;
    w.real(stamp);
    w.real(g.masterStartSecond);
    w.real(g.albaStartTime);
    w.real(g.autoMoneyStartTime);
    w.real(g.fireStartTime);
    w.real(g.fireAlbaStartTime);
    auto num = [&](double v) { w.text(numberText(v)); };
    auto list = [&](const List& l) { w.text(listWrite(l)); };
    num(g.money);
    num(g.goldMoney);
    num(g.reputation);
    list(g.savelistAnimalLock);
    list(g.savelistAnimalLevel);
    list(g.savelistAnimalVisitNum);
    list(g.savelistRestRoomLock);
    list(g.savelistItemNum);
    num(g.isItemAlba);
    num(g.firstGame);
    num(g.selectedBath);
    num(g.achievementLevel);
    num(g.isAllTrophy);
    num(g.BGM);
    num(g.SFX);
    list(g.savelistSaunaAnimalLock);
    list(g.savelistSaunaAnimalLevel);
    list(g.savelistSaunaAnimalVisitNum);
    list(g.savelistSaunaRoomLock);
    list(g.savelistSaunaItemNum);
    list(g.savelistBgRoomLock);
    list(g.savelistBakeIndex);
    list(g.savelistBakeTime);
    num(g.fireKeep);
    num(g.saunaUnlock);
    num(g.shopRoomLocation);
    num(g.facilRoomLocation);
    num(g.dogamRoomLocation);
    num(g.selectedFireWork);
    w.text(mapWrite(g.saveMap));
    return w.finish();
}

void scr_gameBufferSave(const std::string& file) {
    Runtime& r = rt();
    std::vector<std::uint8_t> bytes = buildSaveRecordBytes(nextStamp(r.now()));
    if (r.storage.writeBytes(file, bytes)) {
        writeFailureReported() = false;
        return;
    }
    // The storage writes through a temporary file, so the old content of
    // `file` and the other file of its pair are untouched; play goes on.
    if (!writeFailureReported()) {
        std::cerr << "purlo: cannot write save file '" << r.storage.path(file)
                  << "'; progress stays in memory and the next save tries again\n";
        writeFailureReported() = true;
    }
}

// --- Loader -----------------------------------------------------------------------

int scr_checkSaveCorruption(const std::string& file) {
    auto bytes = rt().storage.readBytes(file);
    return bytes && saveRecordComplete(bytes->data(), bytes->size()) ? 1 : 0;
}

DateTime scr_getBufferDate(const std::string& file) {
    if (!rt().storage.exists(file)) return -1;
    auto bytes = rt().storage.readBytes(file);
    if (!bytes) return -1;
    auto rec = readSaveRecord(*bytes);
    if (!rec || !std::isfinite(rec->reals[0])) return -1;
    return rec->reals[0];
}

DateTime scr_getSaveDate(const std::string& file) {
    if (!rt().storage.exists(file)) return -1;
    KeyFile kf;
    if (!kf.load(rt().storage.path(file))) return -1;
    if (kf.readReal("check", "checkSum", 0) != 1) return -1;
    return kf.readReal("check", "current_time", -1);
}

bool loadSaveRecordBytes(const std::uint8_t* data, std::size_t size) {
    auto rec = readSaveRecord(data, size);
    if (!rec) return false;
    G& g = gs();
    const auto& t = rec->texts;  // t[k] is record field k + 7
    auto field = [&](int n) -> const std::string& { return t[static_cast<std::size_t>(n - 7)]; };

    setReal(g.masterStartSecond, rec->reals[1]);
    setReal(g.albaStartTime, rec->reals[2]);
    setReal(g.autoMoneyStartTime, rec->reals[3]);
    setReal(g.fireStartTime, rec->reals[4]);
    setReal(g.fireAlbaStartTime, rec->reals[5]);

    setNumber(g.money, field(7));
    setNumber(g.goldMoney, field(8));
    setNumber(g.reputation, field(9));

    g.savelistAnimalLock = readListText(field(10));
    g.savelistAnimalLevel = readListText(field(11));
    g.savelistAnimalVisitNum = readListText(field(12));
    g.savelistRestRoomLock = readListText(field(13));
    g.savelistItemNum = readListText(field(14));

    setNumber(g.isItemAlba, field(15));
    setNumber(g.firstGame, field(16));
    setNumber(g.selectedBath, field(17));
    setNumber(g.achievementLevel, field(18));
    setNumber(g.isAllTrophy, field(19));
    setNumber(g.BGM, field(20));
    setNumber(g.SFX, field(21));
    applyEffectsGain();

    g.savelistSaunaAnimalLock = readListText(field(22));
    g.savelistSaunaAnimalLevel = readListText(field(23));
    g.savelistSaunaAnimalVisitNum = readListText(field(24));
    g.savelistSaunaRoomLock = readListText(field(25));
    g.savelistSaunaItemNum = readListText(field(26));
    g.savelistBgRoomLock = readListText(field(27));
    g.savelistBakeIndex = readListText(field(28));
    g.savelistBakeTime = readListText(field(29));
    applySavedLists(g);

    setNumber(g.fireKeep, field(30));
    setNumber(g.saunaUnlock, field(31));
    setNumber(g.shopRoomLocation, field(32));
    setNumber(g.facilRoomLocation, field(33));
    setNumber(g.dogamRoomLocation, field(34));
    setNumber(g.selectedFireWork, field(35));

    // The save map: every key optional, a missing or unreadable one leaves its
    // field as it was.
    g.saveMap.clear();
    if (auto m = mapRead(field(36))) g.saveMap = std::move(*m);
    auto number = [&](const char* key, double& out) {
        auto it = g.saveMap.find(key);
        if (it != g.saveMap.end()) setNumber(out, it->second);
    };
    auto column = [&](const char* key, List& scratch, auto& table, auto member) {
        auto it = g.saveMap.find(key);
        if (it == g.saveMap.end()) return;
        const std::string* text = std::get_if<std::string>(&it->second);
        scratch = text ? readListText(*text) : List{};
        applyColumn(table, member, scratch);
    };
    number("selectedBgRoom", g.selectedBgRoom);
    number("selectedMasterCatCloth", g.selectedMasterCatCloth);
    column("restRoom2State", g.savelistRestRoom2Lock, g.restRoom2State, &FacilityRow::owned);
    number("restRoom2Unlock", g.restRoom2Unlock);
    column("restRoom3State", g.savelistRestRoom3Lock, g.restRoom3State, &FacilityRow::owned);
    number("restRoom3Unlock", g.restRoom3Unlock);
    column("tubeAnimalState", g.savelistTubeLock, g.tubeAnimalState, &TubeAnimalRow::owned);
    number("fixMasterTime", g.fixMasterTime);
    number("coupon", g.coupon);
    number("firstBanner", g.firstBanner);
    number("squidSelect", g.squidSelect);
    number("restDoorSelectIdx", g.restDoorSelectIdx);
    return true;
}

void loadSaveKeyFile(const KeyFile& file) {
    G& g = gs();
    // A missing key gives the reader's default; a key that is present but holds
    // no finite number leaves the field as it was.
    auto number = [&](const char* key, double& out, double def) {
        if (!file.has("gameState", key)) {
            out = def;
            return;
        }
        setNumber(out, file.readText("gameState", key, ""));
    };
    auto list = [&](const char* key) { return readListText(file.readText("gameState", key, "")); };

    number("money", g.money, 0);
    number("goldmoney", g.goldMoney, 0);
    number("reputation", g.reputation, 0);
    number("masterState", g.masterStartSecond, -1);
    number("firstGame", g.firstGame, 1);
    number("selectedBath", g.selectedBath, 26);
    number("autoMoneyStartTime", g.autoMoneyStartTime, 0);
    number("archivementLevel", g.achievementLevel, 1);
    number("AllTrophy", g.isAllTrophy, 0);
    number("albaTimeState", g.albaStartTime, -1);
    number("isItemAlba", g.isItemAlba, 0);
    number("BGM", g.BGM, 1);
    number("SFX", g.SFX, 1);
    applyEffectsGain();

    g.savelistAnimalLock = list("animalLock");
    g.savelistAnimalLevel = list("animalLevel");
    g.savelistAnimalVisitNum = list("animalVisitNum");
    g.savelistRestRoomLock = list("restRoomLock");
    g.savelistItemNum = list("itemNum");
    g.savelistSaunaAnimalLock = list("animalSaunaLock");
    g.savelistSaunaAnimalLevel = list("animalSaunaLevel");
    g.savelistSaunaAnimalVisitNum = list("animalSaunaVisitNum");
    g.savelistSaunaRoomLock = list("saunaRoomLock");
    g.savelistSaunaItemNum = list("itemSaunaNum");
    g.savelistBgRoomLock = list("bgRoomLock");
    g.savelistBakeIndex = list("bakeIndex");
    g.savelistBakeTime = list("bakeTime");
    applySavedLists(g);

    number("fireKeep", g.fireKeep, 0);
    number("fireStartTime", g.fireStartTime, 0);
    number("fireAlbaStartTime", g.fireAlbaStartTime, 0);
    number("saunaUnlock", g.saunaUnlock, 0);
    number("shopRoomLocation", g.shopRoomLocation, 0);
    number("facilRoomLocation", g.facilRoomLocation, 0);
    number("dogamRoomLocation", g.dogamRoomLocation, 0);
    number("selectedFireWork", g.selectedFireWork, 0);
    number("selectedBgRoom", g.selectedBgRoom, 0);
}

void scr_gameLoad() {
    G& g = gs();
    Storage& st = rt().storage;

    // 1-2: the newest complete record file; ties go to the first in order.
    DateTime dates[4];
    std::optional<std::vector<std::uint8_t>> bytes[4];
    int best = -1;
    for (int i = 0; i < 4; ++i) {
        dates[i] = -1;
        if (!st.exists(kRecordFiles[i])) continue;
        bytes[i] = st.readBytes(kRecordFiles[i]);
        if (!bytes[i]) continue;
        auto rec = readSaveRecord(*bytes[i]);
        if (rec && std::isfinite(rec->reals[0])) dates[i] = rec->reals[0];
        if (dates[i] != -1) {
            noteStamp(dates[i]);
            if (best < 0 || dates[i] > dates[best]) best = i;
        }
    }
    if (best >= 0) {
        loadSaveRecordBytes(bytes[best]->data(), bytes[best]->size());
        return;
    }

    // 3-4: the older key-file pairs; the rotation is turned so that the next
    // record goes to the file whose number matches the key file loaded.
    auto pair = [&](const char* first, const char* second, std::deque<std::string>& queue,
                    const char* record0, const char* record1) {
        if (!st.exists(first) && !st.exists(second)) return false;
        if (scr_getSaveDate(first) > scr_getSaveDate(second)) {
            loadKeyFileNamed(first);
            queue = {record0, record1};
        } else {
            loadKeyFileNamed(second);
            queue = {record1, record0};
        }
        return true;
    };
    if (pair("purlo00.save", "purlo01.save", g.saveQ, kRecordFiles[0], kRecordFiles[1])) return;
    if (pair("purloBackup00.save", "purloBackup01.save", g.saveBackupQ, kRecordFiles[2],
             kRecordFiles[3]))
        return;

    // 5: the oldest single key file.
    loadKeyFileNamed("velmorand.save");
}

void scr_gameReset() {
    if (rt().storage.exists("velmorand.save")) rt().storage.remove("velmorand.save");
}

// --- Backup timer -------------------------------------------------------------------

namespace {

class ObjGameBackupController : public Entity {
  public:
    void onCreate() override { alarm[0] = kBackupSeconds * kFps; }
    void onAlarm(int n) override {
        if (n != 0) return;
        scr_gameBackup();
        alarm[0] = kBackupSeconds * kFps;
    }
    void dumpFields(nlohmann::json& out) const override { out["alarm0"] = alarm[0]; }
};

}  // namespace

void startBackupTimer() {
    Runtime& r = rt();
    if (!r.registry.find(kBackupControllerKind) || r.instanceExists(kBackupControllerKind)) return;
    r.createGlobal(kBackupControllerKind);
}

void registerSave(Runtime& runtime) {
    runtime.registry.add<ObjGameBackupController>(kBackupControllerKind);
    gameLoadHook = [] {
        scr_gameLoad();
        startBackupTimer();
    };
}

}  // namespace purlo
