// The desktop System: opens addresses with xdg-open, quits, minimises the window.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/services.h"

namespace purlo::sdl {

// True for the addresses the game may hand to the desktop: http(s) and mailto,
// no blanks or control characters.
bool safeUrl(const std::string& url);

class SdlSystem : public System {
  public:
    explicit SdlSystem(SDL_Window* window) : window_(window) {}
    // Records the address and starts `xdg-open URL` (no shell) in the background.
    void openUrl(const std::string& url) override;
    void quit() override {
        quitRequested = true;
        ++quitCount;
    }
    void minimise() override;

  private:
    SDL_Window* window_;
};

// Runs `program arg` detached (double fork, so no zombie is left); false with a
// message on stderr when it cannot be started.
bool spawnDetached(const char* program, const std::string& arg);

}  // namespace purlo::sdl
