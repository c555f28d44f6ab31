// The SDL backend: a window with a letterboxed 576 x 1024 logical screen, an
// offscreen software renderer for headless screenshots, fonts and audio.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/services.h"

namespace purlo::sdl {

// Initialises the SDL libraries a mode needs (window: video, events, audio;
// headless: none beyond fonts and images). False with a message on failure.
bool init(bool window, std::string& error);
void shutdown();

// A renderer drawing into an offscreen surface of the logical size, with the
// same drawing code as the window. Used for headless screenshots.
std::unique_ptr<Renderer> makeOffscreenRenderer(const AssetManifest& assets,
                                                const std::map<std::string, FontSpec>& fonts);

// Audio through SDL_mixer: one music track and an effects group.
std::unique_ptr<Audio> makeAudio(const AssetManifest& assets);

// Opens the window and runs the runtime at 60 frames per second until the game
// quits or the window closes. The runtime must have its screens and first
// screen set up. Returns the process exit status.
int runWindow(Runtime& runtime);

}  // namespace purlo::sdl

namespace purlo::sdl {
// The application's private storage folder (SDL_GetPrefPath), created if needed.
std::string prefPath();
}  // namespace purlo::sdl

namespace purlo::sdl {
// A system message box with one OK button (works before init()); false when
// there is no display to show it on.
bool showMessage(const std::string& title, const std::string& text);
}  // namespace purlo::sdl
