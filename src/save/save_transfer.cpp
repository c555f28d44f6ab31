// Export and import of progress (see save_transfer.h).
#include "save/save_transfer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "save/save.h"
#include "save/save_record.h"

namespace purlo {

namespace {

namespace fs = std::filesystem;

// The files of the save folder an import keeps aside: the records and the
// older key files.
constexpr const char* kKeptFiles[] = {
    "purlo_buffer00.save",       "purlo_buffer01.save", "purloBackup_buffer00.save",
    "purloBackup_buffer01.save", "purlo00.save",        "purlo01.save",
    "purloBackup00.save",        "purloBackup01.save",  kOldestKeyFile};

struct Newest {
    std::vector<std::uint8_t> bytes;
    DateTime date = -1;
};

// The newest complete record of the folder, as the loader would choose it.
// False with a reason when a record file cannot be read (the newest could be
// that one).
bool newestRecord(const Storage& saves, std::optional<Newest>& out, std::string& why) {
    // Emptied first, so that a result from an earlier call cannot pass for this one's.
    out.reset();
    for (const char* name : kRecordFiles) {
        StoredFile f = saves.read(name, kMaxStoredFileBytes);
        if (f.state == FileState::Unreadable) {
            why = "save file '" + saves.path(name) + "' cannot be read (" + f.reason + ")";
            return false;
        }
        // A missing or far too large file is no candidate, but it does not stop the search as an
        // unreadable one does.
        if (f.state != FileState::Ok) continue;
        auto d = recordDate(f.bytes);
        // Files without a usable date are passed over. On equal dates the earlier name in
        // kRecordFiles stays: with dates 10, 12 and 12 the second file is chosen.
        if (!d || *d == -1 || (out && *d <= out->date)) continue;
        out = Newest{std::move(f.bytes), *d};
    }
    return true;
}

std::string backupFolderName(DateTime now) {
    // A clock outside the dates a record can carry is replaced by date 0, so the name can still be
    // formed. Colons become dashes because Windows does not allow them in file names.
    std::string stamp = formatDateTime(isRecordDate(now) ? now : 0);
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    return kImportBackupPrefix + stamp;
}

}  // namespace

bool exportRecord(const Storage& saves, std::vector<std::uint8_t>& bytes, DateTime& date,
                  std::string& message) {
    std::optional<Newest> newest;
    // `bytes` and `date` are set only on success; on failure the caller's values stay and
    // `message` holds the reason.
    if (!newestRecord(saves, newest, message)) return false;
    if (!newest) {
        message = "no complete save record in '" + saves.dir() +
                  "' to export (a game writes one as soon as it has started)";
        return false;
    }
    bytes = std::move(newest->bytes);
    date = newest->date;
    return true;
}

bool exportSave(const Storage& saves, const std::string& file, std::string& message) {
    std::vector<std::uint8_t> bytes;
    DateTime date = -1;
    if (!exportRecord(saves, bytes, date, message)) return false;
    const bool toOutput = file == "-";
    std::string why;
    // The message is returned and not printed here, so it cannot mix with the record's bytes on
    // standard output.
    if (!(toOutput ? writeStandardOutput(bytes, why) : writePlainFile(file, bytes, why))) {
        message = "nothing was exported: " + why;
        return false;
    }
    message = "exported the progress saved at " + formatDateTime(date) + " to " +
              (toOutput ? std::string("standard output") : "'" + file + "'");
    return true;
}

bool importSave(const Storage& saves, const std::string& file, DateTime now, std::string& message) {
    const bool fromInput = file == "-";
    const std::string from = fromInput ? "standard input" : "'" + file + "'";
    StoredFile f = fromInput ? readStandardInput(kMaxStoredFileBytes)
                             : readPlainFile(file, kMaxStoredFileBytes);
    // Each state but Ok ends here, before the save folder has been touched; importRecord does all
    // checking of content and all writing.
    switch (f.state) {
        case FileState::Missing:
            message = from + " does not exist; nothing was changed";
            return false;
        case FileState::Unreadable:
            message = from + " cannot be read (" + f.reason + "); nothing was changed";
            return false;
        case FileState::TooLarge:
            message = from +
                      " is far larger than any save record: not a save of this game; nothing "
                      "was changed";
            return false;
        case FileState::Ok:
            break;
    }
    return importRecord(saves, std::move(f.bytes), from, now, message);
}

bool importRecord(const Storage& saves, std::vector<std::uint8_t> record, const std::string& from,
                  DateTime now, std::string& message) {
    // 1. The loader's own check: what it would not load is never installed.
    std::string why;
    // Everything below relies on this check: restampSaveRecord changes nothing in an incomplete
    // record, and its result is not looked at further down.
    if (!usableRecord(record.data(), record.size(), &why)) {
        message = from + " is refused: " + why + "; nothing was changed";
        return false;
    }
    if (isNewerRecord(record)) {
        message = from +
                  " was saved by a newer version of the game; update the game to load it. "
                  "Nothing was changed";
        return false;
    }

    // 2. Every current file must be readable, so that it can be kept.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> current;
    for (const char* name : kKeptFiles) {
        StoredFile c = saves.read(name, kMaxStoredFileBytes);
        if (c.state == FileState::Unreadable) {
            message = "save file '" + saves.path(name) + "' cannot be read (" + c.reason +
                      "), so it cannot be kept; nothing was changed";
            return false;
        }
        if (c.state == FileState::TooLarge) {
            // Far too large to be progress; it stays where it is, untouched.
            continue;
        }
        // Key files are kept as well as records; below, one that yields no date simply does not
        // count towards the newest.
        if (c.state == FileState::Ok) current.emplace_back(name, std::move(c.bytes));
    }

    // The stamp, later than every current record so that the loader takes it.
    DateTime newest = -std::numeric_limits<double>::infinity();
    for (const auto& [name, bytes] : current)
        if (auto d = recordDate(bytes)) newest = std::max(newest, *d);
    const std::optional<DateTime> stamp = stampAfter(now, newest);
    // Tested before the backup folder is made, so this refusal leaves no empty folder behind.
    if (!stamp) {
        message =
            "no date is left after the newest current save (the clock or that save "
            "stands at the last date a save can carry); set the clock right; nothing "
            "was changed";
        return false;
    }

    // 3. Copies of them in a new dated folder, flushed before anything changes.
    std::string folder;
    // With nothing to keep, no folder is made and `folder` stays empty, which the messages at the
    // end test.
    if (!current.empty()) {
        std::string base = backupFolderName(now);
        std::error_code ec;
        for (int n = 1;; ++n) {
            folder = n == 1 ? base : base + "-" + std::to_string(n);
            fs::path p = fs::path(saves.dir().empty() ? "." : saves.dir()) / folder;
            // create_directory returns false without an error when the folder exists, so the next
            // name is tried: base, base-2, base-3 and so on up to base-1001. An error ends the
            // loop at once. A folder is used only if this call made it, so the copies of two
            // imports in the same second never mix.
            if (fs::create_directory(p, ec)) break;
            if (ec || n > 1000) {
                message = "cannot make the backup folder '" + p.string() + "'" +
                          (ec ? ": " + ec.message() : "") + "; nothing was changed";
                return false;
            }
        }
        Storage backup((fs::path(saves.dir().empty() ? "." : saves.dir()) / folder).string());
        // All copies must be written before the first save file is replaced; one that fails ends
        // the import while the current files are still as they were.
        for (const auto& [name, bytes] : current) {
            std::string why;
            if (!backup.writeBytes(name, bytes, &why)) {
                message = "cannot keep '" + name + "' in the backup folder: " + why +
                          "; nothing was changed";
                return false;
            }
        }
    }

    // 4. The record as the first save and the first backup file.
    restampSaveRecord(record, *stamp);
    // From here on save files change, so a failure no longer says that nothing was changed but
    // names the folder with the earlier files. The record already carries its new stamp and
    // digest, and both files get the same bytes.
    for (const char* name : {kRecordFiles[0], kRecordFiles[2]}) {
        std::string why;
        if (!saves.writeBytes(name, record, &why)) {
            message = "cannot write '" + saves.path(name) + "': " + why +
                      (folder.empty() ? "" : "; the earlier files are kept in '" + folder + "'");
            return false;
        }
    }
    message = "imported " + from + " into '" + saves.dir() + "'" +
              (folder.empty() ? std::string(" (there was no earlier save)")
                              : "; the earlier files are kept in '" + folder + "'");
    return true;
}

}  // namespace purlo
