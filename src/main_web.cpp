// Purlo Bathhouse in the browser: the page's start-up, and the few calls the
// page makes into the game (web/page.js names them in window.purlo).
#include <emscripten.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/prepare.h"
#include "platform/null_services.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/startup_trace.h"
#include "platform/util.h"
#include "platform/web/web_backend.h"
#include "save/save.h"
#include "save/save_screens.h"
#include "save/save_transfer.h"
#include "state/game_state.h"
#include "text/lang.h"

namespace {

using namespace purlo;

// The profile folder the page's saves live in, as the desktop's default profile.
const std::string kSaveDir = std::string(web::kSaveRoot) + "/default";
// Files the page hands over for an import, and takes back after an export or dump.
constexpr const char* kImportFile = "/tmp/purlo-import.save";
constexpr const char* kExportFile = "/tmp/purlo-export.save";
constexpr const char* kDumpFile = "/tmp/purlo-dump.json";

// The page's address may fix what a headless run's flags fix, for tests:
// ?seed=N&now=YYYY-MM-DDTHH:MM:SS&lang=ll-RR&platform=P&ads=P&frames=manual (page.js
// passes them on as these arguments). A bad value is refused, and the game
// does not start.
struct Options {
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> now;
    std::string lang;
    std::optional<PlatformId> platform, ads;
    bool manualFrames = false;
};

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const std::string v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--manual-frames") {
            o.manualFrames = true;
            continue;
        }
        ++i;
        if (a == "--seed") {
            std::uint64_t n = 0;
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || ec != std::errc() || ptr != v.data() + v.size()) {
                error = "seed must be a whole number from 0 to 18446744073709551615";
                return false;
            }
            o.seed = n;
        } else if (a == "--now") {
            DateTime t;
            if (!parseDateTime(v, t) || t < kClockStart) {
                error = "now must be a real date-time YYYY-MM-DDTHH:MM:SS";
                return false;
            }
            o.now = t;
        } else if (a == "--lang") {
            if (parseLocale(v).language.size() != 2) {
                error = "lang must be a code such as ko-KR";
                return false;
            }
            o.lang = v;
        } else if (a == "--platform" || a == "--ads") {
            PlatformId p;
            if (!parsePlatform(v, p)) {
                error = a.substr(2) + " must be android, ios or other";
                return false;
            }
            (a == "--ads" ? o.ads : o.platform) = p;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

// What lives as long as the page (main returns while the frames go on).
struct Game {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<StandInAds> ads;
    Services services;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Audio> audio;
    std::string first;
    std::string message;  // the last export or import's line for the player
};
Game* gGame = nullptr;

}  // namespace

extern "C" {

// Frames the game has stepped, and drawn.
EMSCRIPTEN_KEEPALIVE double purlo_frame() {
    return gGame && gGame->runtime ? static_cast<double>(gGame->runtime->frame()) : 0;
}
EMSCRIPTEN_KEEPALIVE double purlo_frames_drawn() {
    return static_cast<double>(web::framesDrawn());
}

// With ?frames=manual: runs n frames and draws the last.
EMSCRIPTEN_KEEPALIVE void purlo_step(int n) {
    web::stepFrames(n);
}

// The pointer at logical position x, y: type 0 pressed, 1 moved, 2 released.
EMSCRIPTEN_KEEPALIVE void purlo_pointer(int type, double x, double y) {
    static const InputType kTypes[] = {InputType::Press, InputType::Move, InputType::Release};
    if (type >= 0 && type <= 2) web::postPointer(kTypes[type], x, y);
}

// The back key (the browser's back gesture, Escape, Backspace).
EMSCRIPTEN_KEEPALIVE void purlo_back() {
    web::postBack();
}

// The state as the headless `dump` writes it, into kDumpFile; 0 on failure.
EMSCRIPTEN_KEEPALIVE int purlo_dump() {
    if (!gGame || !gGame->runtime) return 0;
    std::vector<ScriptLine> lines;
    std::string error;
    if (!parseScript(std::string("dump ") + kDumpFile + "\n", lines, error)) return 0;
    ScriptRunner runner(*gGame->runtime);
    runner.startScreen = gGame->first;
    std::ostringstream out, err;
    return runner.run(lines, out, err) == 0 ? 1 : 0;
}

// Writes the newest complete save record to kExportFile (the page offers it
// as a download); 1 on success. purlo_message() says how it went.
EMSCRIPTEN_KEEPALIVE int purlo_export_save() {
    if (!gGame) return 0;
    return exportSave(Storage(kSaveDir), kExportFile, gGame->message) ? 1 : 0;
}

// Installs kImportFile as the newest save after the record check, keeping the
// current files in a dated backup folder; a damaged file changes nothing. The
// frames stop first, so that the running game writes nothing more; on
// success the page reloads to start from the imported save, otherwise the
// game goes on.
EMSCRIPTEN_KEEPALIVE int purlo_import_save() {
    if (!gGame) return 0;
    web::pauseFrames(true);
    const bool ok = importSave(Storage(kSaveDir), kImportFile, SystemClock().now(), gGame->message);
    if (!ok) web::pauseFrames(false);
    return ok ? 1 : 0;
}

// The game's language, as the page names its own words ("en", "ko", ...).
EMSCRIPTEN_KEEPALIVE const char* purlo_language() {
    static const char* const kNames[] = {"en", "ko", "en", "ja", "zh", "es",
                                         "pt", "ru", "vi", "ms", "id", "tw"};
    const int code = gs().langCode;
    return code >= kKorean && code <= kTaiwanese ? kNames[code] : "en";
}

EMSCRIPTEN_KEEPALIVE const char* purlo_message() {
    return gGame ? gGame->message.c_str() : "";
}

}  // extern "C"

int main(int argc, char** argv) {
    startupMark("main");
    Options opt;
    std::string error;
    if (!parseOptions(argc, argv, opt, error)) {
        sdl::showMessage(kGameTitle, "The page's address is not understood: " + error + ".");
        return 2;
    }
    gGame = new Game;
    Game& g = *gGame;
    // The browser's language, as the system locale on the desktop.
    const LocaleInfo locale = opt.lang.empty() ? systemLocale() : parseLocale(opt.lang);
    if (!web::holdsLock()) {
        // Another tab plays on these saves: this one touches nothing.
        sdl::showMessage(kGameTitle, alreadyRunningText(locale));
        return 4;
    }
    web::mirrorSavesToBrowser();
    if (!sdl::init(false, error)) {
        std::cerr << "purlo: " << error << "\n";
        return 1;
    }
    if (opt.now)
        g.clock = std::make_unique<VirtualClock>(*opt.now);
    else
        g.clock = std::make_unique<SystemClock>();
    g.services.clock = g.clock.get();
    // The stand-in ads load by themselves, as in the window; with manual
    // frames only as a headless run's do (never), so both play alike.
    g.ads = std::make_unique<StandInAds>(!opt.manualFrames);
    g.services.ads = g.ads.get();
    g.runtime = std::make_unique<Runtime>(g.services);
    Runtime& runtime = *g.runtime;
    setCurrentRuntime(&runtime);
    // The systems of the window (any other system, Android's videos); with
    // manual frames those of a headless run.
    const Systems systems = chooseSystems(!opt.manualFrames, opt.platform, opt.ads);
    runtime.platform = systems.platform;
    runtime.adSystem = systems.ads;
    runtime.fixedSeed = opt.seed;
    runtime.randomize();
    runtime.locale = locale;
    runtime.storage = Storage(kSaveDir);
    g.audio = sdl::makeAudio(runtime.assets);
    runtime.setAudio(g.audio.get());
    const int status = web::startPage(
        runtime, [&] { return prepareGame(runtime, g.first); }, opt.manualFrames);
    if (status >= 0) {
        sdl::showMessage(kGameTitle, "The game could not start (" + std::to_string(status) + ").");
        return status;
    }
    return 0;
}
