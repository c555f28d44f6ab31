// The picture and sound manifest written by the art tool, and game data files.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace purlo {

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// One picture: a horizontal strip of `frames` frames of width x height pixels
// (logical units). The origin is the point placed at an entity's position; the
// hit box is in frame pixels, right and bottom exclusive.
struct SpriteInfo {
    std::string name;
    std::string file;  // absolute path of the PNG strip
    int frames = 1;
    int width = 0, height = 0;
    double xorigin = 0, yorigin = 0;
    Rect bbox;
};

class AssetManifest {
  public:
    enum class State { Ok, Missing, Damaged };
    // Reads `dir`/manifest.json. Missing: there is no file; Damaged: it is not
    // JSON or an entry holds a value of the wrong kind (the message names the
    // file and the entry; nothing of it is kept then).
    State read(const std::string& dir, std::string& error);
    bool load(const std::string& dir, std::string& error);  // read() == Ok
    const SpriteInfo* sprite(const std::string& name) const;
    // Absolute path of a sound's WAV file, or empty.
    std::string sound(const std::string& name) const;
    bool hasSound(const std::string& name) const { return sounds_.count(name) != 0; }
    const std::map<std::string, SpriteInfo>& sprites() const { return sprites_; }
    const std::map<std::string, std::string>& sounds() const { return sounds_; }
    // Adds or replaces a picture (tests and stand-ins).
    void addSprite(const SpriteInfo& s);
    void addSound(const std::string& name, const std::string& file) { sounds_[name] = file; }

  private:
    // Pictures are replaced in place, never removed, so a found picture stays
    // valid (entities keep it); the index finds one by hashing its name.
    std::map<std::string, SpriteInfo> sprites_;
    std::unordered_map<std::string, const SpriteInfo*> index_;
    std::map<std::string, std::string> sounds_;
};

// Reports a missing picture or sound once per name on stderr.
void reportMissingAsset(const std::string& what, const std::string& name);

// Directory of shipped data (Language.json, settings.json): $PURLO_DATA_DIR or
// the source tree's assets folder.
std::string dataDir();
// Directory of drawn art (manifest.json): $PURLO_ART_DIR or the build's art folder.
std::string artDir();

}  // namespace purlo
