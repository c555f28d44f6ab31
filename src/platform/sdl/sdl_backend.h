// The SDL backend: a window with a letterboxed 576 x 1024 logical screen, an
// offscreen software renderer (headless screenshots; the desktop window draws
// with the same), fonts and audio.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/services.h"

namespace purlo::sdl {

// Initialises the SDL libraries a mode needs (window: video and events;
// headless: none beyond fonts and images). False with a message on failure.
// The audio device is opened apart (openAudioDevice).
bool init(bool window, std::string& error);
void shutdown();

// A renderer drawing into an offscreen surface of the logical size, with the
// same drawing code as the window. Used for headless screenshots.
std::unique_ptr<Renderer> makeOffscreenRenderer(const AssetManifest& assets,
                                                const std::map<std::string, FontSpec>& fonts);

// Audio through SDL_mixer: one music track and an effects group. It is silent
// (keeping the same state) until openAudioDevice has opened the device.
std::unique_ptr<Audio> makeAudio(const AssetManifest& assets);

// Where an audio made by makeAudio stands with its device.
enum class AudioDevice {
    Closed,   // not asked to open yet
    Opening,  // opening on its own thread; taken on an update() after it is ready
    Open,     // taken: music and effects are heard
    Silent,   // no device (or not an audio of makeAudio): silent for good
};
// Starts opening the device of an audio made by makeAudio on a thread of its
// own (once; other audios are left alone). The music asked for before the
// device is ready starts on the first update() after it is; effects played
// before that are not heard. Call it when no other thread is starting or
// setting up SDL (its subsystems, hints): the window calls it once it is open.
void openAudioDevice(Audio& audio);
AudioDevice audioDevice(const Audio& audio);

// The exit status of a window that has no display to show on: SDL found no
// desktop (no X11 or Wayland display, no console screen) and would only have
// drawn into memory, unseen.
constexpr int kExitNoDisplay = 5;

// Opens the window and runs the runtime at 60 frames per second until the game
// quits or the window closes. Returns the process exit status (kExitNoDisplay
// without a display). `prepare` sets
// the runtime up (its screens, fonts and first screen) on another thread while
// the window opens, and returns -1 to go on or an exit status to stop with; it
// must not use SDL. Without it the runtime must be set up already.
int runWindow(Runtime& runtime, const std::function<int()>& prepare = {});

}  // namespace purlo::sdl

namespace purlo::sdl {
// The application's private storage folder (SDL_GetPrefPath), created if
// needed; empty (with SDL's reason in `why`) when it cannot be made or reached.
std::string prefPath(std::string* why = nullptr);
}  // namespace purlo::sdl

namespace purlo::sdl {
// A system message box with one OK button (works before init()); false when
// there is no display to show it on.
bool showMessage(const std::string& title, const std::string& text);
}  // namespace purlo::sdl
