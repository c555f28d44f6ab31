#include "save/save.h"

#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <optional>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save_record.h"
#include "save/saved_fields.h"
#include "state/effects_gain.h"
#include "state/game_state.h"
#include "state/startup.h"

namespace purlo {

const char* const kRecordFiles[4] = {"purlo_buffer00.save", "purlo_buffer01.save",
                                     "purloBackup_buffer00.save", "purloBackup_buffer01.save"};

namespace {

using G = GameState;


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

void applyEffectsGain() {
    setEffectsOn(gs().SFX == 1);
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
    gatherSavedFields(gs());
    scr_gameBufferSave(file);
}

std::vector<std::uint8_t> buildSaveRecordBytes(DateTime stamp) {
    SaveRecordWriter w;
    w.real(stamp);
    writeSavedFields(gs(), w);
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
    readSavedFields(gs(), *rec);
    applyEffectsGain();
    return true;
}

void loadSaveKeyFile(const KeyFile& file) {
    readKeyFileFields(gs(), file);
    applyEffectsGain();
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
