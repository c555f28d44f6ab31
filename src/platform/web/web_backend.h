// The browser backend: the SDL backend built for WebAssembly, drawing with the
// same software renderer into the page's canvas (576 x 1024, scaled by the
// page), with the page's storage, lock and controls behind it. The page's
// script (web/page.js) holds the browser's side of each of these.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime.h"
#include "platform/services.h"

namespace purlo::web {

// The folder the page fills from the browser's storage before the game starts;
// every file written in it is written through to that storage.
constexpr const char* kSaveRoot = "/save";
// Where the game's data (pictures, sounds, texts, settings, fonts) is mounted.
constexpr const char* kDataRoot = "/data";

// Whether this page holds the game's lock (no other tab of the game runs).
bool holdsLock();

// Keeps every file written under kSaveRoot in the browser's storage too.
void mirrorSavesToBrowser();

// Runs `prepare` (see sdl::runWindow) and opens the canvas, then hands each
// frame to the browser: returns -1 at once (or an exit status when it cannot
// start), the frames run from the browser's animation callbacks until the
// game quits. `runtime` must live on. With `manualFrames` (tests) no frame
// runs but through stepFrames.
int startPage(Runtime& runtime, const std::function<int()>& prepare, bool manualFrames = false);

// With manual frames: hands the page's events to the game, runs `n` frames
// and draws the last, as a script's `frames N` before a screenshot.
void stepFrames(int n);

// Frames drawn so far (each callback that stepped the game draws one).
long long framesDrawn();
// The back key, as the page's back gesture or keys deliver it.
void postBack();
// The pointer (mouse, first finger, pen) pressed, moved or released at a
// logical position.
void postPointer(InputType type, double x, double y);
// Stops handing frames to the game (while a save is imported) or goes on.
void pauseFrames(bool paused);

// Shows a notice over the page (the browser's message box).
void showNotice(const std::string& text);

}  // namespace purlo::web
