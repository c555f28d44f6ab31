#include "menus/menu_common.h"

#include "menus/menu_art.h"
#include "menus/save_link.h"
#include "platform/runtime.h"
#include "text/outline.h"

namespace purlo {

void menuSave() {
    gameSave();
}

void startMusic() {
    Audio& a = rt().audio();
    if (a.musicPlaying() && a.currentMusic() == art::kMusic) return;
    a.playMusic(art::kMusic, true);
}

void stopMusic() {
    Audio& a = rt().audio();
    if (a.musicPlaying()) a.stopMusic();
}

void drawLabel(double x, double y, const std::string& text, double xs, double ys) {
    if (xs == 1 && ys == 1)
        draw_text_outline(x, y, text, 4, kBlack, 8);
    else
        draw_text_outline_ext(x, y, text, 4, kBlack, 8, xs, ys);
}

void drawFittedLabel(double x, double y, const std::string& text, double maxWidth, double scale) {
    const double w = rt().textWidth(hashToLineBreaks(text)) * scale;
    if (w > maxWidth && w > 0) scale *= maxWidth / w;
    drawLabel(x, y, text, scale, scale);
}

bool isPlayScreen(const std::string& screen) {
    return screen == "rm_bath00" || screen == "rm_sauna" || screen == "rm_restRoom" ||
           screen == "rm_restRoom2" || screen == "rm_restRoom3";
}

}  // namespace purlo
