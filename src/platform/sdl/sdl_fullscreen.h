// Full screen for the window (F11). Where a window manager puts windows in
// full screen, SDL asks it to. With no window manager (or one that does not do
// full screen) that request goes unanswered while SDL already takes the window
// for screen-sized, which left the letterbox drawn for a size the window never
// got; there the window covers its display itself, borderless, and goes back
// to its place and size on the next toggle.
#pragma once

#include <SDL.h>

namespace purlo::sdl {

class FullScreen {
  public:
    explicit FullScreen(SDL_Window* window) : window_(window) {}
    void toggle();
    bool on() const;

  private:
    SDL_Window* window_;
    bool covering_ = false;  // covering the display by itself
    SDL_Rect windowed_{0, 0, 0, 0};
};

// Whether the desktop's window manager puts windows in full screen (true on
// every desktop but X11, where it is asked).
bool managerDoesFullScreen(SDL_Window* window);

}  // namespace purlo::sdl
