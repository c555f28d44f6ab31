// Moving progress between devices and folders. The rules work on bytes, so
// every backend shares them (the browser build hands in what the player
// uploads and offers what it gets as a download):
//   - an export carries the newest record the loader would load;
//   - an import must pass the loader's own record check (size, digest, a real
//     date, every value in range); the current save files are first copied into
//     a dated backup folder beside them, then the record, stamped later than
//     every current one, becomes the newest save.
// The command line (`--export-save FILE`, `--import-save FILE`, "-" for
// standard output / input) reaches them through exportSave and importSave.
// Nothing starts the game; every refusal leaves everything as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/util.h"

namespace purlo {

// Folder (inside the save folder) that an import keeps the old files in:
// "import-backup-YYYY-MM-DDTHH-MM-SS", with "-2", "-3" ... when taken.
constexpr const char* kImportBackupPrefix = "import-backup-";

// Each returns true with a line for the player in `message`, or false with
// the reason in it.

// The record an export carries, and its date.
bool exportRecord(const Storage& saves, std::vector<std::uint8_t>& bytes, DateTime& date,
                  std::string& message);
// Checks `bytes` (read from `from`, for the messages) and installs them into
// `saves`. `now` dates the backup folder and the installed record's stamp.
bool importRecord(const Storage& saves, std::vector<std::uint8_t> bytes, const std::string& from,
                  DateTime now, std::string& message);

// `file` is a path, or "-" for standard output / input. An export creates a
// plain file or replaces a plain file by rename; a link, a device, a folder
// or a pipe at `file` is refused (writePlainFile).
bool exportSave(const Storage& saves, const std::string& file, std::string& message);
bool importSave(const Storage& saves, const std::string& file, DateTime now, std::string& message);

}  // namespace purlo
