// What the game's window does with SDL's events (see window_events.h).
#include "platform/sdl/window_events.h"

#include "platform/sdl/sdl_fullscreen.h"
#include "platform/sdl/sdl_renderer.h"

namespace purlo::sdl {

// Turns one SDL event at a time into input posted to the runtime, a change of loop state, or a
// false result that ends the game. handleEvent asks sendsAway first and sorts the remaining events
// by type, testing key presses with isBackKey. Nothing is kept here between calls: what must last
// is in the caller's LoopState, whose redraw flag is raised here but never lowered.
bool isBackKey(SDL_Keycode k) {
    return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

bool sendsAway(const SDL_Event& ev) {
    switch (ev.type) {
        // Both background events count, so the first to arrive already hides the game and the
        // second changes nothing.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return true;
        case SDL_WINDOWEVENT:
            return ev.window.event == SDL_WINDOWEVENT_HIDDEN ||
                   ev.window.event == SDL_WINDOWEVENT_MINIMIZED;
        default:
            return false;
    }
}

bool handleEvent(const SDL_Event& ev, Runtime& runtime, FullScreen* fullScreen,
                 const SdlRenderer& renderer, LoopState& st) {
    // Returns before the switch, so hidden stays set until one of the foreground, shown, restored
    // or maximised cases below clears it.
    if (sendsAway(ev)) {
        st.hidden = true;
        return true;
    }
    switch (ev.type) {
        case SDL_QUIT:
            return false;
        case SDL_APP_DIDENTERFOREGROUND:
            st.hidden = false;
            st.redraw = true;
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return false;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    st.hidden = false;
                    st.redraw = true;
                    break;
                // These leave hidden as it is: a window resized while hidden has only its redraw
                // noted.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    st.redraw = true;
                    break;
                default:
                    break;
            }
            break;
        // Mouse positions reach the game in logical units, through the letterbox.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT) {
                const InputType t =
                    ev.type == SDL_MOUSEBUTTONDOWN ? InputType::Press : InputType::Release;
                double x = 0, y = 0;
                renderer.toLogical(ev.button.x, ev.button.y, x, y);
                runtime.post(InputEvent{t, x, y});
            }
            break;
        case SDL_MOUSEMOTION: {
            double x = 0, y = 0;
            renderer.toLogical(ev.motion.x, ev.motion.y, x, y);
            runtime.post(InputEvent{InputType::Move, x, y});
            break;
        }
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs; without this, one long press would post several
            // Backs or flip full screen to and fro.
            if (ev.key.repeat) break;
            if (isBackKey(ev.key.keysym.sym)) {
                runtime.post(InputEvent{InputType::Back, 0, 0});
            } else if (ev.key.keysym.sym == SDLK_F11 && fullScreen) {
                fullScreen->toggle();
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace purlo::sdl
