#include "platform/sdl/sdl_system.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace purlo::sdl {
namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

#ifndef __EMSCRIPTEN__
// Writes a message from a forked child (no stdio buffers there).
void childError(const char* what, const char* program) {
    const char* err = std::strerror(errno);
    const char* parts[] = {"purlo: cannot ", what, " ", program, ": ", err, "\n"};
    for (const char* p : parts) {
        if (write(STDERR_FILENO, p, std::strlen(p)) < 0) return;
    }
}

#endif

}  // namespace

bool safeUrl(const std::string& url) {
    if (!(startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://") ||
          startsWithNoCase(url, "mailto:"))) {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// The browser opens addresses itself, in a new tab that cannot reach the game's.
EM_JS(void, openInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

bool spawnDetached(const char* program, const std::string& arg) {
    std::fprintf(stderr, "purlo: cannot start %s %s in the browser\n", program, arg.c_str());
    return false;
}
#else
bool spawnDetached(const char* program, const std::string& arg) {
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "purlo: cannot start %s: %s\n", program, std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // The middle process exits at once; the grandchild is adopted by init,
        // which reaps it.
        const pid_t grandchild = fork();
        if (grandchild < 0) {
            childError("start", program);
            _exit(1);
        }
        if (grandchild > 0) _exit(0);
        setsid();
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            close(null);
        }
        // The window's and the audio device's descriptors stay with the game.
        closefrom(3);
        execlp(program, program, arg.c_str(), static_cast<char*>(nullptr));
        childError("run", program);
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

void SdlSystem::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    if (!safeUrl(url)) {
        std::fprintf(stderr, "purlo: not opening \"%s\": only http, https and mailto addresses\n",
                     url.c_str());
        return;
    }
#ifdef __EMSCRIPTEN__
    openInNewTab(url.c_str());
#else
    spawnDetached("xdg-open", url);
#endif
}

void SdlSystem::minimise() {
    ++minimiseCount;
    // A page cannot send itself away; the browser build only counts it.
#ifdef __EMSCRIPTEN__
    (void)window_;
#else
    if (window_) SDL_MinimizeWindow(window_);
#endif
}

}  // namespace purlo::sdl
