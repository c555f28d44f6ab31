// Purlo Bathhouse: command line, backend choice and the run.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "game/game.h"
#include "platform/null_services.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text_report.h"
#include "platform/value.h"

namespace {

using namespace purlo;

const char* kUsage =
    "Usage: purlo [--headless] [--save-dir DIR] [--profile NAME] [--lang ll-RR]\n"
    "             [--platform android|ios|other] [--seed N] [--now YYYY-MM-DDTHH:MM:SS]\n"
    "             [--script FILE|-]\n"
    "\n"
    "  --headless        run without a window or sound, on a virtual clock\n"
    "  --save-dir DIR    keep save files in DIR instead of the private storage folder\n"
    "  --profile NAME    the player profile (one save folder each; default \"default\")\n"
    "  --lang ll-RR      the device language and region (default: the system locale)\n"
    "  --platform P      the system the game believes it runs on (default android)\n"
    "  --seed N          fix the random numbers\n"
    "  --now T           the date-time the run starts at (UTC)\n"
    "  --script FILE     run the script in FILE (\"-\" reads standard input); headless only\n"
    "  --help            show this help\n";

struct Options {
    bool headless = false;
    std::string saveDir, profile = "default", lang, script;
    PlatformId platform = PlatformId::Android;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> now;
};

int usageError(const std::string& why) {
    std::cerr << "purlo: " << why << "\n\n" << kUsage;
    return 2;
}

// Returns -1 to go on, or an exit status.
int parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::cout << kUsage << "\n" << scriptHelp();
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--save-dir") {
            if (!value(o.saveDir) || o.saveDir.empty())
                return usageError("--save-dir needs a folder");
        } else if (a == "--profile") {
            if (!value(o.profile) || o.profile.empty() ||
                o.profile.find_first_of("/\\") != std::string::npos || o.profile[0] == '.')
                return usageError("--profile needs a plain name");
        } else if (a == "--lang") {
            if (!value(o.lang) || parseLocale(o.lang).language.size() != 2)
                return usageError("--lang needs a code such as ko-KR");
        } else if (a == "--platform") {
            if (!value(v) || !parsePlatform(v, o.platform))
                return usageError("--platform must be android, ios or other");
        } else if (a == "--seed") {
            auto n = value(v) ? parseNumber(v) : std::nullopt;
            if (!n || *n < 0) return usageError("--seed needs a whole number");
            o.seed = static_cast<std::uint64_t>(*n);
        } else if (a == "--now") {
            DateTime t;
            if (!value(v) || !parseDateTime(v, t))
                return usageError("--now needs YYYY-MM-DDTHH:MM:SS");
            o.now = t;
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return usageError("--script needs a file");
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    if (!o.script.empty() && !o.headless) return usageError("--script needs --headless");
    return -1;
}

bool readScript(const std::string& name, std::string& text) {
    if (name == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(name);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// The fixed start of headless runs without --now, so that runs repeat exactly.
constexpr const char* kHeadlessEpoch = "2026-01-01T09:00:00";

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (int status = parseArgs(argc, argv, opt); status >= 0) return status;

    std::vector<ScriptLine> script;
    if (!opt.script.empty()) {
        std::string text, error;
        if (!readScript(opt.script, text)) {
            std::cerr << "purlo: cannot read script file '" << opt.script << "'\n";
            return 2;
        }
        if (!parseScript(text, script, error)) {
            std::cerr << "purlo: " << opt.script << ": " << error << "\n";
            return 1;
        }
    }

    std::string error;
    if (!sdl::init(!opt.headless, error)) {
        std::cerr << "purlo: " << error << "\n";
        return 1;
    }

    std::unique_ptr<Clock> clock;
    if (opt.headless) {
        DateTime start;
        parseDateTime(kHeadlessEpoch, start);
        clock = std::make_unique<VirtualClock>(opt.now.value_or(start));
    } else if (opt.now) {
        clock = std::make_unique<VirtualClock>(*opt.now);
    } else {
        clock = std::make_unique<SystemClock>();
    }
    StandInAds ads(!opt.headless);
    Services services;
    services.clock = clock.get();
    services.ads = &ads;
    int status = 0;
    {
        Runtime runtime(services);
        setCurrentRuntime(&runtime);
        runtime.platform = opt.platform;
        runtime.fixedSeed = opt.seed;
        runtime.randomize();
        runtime.locale = opt.lang.empty() ? systemLocale() : parseLocale(opt.lang);

        std::string saveDir =
            opt.saveDir.empty() ? sdl::prefPath() + "/" + opt.profile : opt.saveDir;
        std::error_code ec;
        std::filesystem::create_directories(saveDir, ec);
        if (ec)
            std::cerr << "purlo: cannot create save folder '" << saveDir << "': " << ec.message()
                      << "\n";
        runtime.storage = Storage(saveDir);

        if (!runtime.assets.load(artDir(), error))
            std::cerr << "purlo: " << error << " (pictures show as magenta boxes)\n";
        {
            std::ifstream in(dataDir() + "/settings.json");
            if (in) {
                auto j = nlohmann::json::parse(in, nullptr, false);
                if (j.is_object())
                    runtime.settings = j;
                else
                    std::cerr << "purlo: " << dataDir() << "/settings.json is not valid JSON\n";
            }
        }

        std::unique_ptr<Audio> audio;
        if (!opt.headless) {
            audio = sdl::makeAudio(runtime.assets);
            runtime.setAudio(audio.get());
        }

        registerGame(runtime);
        for (const std::string& e : runtime.registry.errors()) std::cerr << "purlo: " << e << "\n";
        std::string first = firstScreen(runtime);
        if (first.empty()) {
            std::cerr << "purlo: no screens registered\n";
            return 1;
        }
        runtime.gotoScreen(first);
        std::string why;
        if (startupFailed(&why)) {
            std::cerr << "purlo: start-up failed: " << why << "\n";
            status = 1;
        } else if (opt.headless) {
            ScriptRunner runner(runtime);
            std::unique_ptr<Renderer> offscreen;
            runner.screenshot = [&](const std::string& path, std::string& err) {
                if (!offscreen)
                    offscreen = sdl::makeOffscreenRenderer(runtime.assets, runtime.fonts());
                runtime.draw(*offscreen);
                if (!offscreen->screenshot(path)) {
                    err = "cannot write screenshot '" + path + "'";
                    return false;
                }
                return true;
            };
            runner.texts = [&](const std::string& path, std::string& err) {
                if (!offscreen)
                    offscreen = sdl::makeOffscreenRenderer(runtime.assets, runtime.fonts());
                TextRecorder recorder(*offscreen);
                runtime.draw(recorder);
                std::ofstream f(path);
                if (!(f << recorder.json().dump(1) << "\n")) {
                    err = "cannot write '" + path + "'";
                    return false;
                }
                return true;
            };
            status = runner.run(script, std::cout, std::cerr);
        } else {
            status = sdl::runWindow(runtime);
        }
        runtime.setAudio(nullptr);
    }
    sdl::shutdown();
    return status;
}
