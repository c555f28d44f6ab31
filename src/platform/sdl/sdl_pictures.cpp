// Pictures decoded ahead of their first draw (see sdl_pictures.h).
#include "platform/sdl/sdl_pictures.h"

#include <SDL_image.h>

#include <map>
#include <mutex>

namespace purlo::sdl {
namespace {

// Guards gAhead and gTaken, since decoding and taking may run on different threads.
std::mutex gMutex;
std::map<std::string, SDL_Surface*> gAhead;
int gTaken = 0;

}  // namespace

void decodeAhead(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        {
            std::lock_guard<std::mutex> lock(gMutex);
            if (gAhead.count(file)) continue;
        }
        // The lock is released while a file is decoded, so a slow picture does not hold up
        // loadPicture.
        SDL_Surface* s = file.empty() ? nullptr : IMG_Load(file.c_str());
        if (!s) continue;
        std::lock_guard<std::mutex> lock(gMutex);
        auto [it, added] = gAhead.emplace(file, s);
        // Another call may have stored the same file between the two locks. The map then keeps its
        // first surface, and this one would leak unless freed here.
        if (!added) SDL_FreeSurface(s);
    }
}

SDL_Surface* loadPicture(const std::string& file) {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        auto it = gAhead.find(file);
        if (it != gAhead.end()) {
            SDL_Surface* s = it->second;
            // Erasing hands ownership to the caller, so dropDecodedAhead cannot free the surface a
            // second time.
            gAhead.erase(it);
            ++gTaken;
            return s;
        }
    }
    return file.empty() ? nullptr : IMG_Load(file.c_str());
}

void dropDecodedAhead() {
    std::lock_guard<std::mutex> lock(gMutex);
    for (auto& [file, s] : gAhead) SDL_FreeSurface(s);
    gAhead.clear();
}

int picturesTakenAhead() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gTaken;
}

}  // namespace purlo::sdl
