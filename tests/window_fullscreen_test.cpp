// Full screen (F11) in a real X11 window on a display of its own (Xvfb) with no
// window manager: the window covers the display and goes back, and the
// picture SDL draws into is always the size the window really has, so the
// letterbox is never drawn for a size the window did not get.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"

// Last: X11's headers define words (None, Bool, Status) that the others use.
#include <SDL_syswm.h>
#if PURLO_X11
#include <X11/Xlib.h>
#endif

namespace purlo {
namespace {

#if PURLO_X11

constexpr int kDisplayW = 1024, kDisplayH = 768;

// An X server of the test's own, without a window manager.
class OwnDisplay {
  public:
    OwnDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen =
                std::to_string(kDisplayW) + "x" + std::to_string(kDisplayH) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[32] = {};
        const ssize_t n = pid_ > 0 ? read(fds[0], buf, sizeof buf - 1) : -1;
        close(fds[0]);
        if (n > 0) name_ = ":" + std::string(buf, static_cast<std::size_t>(n - 1));
    }
    ~OwnDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Size& s) {
        return o << s.w << "x" << s.h;
    }
};

// The size the X server gives the window, and the one SDL draws into.
Size realSize(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes a{};
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XSync(info.info.x11.display, False);
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a);
    return {a.width, a.height};
}
Size drawnSize(SDL_Window* w) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    return s ? Size{s->w, s->h} : Size{};
}

// Presses F11, looks, presses it again, looks, and ends the run.
struct FullScreenProbe : Entity {
    static inline Size windowed, full, fullDrawn, back, backDrawn;
    static constexpr int kSettle = 30;  // frames for the window to change
    int frames = 0;
    static void pressF11(SDL_Window* w) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = SDL_GetWindowID(w);
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
    }
    void onStep() override {
        SDL_Window* w = SDL_GetWindowFromID(1);
        ++frames;
        if (!w) {
            rt().system().quit();
        } else if (frames == 2) {
            windowed = realSize(w);
            pressF11(w);
        } else if (frames == 2 + kSettle) {
            full = realSize(w);
            fullDrawn = drawnSize(w);
            pressF11(w);
        } else if (frames == 2 + 2 * kSettle) {
            back = realSize(w);
            backDrawn = drawnSize(w);
            rt().system().quit();
        }
    }
};

TEST(WindowFullScreen, WithoutAWindowManagerTheWindowCoversTheDisplayAndComesBack) {
    OwnDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (make deps installs it)";
    sdl::shutdown();  // video starts again on this display
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime runtime;
    setCurrentRuntime(&runtime);
    runtime.registry.add<FullScreenProbe>("obj_probe");
    runtime.addScreen({"rm_test", false, nullptr});
    runtime.gotoScreen("rm_test");
    runtime.create("obj_probe");
    ::testing::internal::CaptureStderr();
    const int status = sdl::runWindow(runtime);
    const std::string err = ::testing::internal::GetCapturedStderr();
    setCurrentRuntime(nullptr);
    sdl::shutdown();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(status, 0) << err;

    using P = FullScreenProbe;
    ASSERT_GT(P::windowed.w, 0) << err;
    EXPECT_LT(P::windowed.w, kDisplayW);
    EXPECT_EQ(P::full, (Size{kDisplayW, kDisplayH}));
    EXPECT_EQ(P::fullDrawn, P::full);
    EXPECT_EQ(P::back, P::windowed);
    EXPECT_EQ(P::backDrawn, P::back);
}

#else

TEST(WindowFullScreen, WithoutAWindowManagerTheWindowCoversTheDisplayAndComesBack) {
    GTEST_SKIP() << "built without X11";
}

#endif

}  // namespace
}  // namespace purlo
