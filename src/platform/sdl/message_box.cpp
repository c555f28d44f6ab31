// A system message box, for what must be said before the window exists.
#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace purlo::sdl {

bool showMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                    nullptr) == 0;
}

}  // namespace purlo::sdl
