// Turning the area tables into files: drawing or copying overrides, the cache
// that skips unchanged pictures, the manifest, and the contact sheets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "registry.h"

namespace artgen {

struct Options {
    std::string out;            // output folder (manifest.json, sprites/, sounds/)
    std::string overrides;      // folder of drop-in <name>.png / <name>.wav; may be missing
    std::string contactSheets;  // when set, one PNG per area is written there
    int jobs = 0;               // worker threads; 0 = one per core
    bool force = false;         // ignore the cache
    bool quiet = false;
};

// Runs everything; returns the process exit code. Messages go to stderr.
int run(const std::vector<Area>& areas, const Options& opt);

// Writes one contact sheet per area from the finished files in `opt.out`.
bool writeContactSheets(const std::vector<Area>& areas, const Options& opt);

// Helpers shared by the pipeline parts.
std::uint64_t fnv1a(const void* data, size_t size, std::uint64_t h = 0xcbf29ce484222325ull);
std::string hexOf(std::uint64_t v);
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes);
bool writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace artgen
