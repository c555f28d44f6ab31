/*
 * Collects area registrations while the program's static objects are being constructed, then turns
 * them into finished areas on request. Each registrar only stores its arguments; no builder runs
 * until buildAreas sorts the list by name, fills in the source paths and calls them. Two areas
 * with one name end the process.
 */
#include "registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace artgen {
namespace {

struct Registration {
    std::string name, file;
    AreaBuilder build;
    OwnSource own;
    std::vector<std::string> helpers;
};

// A function-local static is built on first use, so registrars in other source files can add to it
// whatever order static initialisation takes.
std::vector<Registration>& registrations() {
    static std::vector<Registration> list;
    return list;
}

std::string folderOf(const std::string& file) {
    auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// Framework files every picture depends on: the drawing helpers and palette.
const char* const kSharedSources[] = {"canvas.h", "canvas.cpp", "sound.h", "sound.cpp"};

}  // namespace

AreaRegistrar::AreaRegistrar(const char* name, const char* file, AreaBuilder build, OwnSource own,
                             std::vector<std::string> helpers) {
    registrations().push_back({name, file, build, own, std::move(helpers)});
}

std::vector<Area> buildAreas() {
    auto regs = registrations();
    std::sort(regs.begin(), regs.end(),
              [](const Registration& a, const Registration& b) { return a.name < b.name; });
    std::vector<Area> areas;
    for (const auto& r : regs) {
        // Sorting has put equal names side by side, so comparing with the previous area finds a
        // duplicate.
        if (!areas.empty() && areas.back().name == r.name) {
            std::fprintf(stderr, "artgen: two areas are named '%s'\n", r.name.c_str());
            std::exit(1);
        }
        Area area;
        area.name = r.name;
        std::string dir = folderOf(r.file);
        for (const char* shared : kSharedSources) area.sources.push_back(dir + shared);
        if (r.own == OwnSource::Keyed) area.sources.push_back(r.file);
        for (const auto& h : r.helpers) area.sources.push_back(dir + h);
        r.build(area);
        areas.push_back(std::move(area));
    }
    return areas;
}

}  // namespace artgen
