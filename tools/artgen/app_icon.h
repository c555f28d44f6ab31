// The game's own icon for the home screen, the browser tab and the install
// prompt: the ginger attendant cat soaking in a round wooden tub, steam
// rising, on the title screen's evening sky. Written as plain PNG files
// (not part of the game's picture sheets), one per size and kind.
#pragma once

#include <string>
#include <vector>

namespace artgen {

enum class IconKind {
    Any,       // a rounded tile on a clear ground, shown as it is
    Maskable,  // full bleed; everything that matters inside the central 80 %
    Opaque,    // full bleed, no transparency (home screens that round it themselves)
    Tiny,      // a tab's icon: the cat's head and the tub alone, bold lines
};

struct IconFile {
    const char* name;  // file name, e.g. "icon-192.png"
    int size;          // pixels, square
    IconKind kind;
};

// Every icon file the page links and the manifest lists.
const std::vector<IconFile>& appIconFiles();

// Draws every icon of appIconFiles() into `dir` (created when missing).
// False with a message on stderr when a file cannot be written.
bool writeAppIcons(const std::string& dir);

}  // namespace artgen
