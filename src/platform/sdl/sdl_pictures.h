// Pictures decoded ahead of their first draw. The window decodes the pictures
// of its first frame on the thread that gets the game ready, while SDL's video
// starts and the window opens; the renderer then takes them instead of reading
// their files again. Every other picture is read when it is first drawn.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace purlo::sdl {

// Reads and decodes these picture files now, on the calling thread, and keeps
// them for loadPicture. Files that cannot be read are left to loadPicture,
// which reports them as it always does.
void decodeAhead(const std::vector<std::string>& files);

// The decoded picture of a file, the caller's to free: the one decoded ahead
// (handed over once) or else read now; null when it cannot be read
// (IMG_GetError says why).
SDL_Surface* loadPicture(const std::string& file);

// Frees the pictures decoded ahead that were not taken.
void dropDecodedAhead();

// How many pictures decoded ahead loadPicture has handed over in this run.
int picturesTakenAhead();

}  // namespace purlo::sdl
