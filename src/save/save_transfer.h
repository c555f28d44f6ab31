// Moving progress between devices and folders: `--export-save FILE` writes a
// copy of the newest complete record; `--import-save FILE` checks a file with
// the loader's own record check, copies the current save files into a dated
// backup folder beside them and installs the file as the newest record.
// Neither starts the game; both leave everything as it was when they refuse.
#pragma once

#include <string>

#include "platform/services.h"
#include "platform/util.h"

namespace purlo {

// Folder (inside the save folder) that an import keeps the old files in:
// "import-backup-YYYY-MM-DDTHH-MM-SS", with "-2", "-3" ... when taken.
constexpr const char* kImportBackupPrefix = "import-backup-";

// Each returns true with a line for the player in `message`, or false with the
// reason. `now` dates the backup and the installed record's stamp.
bool exportSave(const Storage& saves, const std::string& file, std::string& message);
bool importSave(const Storage& saves, const std::string& file, DateTime now, std::string& message);

}  // namespace purlo
