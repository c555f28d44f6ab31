// Shared pieces of the menus subsystem: the music switch.
#include "menus/menu_common.h"

#include "menus/menu_art.h"
#include "platform/runtime.h"

namespace purlo {

void startMusic() {
    Audio& a = rt().audio();
    if (a.musicPlaying() && a.currentMusic() == art::kMusic) return;
    a.playMusic(art::kMusic, true);
}

void stopMusic() {
    Audio& a = rt().audio();
    if (a.musicPlaying()) a.stopMusic();
}

}  // namespace purlo
