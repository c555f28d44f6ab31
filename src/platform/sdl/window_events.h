// What the game's window does with SDL's events, shared by the desktop window
// and the browser page: the mouse (and a finger, through SDL's mouse events)
// as the pointer in logical units, the back keys, and the moments the game is
// sent away (hidden, minimised, in the background) or comes back.
#pragma once

#include <SDL.h>

#include "platform/runtime.h"

namespace purlo::sdl {

class FullScreen;
class SdlRenderer;

// Escape, Backspace and a phone's back key.
bool isBackKey(SDL_Keycode k);

// Whether an event sends the game away: to the background on a phone, or its
// window hidden or minimised. Nothing is stepped, drawn or played after it.
bool sendsAway(const SDL_Event& ev);

struct LoopState {
    bool redraw = true;   // draw (and present) at once, changed or not
    bool hidden = false;  // minimised, hidden or in the background
};

// Handles one event; false when the window is closed. F11 toggles
// `fullScreen` (none in the browser, which has its own).
bool handleEvent(const SDL_Event& ev, Runtime& runtime, FullScreen* fullScreen,
                 const SdlRenderer& renderer, LoopState& st);

}  // namespace purlo::sdl
