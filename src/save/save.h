// Saving and loading the game.
//
// Writers: `scr_gameSave` after every change of saved state (rotating between
// "purlo_buffer00.save" and "purlo_buffer01.save" through `saveQ`) and
// `scr_gameBackup` every 30 seconds from `obj_gameBackupController` (through
// `saveBackupQ`). Each writes one whole record (save_record.h) through the
// runtime's Storage, which replaces a file only once the new one is complete,
// so a crash at any moment leaves each file either old or new. The write
// happens on the calling thread, inside the handler that made the change: the
// record is complete on disk when the call returns (a game killed right after
// loses nothing), and saveHealth() already tells how it went.
//
// Loader: `scr_gameLoad` takes the newest complete record of the four record
// files, else the older key-file saves, else "velmorand.save", else leaves
// the start values. A file that is there but cannot be read stops it before
// anything is loaded, and no writer writes until a later load can read every
// file (saveProblem(); save_screens.h tells the player). So does a newest
// record written by a newer build (saved_fields.h, kSaveFormat): an older
// copy of the game, say one a browser kept, never loads it half and never
// writes over it. A record is read only up to a bound and counts only with a
// real date and every value in its field's range (a negative count is damage,
// not progress). Values are stored as they were saved; NaN, infinities and
// texts that are not numbers count as absent and leave the field as it was.
// Which field is stored where is listed once, in save/saved_fields.h. Readers
// index tables through state/safe_index.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/util.h"
#include "save/save_record.h"

namespace purlo {

class Runtime;

constexpr const char* kBackupControllerKind = "obj_gameBackupController";
constexpr int kBackupSeconds = 30;

// The four record files in the fixed order of loading (also the tie-break).
extern const char* const kRecordFiles[4];
// The oldest key file, the only file the title's reset deletes.
constexpr const char* kOldestKeyFile = "velmorand.save";

// Dates a record may carry: kFirstDate to kLastDate (years 1-9999). A record
// stamped otherwise (NaN, infinities, the largest double) counts as damaged,
// so the stamps of later saves can always be later.
bool isRecordDate(DateTime t);
// The stamp of a record written at `now` after one stamped `newest`: the
// clock's date, or just after `newest` when the clock is not later. Stamps
// always increase and stay before kLastDate, so the record written last is
// always the one the loader takes; nullopt when no such stamp is left (the
// clock or `newest` stands at the end of the dates), and then nothing is
// written.
std::optional<DateTime> stampAfter(DateTime now, DateTime newest);
// The loader's own check of a record, shared by export and import: complete
// (size and digest), dated with a real date, and every value in its field's
// range (saved_fields.h). Its fields, else nullopt with the reason in `why`.
std::optional<SaveRecordFields> usableRecord(const std::uint8_t* data, std::size_t size,
                                             std::string* why = nullptr);
// The stamp of a record usableRecord accepts, else nullopt.
std::optional<DateTime> recordDate(const std::vector<std::uint8_t>& bytes);

// Why the save cannot go on this run. The loader then loads nothing and every
// writer writes nothing until a later load finds the problem gone.
enum class SaveProblemKind {
    File,    // a save file exists but cannot be read (no permission, a read error,
             // a link to a drive that is not there)
    Folder,  // the save folder cannot be reached or held (a link to a missing drive,
             // a file in its place, a lock that cannot be taken)
    Clock,   // no save written now could be dated later than the newest one (the
             // clock, or the newest save, stands at kLastDate)
    Newer,   // the newest save file was written by a newer build
};
struct SaveProblem {
    std::string name;    // the file's name in the storage (empty for the folder)
    std::string path;    // where it is
    std::string reason;  // why
    SaveProblemKind kind = SaveProblemKind::File;
};
const std::optional<SaveProblem>& saveProblem();

// Claims the save folder for this run before the loader reads anything (main
// sets it: it finds or makes the folder and takes its lock). Empty when the
// folder is ready, else why not; unset, the folder counts as ready.
extern std::function<std::string()> claimSaveFolder;

// Whether the last write worked. `changes` counts the switches between
// failing and working, so a notice can tell each switch once.
struct SaveHealth {
    bool failing = false;
    int changes = 0;
    std::string reason;
};
const SaveHealth& saveHealth();

// Whether a complete record was written by a newer build than this one.
bool isNewerRecord(const std::vector<std::uint8_t>& bytes);

// --- Writers ----------------------------------------------------------------------
void scr_gameSave();
void scr_gameBackup();
// Gathers the state into the save lists and `saveMap`, then writes `file`.
void scr_gamePureSave(const std::string& file);
// Builds the record from the state, the save lists and `saveMap` and writes `file`.
void scr_gameBufferSave(const std::string& file);

// The record scr_gameBufferSave would write, stamped with `stamp` (field 1).
std::vector<std::uint8_t> buildSaveRecordBytes(DateTime stamp);

// --- Loader -----------------------------------------------------------------------
// 1 when the file holds a complete record, else 0.
int scr_checkSaveCorruption(const std::string& file);
// Field 1 of a complete record, else -1.
DateTime scr_getBufferDate(const std::string& file);
// "current_time" of a key file whose "checkSum" is 1, else -1.
DateTime scr_getSaveDate(const std::string& file);
void scr_gameLoad();
// Deletes "velmorand.save"; nothing else.
void scr_gameReset();

// Applies a record held in memory (checked first). False when it is not
// complete. Its date and ranges are the caller's to check (usableRecord): the
// loader only ever hands it a record that passed them.
bool loadSaveRecordBytes(const std::uint8_t* data, std::size_t size);
// Applies a key file (the older save form).
void loadSaveKeyFile(const KeyFile& file);

// Forgets this run's newest stamp, failure report and unreadable file (for
// tests that start over in one process).
void resetSaveSession();

// --- Start-up ---------------------------------------------------------------------
// Registers obj_gameBackupController and sets start-up's load step: load the
// newest save, then start the backup timer (one global entity, so backups are
// written whatever screen is shown).
void registerSave(Runtime& rt);
// Creates the backup timer unless one exists.
void startBackupTimer();

}  // namespace purlo
