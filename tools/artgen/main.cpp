// artgen: draws every picture of the game with cairo and synthesises every
// sound, into <out>/sprites, <out>/sounds and <out>/manifest.json; with
// --icons, the game's own icons for home screens and browser tabs instead.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app_icon.h"
#include "pipeline.h"
#include "registry.h"
#include "tile.h"

namespace {

// Prints to stderr even when --help asked for it, and leaves the exit status to the caller: 0
// after --help, 2 after a bad command line.
void usage() {
    std::fprintf(stderr,
                 "usage: artgen --out DIR [--override DIR] [--contact-sheet DIR] [--jobs N] "
                 "[--force] [--quiet] [--list]\n"
                 "       artgen --tile OUT.png TITLE COLUMNS CAPTION=SHOT.png...\n"
                 "       artgen --icons DIR\n");
}

}  // namespace

// artgen --tile OUT TITLE COLUMNS CAPTION=SHOT...: one screen contact sheet.
int tile(int argc, char** argv) {
    // With exactly five arguments the loop below never runs, so the sheet writer gets an empty
    // list of shots.
    if (argc < 5) {
        usage();
        return 2;
    }
    std::vector<artgen::TileInput> shots;
    for (int i = 5; i < argc; ++i) {
        std::string a = argv[i];
        // The first '=' splits the argument, so a path may contain '=' but a caption cannot:
        // "Bath=a=b.png" gives caption "Bath" and path "a=b.png".
        const auto eq = a.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "artgen: --tile wants CAPTION=SHOT.png, not '%s'\n", a.c_str());
            return 2;
        }
        shots.push_back({a.substr(0, eq), a.substr(eq + 1)});
    }
    std::string why;
    if (!artgen::writeScreenSheet(argv[2], argv[3], shots, std::atoi(argv[4]), why)) {
        std::fprintf(stderr, "artgen: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    // --tile and --icons count only as the first argument; further along, the option loop rejects
    // them as unknown with status 2.
    if (argc > 1 && std::string(argv[1]) == "--tile") return tile(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--icons") {
        if (argc != 3) {
            usage();
            return 2;
        }
        return artgen::writeAppIcons(argv[2]) ? 0 : 1;
    }
    artgen::Options opt;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures `i` by reference, so taking a value also moves the loop past it. `a` is a copy
        // of the option's text and still names the option in the error. A missing value ends the
        // program here, because a return would only leave the lambda.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artgen: %s needs a value\n", a.c_str());
                usage();
                std::exit(2);
            }
            into = argv[++i];
        };
        if (a == "--out") {
            value(opt.out);
        } else if (a == "--override") {
            value(opt.overrides);
        } else if (a == "--contact-sheet") {
            value(opt.contactSheets);
        } else if (a == "--jobs") {
            std::string n;
            value(n);
            char* end = nullptr;
            long v = std::strtol(n.c_str(), &end, 10);
            // `*end` catches trailing text such as "4x". An empty value parses as 0 and fails the
            // lower bound, and an overflowing one is clamped by strtol to a limit of long, outside
            // the range. The cast to int below therefore cannot lose anything.
            if (!end || *end || v < 1 || v > 256) {
                std::fprintf(stderr, "artgen: --jobs wants a number from 1 to 256, not '%s'\n",
                             n.c_str());
                return 2;
            }
            opt.jobs = static_cast<int>(v);
        } else if (a == "--force") {
            opt.force = true;
        } else if (a == "--quiet") {
            opt.quiet = true;
        } else if (a == "--list") {
            list = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "artgen: unknown argument '%s'\n", a.c_str());
            usage();
            return 2;
        }
    }
    auto areas = artgen::buildAreas();
    // Comes before the --out check, so --list works without an output directory. Pictures print
    // four tab-separated columns, sounds two.
    if (list) {
        for (const auto& area : areas) {
            for (const auto& p : area.pictures)
                std::printf("%s\t%s\t%d\t%dx%d\n", area.name.c_str(), p.name.c_str(), p.frames,
                            p.width, p.height);
            for (const auto& s : area.sounds)
                std::printf("%s\t%s\n", area.name.c_str(), s.name.c_str());
        }
        return 0;
    }
    if (opt.out.empty()) {
        std::fprintf(stderr, "artgen: --out is required\n");
        usage();
        return 2;
    }
    return artgen::run(areas, opt);
}
