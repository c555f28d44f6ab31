// Purlo Bathhouse: command line, backend choice and the run.
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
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
#include "platform/text_report.h"
#include "platform/value.h"
#include "save/save.h"
#include "save/save_screens.h"
#include "save/save_transfer.h"

namespace {

using namespace purlo;

// Turns the command line into Options, reads and parses a script if one is named, and takes the
// save folder's lock before anything opens the saves. From there a transfer copies one save in or
// out and ends, while a game run builds a clock, ads and a Runtime and prepares the first screen.
// A run with a window is then handed to sdl::runWindow, and a headless one plays the script on a
// virtual clock. What each stage returns becomes the process's exit status, with -1 inside the
// program meaning "go on".
const char* kUsage =
    "Usage: purlo [--headless] [--save-dir DIR] [--profile NAME] [--lang ll-RR]\n"
    "             [--platform android|ios|other] [--ads android|ios|other] [--seed N]\n"
    "             [--now YYYY-MM-DDTHH:MM:SS] [--script FILE|-]\n"
    "       purlo [--save-dir DIR | --profile NAME] --export-save FILE | --import-save FILE\n"
    "\n"
    "  --headless        run without a window or sound, on a virtual clock\n"
    "  --save-dir DIR    keep save files in DIR instead of the private storage folder\n"
    "  --profile NAME    the player profile (one save folder each; default \"default\";\n"
    "                    letters, digits, '-', '_' and '.', up to 64, not starting with '.')\n"
    "  --lang ll-RR      the device language and region (default: the system locale)\n"
    "  --platform P      the system the game believes it runs on (default: other, the\n"
    "                    desktop, in the window; android headless)\n"
    "  --ads P           the system whose video ads the stand-in ad service plays (default:\n"
    "                    as --platform; android in the window on the desktop)\n"
    "  --seed N          fix the random numbers (a whole number, 0 to 18446744073709551615)\n"
    "  --now T           the date-time the run starts at (UTC; a real date from\n"
    "                    1970-01-01T00:00:00 to 9999-12-31T23:59:59)\n"
    "  --script FILE     run the script in FILE (\"-\" reads standard input); headless only\n"
    "  --export-save FILE  write a copy of the newest complete save record to FILE, a new\n"
    "                    or plain file (\"-\": standard output); a link, device, folder\n"
    "                    or pipe at FILE is refused\n"
    "  --import-save FILE  check FILE (\"-\": standard input) as a save record; keep\n"
    "                    the current save files in a dated folder \"import-backup-...\" of\n"
    "                    the save folder, then make FILE's progress the newest save (a\n"
    "                    damaged or foreign file is refused and nothing changes)\n"
    "  --help            show this help\n"
    "\n"
    "Exit status: 0 done; 1 start-up, script or transfer failed; 2 bad command line;\n"
    "3 a save file exists but cannot be read, or the save folder cannot be reached\n"
    "(nothing was written; fix or move it, then start again); 4 another game is using\n"
    "the save folder (nothing was touched); 5 no display to open the window on; 6 the\n"
    "save folder's lock cannot be taken (nothing was touched); 7 the clock, or the\n"
    "newest save, stands at the last date a save can carry (nothing was written).\n";

// Callers are promised these numbers in the exit status list of kUsage, so the two must change
// together.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitUnreadableSave = 3;
constexpr int kExitFolderBusy = 4;
constexpr int kExitNoLock = 6;
constexpr int kExitClock = 7;
// The limit is also written out as 64 in kUsage and in the --profile error text.
constexpr std::size_t kMaxProfileChars = 64;

// An empty string or empty optional means the flag was not given. parseArgs refuses empty values
// for the text options, so a flag that was given can never look like one that was not.
struct Options {
    bool headless = false;
    std::string saveDir, profile = "default", lang, script, exportFile, importFile;
    std::optional<PlatformId> platform, ads;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> now;
};

// Returns the status so that parseArgs can report and stop in one statement.
int usageError(const std::string& why) {
    std::cerr << "purlo: " << why << "\n\n" << kUsage;
    return kExitUsage;
}

// A whole number of decimal digits that fits 64 bits.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t v = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // Only digits get this far, so what is left to catch is overflow: 18446744073709551615 is
    // accepted, while 18446744073709551616 sets ec to an out-of-range error and gives no value.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

// The name becomes a folder under the application data folder. The character list keeps path
// separators out, and the ban on a leading dot also rules out "." and "..", so a profile stays one
// level below that folder.
bool plainProfile(const std::string& name) {
    if (name.empty() || name.size() > kMaxProfileChars || name[0] == '.') return false;
    // isalnum is undefined for negative values, which plain char can hold for bytes above 127; the
    // cast prevents that.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return true;
}

// Returns -1 to go on, or an exit status.
int parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i onto it, so the loop's own ++i then steps past it.
        // It takes whatever stands there: in "--seed --headless" the seed's text is "--headless",
        // which parseSeed refuses. With nothing left it returns false and leaves out unchanged.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        // Help ends the parse at once with status 0. Arguments before it have been checked by
        // then; those after it are not looked at.
        if (a == "--help" || a == "-h") {
            std::cout << kUsage << "\n" << scriptHelp();
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--save-dir") {
            // An empty folder is refused because main reads an empty saveDir as "use the profile's
            // folder".
            if (!value(o.saveDir) || o.saveDir.empty())
                return usageError("--save-dir needs a folder");
        } else if (a == "--profile") {
            if (!value(o.profile) || !plainProfile(o.profile))
                return usageError(
                    "--profile needs a plain name (letters, digits, '-', '_', '.'; "
                    "up to 64)");
        } else if (a == "--lang") {
            if (!value(o.lang) || parseLocale(o.lang).language.size() != 2)
                return usageError("--lang needs a code such as ko-KR");
        } else if (a == "--platform" || a == "--ads") {
            PlatformId p;
            // Both flags share this branch; the conditional below yields the optional itself, so
            // the assignment lands in o.ads or o.platform.
            if (!value(v) || !parsePlatform(v, p))
                return usageError(a + " must be android, ios or other");
            (a == "--ads" ? o.ads : o.platform) = p;
        } else if (a == "--seed") {
            // A missing value and an unreadable number both end as nullopt, so one message serves
            // both.
            auto n = value(v) ? parseSeed(v) : std::nullopt;
            if (!n) return usageError("--seed needs a whole number from 0 to 18446744073709551615");
            o.seed = *n;
        } else if (a == "--now") {
            DateTime t;
            if (!value(v) || !parseDateTime(v, t) || t < kClockStart)
                return usageError(
                    "--now needs a real date-time YYYY-MM-DDTHH:MM:SS from "
                    "1970-01-01T00:00:00 to 9999-12-31T23:59:59");
            o.now = t;
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return usageError("--script needs a file");
        } else if (a == "--export-save") {
            if (!value(o.exportFile) || o.exportFile.empty())
                return usageError("--export-save needs a file");
        } else if (a == "--import-save") {
            if (!value(o.importFile) || o.importFile.empty())
                return usageError("--import-save needs a file");
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    // Combinations are checked after the loop so that the order of the flags does not matter:
    // "--script f --headless" is as good as the reverse.
    if (!o.script.empty() && !o.headless) return usageError("--script needs --headless");
    if (!o.exportFile.empty() && !o.importFile.empty())
        return usageError("--export-save and --import-save go one at a time");
    if ((!o.exportFile.empty() || !o.importFile.empty()) && !o.script.empty())
        return usageError("--export-save and --import-save do not run a script");
    return -1;
}

// Reads at most the script limit (so that "--script /dev/zero" ends).
bool readScript(const std::string& name, std::string& text, std::string& error) {
    std::ifstream file;
    // Standard input is the default source. The file stream is declared outside the branch because
    // this pointer goes on using it in the loop.
    std::istream* in = &std::cin;
    if (name != "-") {
        file.open(name, std::ios::binary);
        if (!file) {
            error = "cannot read script file '" + name + "'";
            return false;
        }
        in = &file;
    }
    text.clear();
    char buf[65536];
    // The last read usually comes up short and sets the stream's fail state, yet gcount still
    // tells how many bytes arrived. They are appended before the loop tests the stream again, so
    // the tail is kept. The size is checked after each block, so the text passes the limit by at
    // most one buffer before it is refused.
    while (*in) {
        in->read(buf, sizeof buf);
        text.append(buf, static_cast<std::size_t>(in->gcount()));
        if (text.size() > kMaxScriptBytes) {
            error = "script '" + name + "' is longer than " + std::to_string(kMaxScriptBytes) +
                    " bytes";
            return false;
        }
    }
    // Reaching the end also sets the fail bit, so only the bad bit tells a real read error from a
    // normal finish.
    if (in->bad()) {
        error = "cannot read script file '" + name + "'";
        return false;
    }
    return true;
}

// A second game on the same save folder tells the player in a message box, in
// their language, before it exits.
void tellAlreadyRunning(const Options& opt) {
    // The runtime, which later holds the locale, does not exist yet, so the language is worked out
    // here by the same rule: --lang first, then the system's.
    LocaleInfo locale = opt.lang.empty() ? systemLocale() : parseLocale(opt.lang);
    sdl::showMessage("Purlo Bathhouse", alreadyRunningText(locale));
}

// The fixed start of headless runs without --now, so that runs repeat exactly.
constexpr const char* kHeadlessEpoch = "2026-01-01T09:00:00";

}  // namespace

int main(int argc, char** argv) {
    startupMark("main");
    Options opt;
    // Zero stops as well: it is the status after --help. Only -1 goes on.
    if (int status = parseArgs(argc, argv, opt); status >= 0) return status;

    // The script is read and parsed before the save folder is claimed, so a mistake in it ends the
    // run with no lock taken. A script that cannot be read, or is too long, exits with 2; one that
    // does not parse exits with 1.
    std::vector<ScriptLine> script;
    if (!opt.script.empty()) {
        std::string text, error;
        if (!readScript(opt.script, text, error)) {
            std::cerr << "purlo: " << error << "\n";
            return kExitUsage;
        }
        if (!parseScript(text, script, error)) {
            std::cerr << "purlo: " << opt.script << ": " << error << "\n";
            return kExitFailed;
        }
    }

    // The save folder, held by this process alone from here on. No game, export
    // or import runs without its lock.
    const bool transfer = !opt.exportFile.empty() || !opt.importFile.empty();
    std::string appDataWhy;
    // The application data folder is asked for only without --save-dir, so a run with its own
    // folder does not depend on it. appData is therefore also empty when --save-dir is given,
    // which is why the test below checks both.
    const std::string appData = opt.saveDir.empty() ? sdl::prefPath(&appDataWhy) : "";
    if (opt.saveDir.empty() && appData.empty()) {
        std::cerr << "purlo: the save folder cannot be reached: the system's application data "
                     "folder cannot be made or reached ("
                  << appDataWhy << "); nothing was written and no new game was started\n";
        // A message box is only for a player at a window; headless runs and transfers have just
        // the stderr line.
        if (!opt.headless && !transfer) {
            const LocaleInfo locale = opt.lang.empty() ? systemLocale() : parseLocale(opt.lang);
            sdl::showMessage("Purlo Bathhouse", textBeforeStart(kTextSaveFolderUnusable, locale,
                                                                "Your save folder can't be used.") +
                                                    "\n\n" + appDataWhy);
        }
        return kExitUnreadableSave;
    }
    // --save-dir names the whole path and the profile is then ignored: "--save-dir /tmp/s
    // --profile bob" uses /tmp/s, while "--profile bob" alone uses the folder bob under appData.
    const std::string saveDir = opt.saveDir.empty() ? appData + "/" + opt.profile : opt.saveDir;
    // Lives in main's own scope because claimSaveFolder below keeps a reference to it and may be
    // called as long as the game runs.
    FolderLock folderLock;
    {
        std::string why;
        const FolderLock::Result claimed = folderLock.take(saveDir, why);
        switch (claimed) {
            case FolderLock::Result::Taken:
                break;
            // Busy is final even with a window, unlike the two results below, which the player can
            // try again.
            case FolderLock::Result::Busy:
                std::cerr << "purlo: the game is already running: " << why
                          << "; this one exits without touching a file\n";
                if (!opt.headless && !transfer) tellAlreadyRunning(opt);
                return kExitFolderBusy;
            case FolderLock::Result::Unreachable:
            case FolderLock::Result::Failed:
                // The window tells the player (start-up's loader asks for the
                // folder again) and looks again on Try Again.
                if (!opt.headless && !transfer) break;
                // Reached only by headless runs and transfers, which have nobody to ask: an
                // unreachable folder exits with 3, a lock that cannot be taken with 6.
                const bool unreachable = claimed == FolderLock::Result::Unreachable;
                std::cerr << "purlo: " << why
                          << (unreachable ? "; nothing was written and no new game was started\n"
                                          : "; no game runs without its lock: remove or mend "
                                            "it, then start again (nothing was touched)\n");
                return unreachable ? kExitUnreadableSave : kExitNoLock;
        }
    }
    // Start-up's loader claims the folder first; Try Again claims it again.
    claimSaveFolder = [&folderLock, saveDir]() -> std::string {
        // After a successful claim above, the first call finds the lock held and does not take it
        // again. An empty string means the folder is ours; otherwise the text is the reason.
        if (folderLock.held()) return "";
        std::string why;
        return folderLock.take(saveDir, why) == FolderLock::Result::Taken ? "" : why;
    };
    if (transfer) {
        Storage saves(saveDir);
        std::string message;
        // parseArgs lets only one of the two files through, so an empty exportFile here means an
        // import. The import's time is --now if given, else the system clock's.
        bool ok =
            opt.exportFile.empty()
                ? importSave(saves, opt.importFile, opt.now.value_or(SystemClock().now()), message)
                : exportSave(saves, opt.exportFile, message);
        // The outcome goes to stderr on success too, because with "--export-save -" standard
        // output carries the record itself.
        std::cerr << "purlo: " << message << "\n";
        return ok ? 0 : kExitFailed;
    }

    // Fonts and pictures; the window starts SDL's video itself.
    std::string error;
    if (!sdl::init(false, error)) {
        std::cerr << "purlo: " << error << "\n";
        return kExitFailed;
    }

    std::unique_ptr<Clock> clock;
    if (opt.headless) {
        DateTime start;
        // The result is not checked because the text is a constant and a real date.
        parseDateTime(kHeadlessEpoch, start);
        clock = std::make_unique<VirtualClock>(opt.now.value_or(start));
    } else if (opt.now) {
        // With --now a window also runs on a virtual clock, starting at the given time.
        clock = std::make_unique<VirtualClock>(*opt.now);
    } else {
        clock = std::make_unique<SystemClock>();
    }
    StandInAds ads(!opt.headless);
    Services services;
    // Services holds plain pointers, so the clock and the ads are declared outside the runtime's
    // block and outlive it.
    services.clock = clock.get();
    services.ads = &ads;
    int status = 0;
    {
        // The block makes the runtime, the audio and the off-screen renderer go away before
        // sdl::shutdown below.
        Runtime runtime(services);
        setCurrentRuntime(&runtime);
        const Systems systems = chooseSystems(!opt.headless, opt.platform, opt.ads);
        runtime.platform = systems.platform;
        runtime.adSystem = systems.ads;
        // Has to be set before randomize() is called, or --seed would come too late for it.
        runtime.fixedSeed = opt.seed;
        runtime.randomize();
        runtime.locale = opt.lang.empty() ? systemLocale() : parseLocale(opt.lang);

        // Must be in place before prepare runs, since that starts the first screen.
        runtime.storage = Storage(saveDir);

        std::unique_ptr<Audio> audio;
        if (!opt.headless) {
            audio = sdl::makeAudio(runtime.assets);
            runtime.setAudio(audio.get());
        }

        // Reads the pictures' manifest and the settings, registers the game
        // and starts its first screen: -1 to go on, or an exit status. The
        // window runs it on another thread while it opens.
        std::string first;
        // Captures by reference, so runtime and first must outlive it. On the window's path it
        // runs on another thread; main reads first only on the headless path, after prepare has
        // returned.
        const auto prepare = [&]() -> int { return prepareGame(runtime, first); };

        if (!opt.headless) {
            status = sdl::runWindow(runtime, prepare);
        } else if (status = prepare(); status >= 0) {
            // Stopped before any play.
        } else if (saveProblem()) {
            // Told on stderr by the loader; a run without a window cannot ask.
            std::cerr << "purlo: stopped before any play so that no save replaces it\n";
            // prepare has returned -1 here, and this branch and the next both replace it, so -1
            // never becomes the exit status. A clock problem exits with 7, any other save problem
            // with 3.
            status =
                saveProblem()->kind == SaveProblemKind::Clock ? kExitClock : kExitUnreadableSave;
        } else {
            ScriptRunner runner(runtime);
            runner.startScreen = first;
            std::unique_ptr<Renderer> offscreen;
            // The renderer is made at the first screenshot or texts request and then shared by
            // both, so a script that asks for neither never builds one.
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
                // The recorder is set over the off-screen renderer, and the frame is drawn into it
                // to gather its texts for the JSON file.
                TextRecorder recorder(*offscreen);
                runtime.draw(recorder);
                std::ofstream f(path);
                // One test covers both failures: a stream that did not open refuses the first
                // output, and a failed write leaves it in the same state.
                if (!(f << recorder.json().dump(1) << "\n")) {
                    err = "cannot write '" + path + "'";
                    return false;
                }
                return true;
            };
            // Without --script the list is empty, so the runner gets no lines to play.
            status = runner.run(script, std::cout, std::cerr);
        }
        // The audio is declared after the runtime and so is destroyed first; clearing the pointer
        // keeps the runtime from holding one to a dead object.
        runtime.setAudio(nullptr);
    }
    sdl::shutdown();
    return status;
}
