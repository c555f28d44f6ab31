// Screen contact sheets: screenshots of one screen in several languages laid
// side by side, each reduced and captioned, so a reviewer sees every language
// of a screen at a glance.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct TileInput {
    std::string caption;  // under the shot
    std::string png;      // the screenshot
};

// Writes `out` with the shots in rows of `columns`; a missing or unreadable
// shot leaves a captioned grey cell. False (with `why`) when `out` cannot be
// written.
bool writeScreenSheet(const std::string& out, const std::string& title,
                      const std::vector<TileInput>& shots, int columns, std::string& why);

}  // namespace artgen
