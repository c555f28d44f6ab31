// Full screen for the window (see sdl_fullscreen.h).
#include "platform/sdl/sdl_fullscreen.h"

#include <SDL_syswm.h>

#include <algorithm>

#if PURLO_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace purlo::sdl {
namespace {

#if PURLO_X11
// Xlib's default handler ends the process on a protocol error; this one lets the failed request
// simply return.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The 32-bit values of a window's property (at most `max`); 0 when it has none.
int property(Display* d, Window w, Atom name, Atom type, unsigned long* out, int max) {
    Atom got = None;
    int format = 0;
    unsigned long n = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, name, 0, max, False, type, &got, &format, &n, &left, &data) !=
            Success ||
        got != type || format != 32 || !data) {
        if (data) XFree(data);
        return 0;
    }
    // Xlib delivers 32-bit properties as an array of long, even where long has 64 bits, so reading
    // them as 32-bit integers would give wrong values.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < n; ++i) out[i] = values[i];
    XFree(data);
    return static_cast<int>(n);
}

// A running manager names its check window on the root and on the window
// itself (one that has quit leaves the root's name behind), and lists full
// screen among the states it supports.
bool x11ManagerDoesFullScreen(Display* d) {
    const Window root = DefaultRootWindow(d);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
    const Atom fullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    unsigned long wm = 0, self = 0;
    if (property(d, root, check, XA_WINDOW, &wm, 1) != 1 || wm == 0) return false;
    // This sync delivers errors of earlier requests to the old handler. The one after the query
    // makes its own errors, such as BadWindow for a window that is gone, arrive before the old
    // handler returns.
    XSync(d, False);
    int (*before)(Display*, XErrorEvent*) = XSetErrorHandler(ignoreXError);
    const int named = property(d, static_cast<Window>(wm), check, XA_WINDOW, &self, 1);
    XSync(d, False);
    XSetErrorHandler(before);
    // The window must name itself: an id left behind by a manager that quit may be gone or belong
    // to another window by now.
    if (named != 1 || self != wm) return false;
    constexpr int kMaxAtoms = 1024;
    unsigned long atoms[kMaxAtoms];
    const int n = property(d, root, supported, XA_ATOM, atoms, kMaxAtoms);
    for (int i = 0; i < n; ++i)
        if (atoms[i] == fullscreen) return true;
    return false;
}
#endif

}  // namespace

bool managerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to know the layout of the struct, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if PURLO_X11
    if (info.subsystem == SDL_SYSWM_X11) return x11ManagerDoesFullScreen(info.info.x11.display);
#endif
    return true;
}

bool FullScreen::on() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullScreen::toggle() {
    // Checked first because SDL's full screen flag is not set in this state. It is undone the same
    // way even if a window manager has started since.
    if (covering_) {
        covering_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    if (managerDoesFullScreen(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // SDL_GetWindowDisplayIndex gives -1 on failure, which becomes display 0. Without bounds
    // nothing has changed yet, so the window stays windowed.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0)
        return;
    // Position and size are saved before the border goes and the window moves; read later, they
    // would describe the display and the next toggle could not restore the window.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    covering_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

}  // namespace purlo::sdl
