#include "platform/assets.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

namespace purlo {

using nlohmann::json;

bool AssetManifest::load(const std::string& dir, std::string& error) {
    std::ifstream in(dir + "/manifest.json");
    if (!in) {
        error = "cannot open picture manifest " + dir + "/manifest.json";
        return false;
    }
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "picture manifest " + dir + "/manifest.json is not valid JSON";
        return false;
    }
    if (j.contains("sprites") && j["sprites"].is_object()) {
        for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
            const json& e = it.value();
            SpriteInfo s;
            s.name = it.key();
            s.file = dir + "/" + e.value("file", "");
            s.frames = std::max(1, e.value("frames", 1));
            s.width = e.value("width", 0);
            s.height = e.value("height", 0);
            s.xorigin = e.value("xorigin", 0.0);
            s.yorigin = e.value("yorigin", 0.0);
            if (e.contains("bbox") && e["bbox"].is_array() && e["bbox"].size() == 4) {
                s.bbox = {e["bbox"][0].get<double>(), e["bbox"][1].get<double>(),
                          e["bbox"][2].get<double>(), e["bbox"][3].get<double>()};
            } else {
                s.bbox = {0, 0, double(s.width), double(s.height)};
            }
            addSprite(s);
        }
    }
    if (j.contains("sounds") && j["sounds"].is_object()) {
        for (auto it = j["sounds"].begin(); it != j["sounds"].end(); ++it)
            sounds_[it.key()] = dir + "/" + it.value().value("file", "");
    }
    return true;
}

void AssetManifest::addSprite(const SpriteInfo& s) {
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
    if (reported.insert(what + ":" + name).second)
        std::cerr << "purlo: missing " << what << " '" << name << "'\n";
}

std::string dataDir() {
    const char* v = std::getenv("PURLO_DATA_DIR");
    return v && *v ? v : PURLO_ASSET_SRC;
}

std::string artDir() {
    const char* v = std::getenv("PURLO_ART_DIR");
    return v && *v ? v : PURLO_ART_DIR;
}

}  // namespace purlo
