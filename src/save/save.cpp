#include "save/save.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <optional>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save_record.h"
#include "save/save_screens.h"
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
    if (isRecordDate(t) && t > newestStamp()) newestStamp() = t;
}

// Whether saving works, for the player's notice and stderr.
SaveHealth& health() {
    static SaveHealth h;
    return h;
}

std::optional<SaveProblem>& problem() {
    static std::optional<SaveProblem> p;
    return p;
}

void setFailing(bool failing, const std::string& reason) {
    SaveHealth& h = health();
    if (h.failing == failing) return;
    h.failing = failing;
    h.reason = reason;
    ++h.changes;
}

void applyEffectsGain() {
    setEffectsOn(gs().SFX == 1);
}

// A key file as read from the storage, or nullopt when it is missing, too
// large or not a key file.
std::optional<KeyFile> readKeyFile(const std::string& name) {
    StoredFile f = rt().storage.read(name, kMaxStoredFileBytes);
    KeyFile kf;
    if (f.state != FileState::Ok || !kf.loadBytes(f.bytes)) return std::nullopt;
    return kf;
}

void loadKeyFileNamed(const std::string& name) {
    if (auto kf = readKeyFile(name)) loadSaveKeyFile(*kf);
}

// The files the loader reads when no record file is complete.
constexpr const char* kKeyFiles[] = {"purlo00.save", "purlo01.save", "purloBackup00.save",
                                     "purloBackup01.save", kOldestKeyFile};

// Stops loading: nothing is loaded and nothing will be written this run.
void noteProblem(const std::string& name, const std::string& reason) {
    problem() = SaveProblem{name, rt().storage.path(name), reason, SaveProblemKind::File};
    std::cerr << "purlo: save file '" << problem()->path << "' exists but cannot be read ("
              << reason << "); to keep the progress in it, the game writes no save\n";
}

void noteNewer(const std::string& name) {
    problem() = SaveProblem{name, rt().storage.path(name), "written by a newer version",
                            SaveProblemKind::Newer};
    std::cerr << "purlo: save file '" << problem()->path
              << "' was written by a newer version of the game; to keep the progress in it, "
                 "this one loads nothing and writes no save\n";
}

void noteFolderProblem(const std::string& reason) {
    const std::string& dir = rt().storage.dir();
    problem() = SaveProblem{"", dir.empty() ? "." : dir, reason, SaveProblemKind::Folder};
    std::cerr << "purlo: " << reason << "; the game writes no save and starts no new game\n";
}

// A clock at the last date a record may carry, or a record dated (nearly)
// there, leaves no later stamp for the next save: the game does not go on.
bool noteClockProblem(const std::string& newestFile) {
    const DateTime now = rt().now();
    if (stampAfter(now, newestStamp())) return false;
    const bool clockAtEnd =
        stampAfter(now, -std::numeric_limits<double>::infinity()) == std::nullopt;
    const std::string path = newestFile.empty() ? "" : rt().storage.path(newestFile);
    problem() = SaveProblem{newestFile, path, "", SaveProblemKind::Clock};
    if (clockAtEnd) {
        problem()->reason = "the clock stands at " + formatDateTime(std::min(now, kLastDate)) +
                            ", the end of the dates a save can carry";
        std::cerr << "purlo: " << problem()->reason
                  << ", so no save could be dated after the last one; set the clock to the "
                     "right date and start again (nothing was written)\n";
    } else {
        problem()->reason = "the newest save is dated " + formatDateTime(newestStamp()) +
                            ", the end of the dates a save can carry";
        std::cerr << "purlo: " << problem()->reason << " ('" << path
                  << "'), so no save could be dated after it and nothing was written; to go on "
                     "with its progress, move the save files aside and bring that file back with "
                     "--import-save, which dates it now\n";
    }
    return true;
}

}  // namespace

void resetSaveSession() {
    newestStamp() = -std::numeric_limits<double>::infinity();
    health() = SaveHealth{};
    problem().reset();
}

std::function<std::string()> claimSaveFolder;

const std::optional<SaveProblem>& saveProblem() {
    return problem();
}

const SaveHealth& saveHealth() {
    return health();
}

std::optional<DateTime> stampAfter(DateTime now, DateTime newest) {
    DateTime t = std::isfinite(now) ? std::clamp(now, kFirstDate, kLastDate) : 0;
    if (t <= newest) t = std::nextafter(newest, kLastDate);
    if (!(t > newest && t < kLastDate)) return std::nullopt;
    return t;
}

bool isRecordDate(DateTime t) {
    return std::isfinite(t) && t >= kFirstDate && t <= kLastDate;
}

bool isNewerRecord(const std::vector<std::uint8_t>& bytes) {
    auto rec = readSaveRecord(bytes);
    return rec && savedFormat(*rec) > kSaveFormat;
}

std::optional<SaveRecordFields> usableRecord(const std::uint8_t* data, std::size_t size,
                                             std::string* why) {
    auto rec = readSaveRecord(data, size);
    auto fail = [&](const std::string& what) {
        if (why) *why = what;
        return std::nullopt;
    };
    if (!rec)
        return fail("not a complete save record of this game (damaged or another kind of file)");
    if (!isRecordDate(rec->reals[0])) return fail("its date is not a real date");
    if (std::string bad = savedValueOutOfRange(*rec); !bad.empty())
        return fail("its value of '" + bad + "' is one the game never saves");
    return rec;
}

std::optional<DateTime> recordDate(const std::vector<std::uint8_t>& bytes) {
    auto rec = usableRecord(bytes.data(), bytes.size());
    if (!rec) return std::nullopt;
    return rec->reals[0];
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
    if (problem()) {
        // A save file could not be read: writing anything could replace it.
        setFailing(true, "save file '" + problem()->path + "' cannot be read");
        return;
    }
    const std::optional<DateTime> stamp = stampAfter(r.now(), newestStamp());
    if (stamp) newestStamp() = *stamp;
    std::string why;
    if (!stamp) {
        why = "the clock stands at the last date a save can carry";
    } else if (r.storage.writeBytes(file, buildSaveRecordBytes(*stamp), &why)) {
        if (health().failing) std::cerr << "purlo: saving works again\n";
        setFailing(false, "");
        return;
    }
    // The storage writes through a temporary file, so the old content of
    // `file` and the other file of its pair are untouched; play goes on.
    if (!health().failing)
        std::cerr << "purlo: cannot write save file '" << r.storage.path(file) << "' (" << why
                  << "); progress stays in memory and the next save tries again\n";
    setFailing(true, why);
}

// --- Loader -----------------------------------------------------------------------

int scr_checkSaveCorruption(const std::string& file) {
    auto bytes = rt().storage.readBytes(file);
    return bytes && saveRecordComplete(bytes->data(), bytes->size()) ? 1 : 0;
}

DateTime scr_getBufferDate(const std::string& file) {
    auto bytes = rt().storage.readBytes(file);
    if (!bytes) return -1;
    return recordDate(*bytes).value_or(-1);
}

DateTime scr_getSaveDate(const std::string& file) {
    auto kf = readKeyFile(file);
    if (!kf || kf->readReal("check", "checkSum", 0) != 1) return -1;
    return kf->readReal("check", "current_time", -1);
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
    problem().reset();
    g.goldAwaitingResult = 0;  // a payment held for a result belongs to the state replaced
    g.vipWaiting.clear();      // and so do the announcements still waiting
    if (claimSaveFolder) {
        if (std::string why = claimSaveFolder(); !why.empty()) {
            noteFolderProblem(why);
            return;
        }
    }

    // 1-2: the newest complete record file; ties go to the first in order. A
    // file that is there but cannot be read might be the newest: nothing is
    // loaded then, and no save may replace it.
    DateTime dates[4];
    StoredFile files[4];
    int best = -1;
    for (int i = 0; i < 4; ++i) {
        dates[i] = -1;
        files[i] = st.read(kRecordFiles[i], kMaxStoredFileBytes);
        if (files[i].state == FileState::Unreadable) {
            noteProblem(kRecordFiles[i], files[i].reason);
            return;
        }
        if (files[i].state != FileState::Ok) continue;
        if (auto d = recordDate(files[i].bytes)) dates[i] = *d;
        if (dates[i] != -1) {
            noteStamp(dates[i]);
            if (best < 0 || dates[i] > dates[best]) best = i;
        }
    }
    if (best >= 0 && isNewerRecord(files[best].bytes)) {
        noteNewer(kRecordFiles[best]);
        return;
    }
    if (noteClockProblem(best >= 0 ? kRecordFiles[best] : "")) return;
    if (best >= 0) {
        loadSaveRecordBytes(files[best].bytes.data(), files[best].bytes.size());
        return;
    }
    for (const char* name : kKeyFiles) {
        StoredFile f = st.read(name, kMaxStoredFileBytes);
        if (f.state == FileState::Unreadable) {
            noteProblem(name, f.reason);
            return;
        }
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
    loadKeyFileNamed(kOldestKeyFile);
}

void scr_gameReset() {
    if (rt().storage.exists(kOldestKeyFile)) rt().storage.remove(kOldestKeyFile);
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
    registerSaveScreens(runtime);
    gameLoadHook = [] {
        scr_gameLoad();
        if (saveProblem()) {
            // Nothing goes on until every save file can be read (or the player quits).
            rt().gotoScreen(kSaveProblemScreen);
            return false;
        }
        startBackupTimer();
        startSaveNotice();
        return true;
    };
}

}  // namespace purlo
