// The picture and sound manifest (checked entry by entry) and the data folders.
#include "platform/assets.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace purlo {

using nlohmann::json;

namespace {

constexpr int kMaxFrames = 4096;
constexpr double kMaxPixels = 16384;

// Reads one picture entry; false with the reason when a value is missing or of
// the wrong kind.
bool readSprite(const json& e, const std::string& dir, SpriteInfo& s, std::string& why) {
    if (!e.is_object()) {
        why = "is not an object";
        return false;
    }
    // Reads an optional whole number within lo to hi; an absent key gives the default. A float
    // with no fraction counts as whole, so 3.0 is accepted and 3.5 is refused.
    auto whole = [&](const char* key, int def, int lo, int hi, int& out) {
        if (!e.contains(key)) {
            out = def;
            return true;
        }
        const json& v = e[key];
        // The finite test is needed because infinity equals its own floor.
        if (!v.is_number_integer() && !(v.is_number_float() && std::isfinite(v.get<double>()) &&
                                        v.get<double>() == std::floor(v.get<double>()))) {
            why = std::string("'") + key + "' is not a whole number";
            return false;
        }
        // The range is checked as a double before the cast, so a huge value such as 1e12 is
        // refused instead of overflowing the int.
        double d = v.get<double>();
        if (d < lo || d > hi) {
            why = std::string("'") + key + "' is outside " + std::to_string(lo) + " to " +
                  std::to_string(hi);
            return false;
        }
        out = static_cast<int>(d);
        return true;
    };
    // Unlike whole(), this takes fractions and negative values, up to kMaxPixels either way, so an
    // origin may lie outside its picture.
    auto real = [&](const json& v, const std::string& what, double& out) {
        if (!v.is_number() || !std::isfinite(v.get<double>()) ||
            std::fabs(v.get<double>()) > kMaxPixels) {
            why = what + " is not a number of pixels";
            return false;
        }
        out = v.get<double>();
        return true;
    };
    if (!e.contains("file") || !e["file"].is_string()) {
        why = "'file' is missing or not a text";
        return false;
    }
    s.file = dir + "/" + e["file"].get<std::string>();
    // Width and height may be left out and are then 0; the default hit box is empty in that case
    // and contains no point.
    if (!whole("frames", 1, 1, kMaxFrames, s.frames) ||
        !whole("width", 0, 0, int(kMaxPixels), s.width) ||
        !whole("height", 0, 0, int(kMaxPixels), s.height))
        return false;
    s.xorigin = s.yorigin = 0;
    if (e.contains("xorigin") && !real(e["xorigin"], "'xorigin'", s.xorigin)) return false;
    if (e.contains("yorigin") && !real(e["yorigin"], "'yorigin'", s.yorigin)) return false;
    // Without a 'bbox' the whole frame is the hit box: a 64 by 32 picture gets 0, 0, 64, 32.
    s.bbox = {0, 0, double(s.width), double(s.height)};
    if (e.contains("bbox")) {
        const json& b = e["bbox"];
        if (!b.is_array() || b.size() != 4) {
            why = "'bbox' is not a list of four numbers";
            return false;
        }
        double v[4];
        for (int i = 0; i < 4; ++i)
            if (!real(b[i], "'bbox' entry " + std::to_string(i + 1), v[i])) return false;
        // The list's order is left, top, right, bottom.
        s.bbox = {v[0], v[1], v[2], v[3]};
    }
    return true;
}

}  // namespace

AssetManifest::State AssetManifest::read(const std::string& dir, std::string& error) {
    const std::string file = dir + "/manifest.json";
    std::ifstream in(file);
    if (!in) {
        error = "cannot open picture manifest " + file;
        return State::Missing;
    }
    // With exceptions turned off, bad text gives a discarded value, which is tested below.
    json j = json::parse(in, nullptr, false);
    // Sets the message and gives the state to return, so each failed check can leave in one
    // statement.
    auto damaged = [&](const std::string& why) {
        error = "picture manifest " + file + " is damaged: " + why;
        return State::Damaged;
    };
    if (j.is_discarded() || !j.is_object()) return damaged("not valid JSON");
    // Both members are optional; a manifest with neither is Ok and adds nothing.
    for (const char* member : {"sprites", "sounds"})
        if (j.contains(member) && !j[member].is_object())
            return damaged(std::string("'") + member + "' is not an object");
    // Every entry is checked before any is kept.
    std::vector<SpriteInfo> sprites;
    std::map<std::string, std::string> sounds;
    if (j.contains("sprites")) {
        for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
            SpriteInfo s;
            s.name = it.key();
            std::string why;
            if (!readSprite(it.value(), dir, s, why))
                return damaged("picture '" + it.key() + "': " + why);
            sprites.push_back(std::move(s));
        }
    }
    if (j.contains("sounds")) {
        for (auto it = j["sounds"].begin(); it != j["sounds"].end(); ++it) {
            const json& e = it.value();
            if (!e.is_object() || !e.contains("file") || !e["file"].is_string())
                return damaged("sound '" + it.key() + "': 'file' is missing or not a text");
            sounds[it.key()] = dir + "/" + e["file"].get<std::string>();
        }
    }
    // No check can fail from here on. Entries are merged: a known name is replaced, and names from
    // an earlier read that this manifest lacks stay.
    for (const SpriteInfo& s : sprites) addSprite(s);
    for (auto& [name, path] : sounds) sounds_[name] = path;
    return State::Ok;
}

bool AssetManifest::load(const std::string& dir, std::string& error) {
    return read(dir, error) == State::Ok;
}

void AssetManifest::addSprite(const SpriteInfo& s) {
    // A std::map leaves its elements in place when others are added, which the pointers in index_
    // and in the entities' sprite slots rely on. A container that moves its elements would leave
    // them dangling.
    SpriteInfo& slot = sprites_[s.name];
    slot = s;
    index_[s.name] = &slot;
}

const SpriteInfo* AssetManifest::sprite(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

std::string AssetManifest::sound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? std::string() : it->second;
}

void reportMissingAsset(const std::string& what, const std::string& name) {
    static std::set<std::string> reported;
    // insert() reports whether the key is new, so repeats stay silent. The kind of asset is part
    // of the key: a picture and a sound of the same name are each reported.
    if (reported.insert(what + ":" + name).second)
        std::cerr << "purlo: missing " << what << " '" << name << "'\n";
}

std::string dataDir() {
    const char* v = std::getenv("PURLO_DATA_DIR");
    // A variable that is set but empty counts as unset. The fallback is a macro holding the path
    // given by the build.
    return v && *v ? v : PURLO_ASSET_SRC;
}

std::string artDir() {
    // The quoted name is the environment variable; the bare PURLO_ART_DIR below is the build's
    // macro of the same name.
    const char* v = std::getenv("PURLO_ART_DIR");
    return v && *v ? v : PURLO_ART_DIR;
}

}  // namespace purlo
