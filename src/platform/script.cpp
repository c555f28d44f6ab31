/*
 * Turns a text script into commands and plays them against a runtime. The whole text is parsed and
 * checked first, so a bad number or unknown command on the last line is reported before anything
 * runs. Each accepted line is then carried out in order: pointer, back and ad commands only queue
 * events, and it is stepping frames that delivers them. Names that need a live game, such as
 * screens and state fields, can only be checked when their line runs, and a failure there ends the
 * script with the earlier lines already applied.
 */
#include "platform/script.h"

#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/runtime.h"
#include "platform/value.h"

namespace purlo {

namespace {

// The range of one numeric argument.
struct NumberRange {
    // Both ends are allowed values.
    double min, max;
    bool whole;
};

constexpr NumberRange kFrameCount{0, kMaxScriptFrames, true};
// The 60 here has to agree with kFps, which turns the seconds into frames: 166666 seconds make
// 9999960 frames, still under the 10000000 that `frames` accepts.
constexpr NumberRange kSeconds{0, kMaxScriptFrames / 60, false};
constexpr NumberRange kClockSeconds{-kMaxClockJumpSeconds, kMaxClockJumpSeconds, false};
constexpr NumberRange kCoordinate{-kMaxCoordinate, kMaxCoordinate, false};
constexpr NumberRange kDragSteps{0, kMaxDragSteps, true};

// Argument counts leave out the command word itself. `numbers` may be longer than the arguments
// given, as for drag, whose fifth range applies only when STEPS is written.
struct CommandSpec {
    int minArgs, maxArgs;
    std::vector<NumberRange> numbers;  // the leading arguments that are numbers
};

const std::map<std::string, CommandSpec>& commands() {
    const std::vector<NumberRange> point = {kCoordinate, kCoordinate};
    static const std::map<std::string, CommandSpec> table = {
        {"frames", {1, 1, {kFrameCount}}},
        {"seconds", {1, 1, {kSeconds}}},
        {"clock", {1, 1, {kClockSeconds}}},
        {"press", {2, 2, point}},
        {"move", {2, 2, point}},
        {"release", {2, 2, point}},
        {"tap", {2, 2, point}},
        {"drag", {4, 5, {kCoordinate, kCoordinate, kCoordinate, kCoordinate, kDragSteps}}},
        {"back", {0, 0, {}}},
        {"goto", {1, 1, {}}},
        {"set", {2, 4, {}}},
        {"ad", {1, 2, {}}},
        {"dump", {0, 1, {}}},
        {"screenshot", {1, 1, {}}},
        {"quit", {0, 0, {}}},
        {"texts", {1, 1, {}}},
    };
    return table;
}

// Arguments were checked by parseScript.
double num(const std::string& s) {
    // The 0 is reached only by a line that did not come through parseScript, so lines built by
    // hand need the same checks first.
    return parseNumber(s).value_or(0);
}

std::string rangeText(const NumberRange& r) {
    return numberText(r.min) + " to " + numberText(r.max);
}

}  // namespace

// The limits are typed into the text, not built from the constants, so changing a limit or a
// command means editing this too.
const char* scriptHelp() {
    return "Script commands (one a line, # starts a comment; lines up to 4096 bytes,\n"
           "scripts up to 16 MiB):\n"
           "  frames N                 run N frames (0 to 10000000)\n"
           "  seconds S                run 60*S frames (0 to 166666)\n"
           "  clock +S | clock -S      move the clock S seconds on or back without running\n"
           "                           frames (S up to 10000000000; the clock stays within\n"
           "                           1970-01-01T00:00:00 to 9999-12-31T23:59:59)\n"
           "  press X Y | move X Y | release X Y   pointer events in logical units\n"
           "                           (X and Y from -1000000000 to 1000000000)\n"
           "  tap X Y                  press, one frame, release, one frame\n"
           "  drag X1 Y1 X2 Y2 [STEPS] press, move in STEPS steps (0 to 10000, default 10;\n"
           "                           one frame each), release\n"
           "  back                     the back key\n"
           "  goto rm_name             go to that screen (not rm_start: start-up runs once)\n"
           "  set FIELD VALUE | set TABLE ROW COLUMN VALUE   change game state\n"
           "  ad EVENT [DETAIL]        deliver an ad event (loaded, failed, opened, started,\n"
           "                           rewarded, closed, consent, completed) in the next frame;\n"
           "                           DETAIL: consent personalized | non_personalized\n"
           "  dump [FILE]              write the state as JSON (stdout without FILE)\n"
           "  screenshot FILE          write the current frame as PNG\n"
           "  texts FILE               write where every text of the current frame lands,\n"
           "                           as JSON: [{text, font, box [l,t,r,b], xscale, yscale}]\n"
           "  quit                     end (also the end of the script)\n";
}

// Stops at the first bad line and names it in `error`. `out` then still holds the good lines
// before it, so use it only when the result is true.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    out.clear();
    if (text.size() > kMaxScriptBytes) {
        error = "the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (raw.size() > kMaxScriptLineBytes)
            return fail("longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
        // A # cuts the line wherever it stands, even inside a word, so a file name cannot contain
        // one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw = raw.substr(0, hash);
        std::istringstream words(raw);
        ScriptLine l;
        l.line = lineNo;
        // Words split at any white space and there is no quoting: a file name with a space becomes
        // two arguments. The carriage return of a Windows line end is dropped here as well.
        for (std::string w; words >> w;) l.words.push_back(w);
        if (l.words.empty()) continue;
        const std::string& cmd = l.words[0];
        auto it = commands().find(cmd);
        if (it == commands().end()) return fail("unknown command '" + cmd + "'");
        const CommandSpec& spec = it->second;
        int args = static_cast<int>(l.words.size()) - 1;
        if (args < spec.minArgs || args > spec.maxArgs)
            return fail("wrong number of arguments for '" + cmd + "'");
        // Stops at whichever ends first, the ranges or the words, because a trailing number may be
        // left out.
        for (std::size_t i = 1; i <= spec.numbers.size() && i < l.words.size(); ++i) {
            const NumberRange& r = spec.numbers[i - 1];
            const std::string& w = l.words[i];
            auto v = parseNumber(w);
            if (!v) return fail("'" + w + "' is not a number");
            // A negative count is reported here and one that is too large by the next test:
            // `frames -3` is "not a whole count", `frames 20000000` is "out of range".
            if (r.whole && (*v != std::floor(*v) || *v < r.min))
                return fail("'" + w + "' is not a whole count (" + rangeText(r) + ")");
            if (*v < r.min || *v > r.max)
                return fail("'" + w + "' is out of range for '" + cmd + "' (" + rangeText(r) + ")");
        }
        if (cmd == "ad") {
            AdEventType t;
            if (!parseAdEvent(l.words[1], t)) return fail("unknown ad event '" + l.words[1] + "'");
        }
        // The table can only say 2 to 4 arguments, so the 3 between the two forms is refused here.
        if (cmd == "set" && args == 3)
            return fail("set takes FIELD VALUE or TABLE ROW COLUMN VALUE");
        out.push_back(std::move(l));
    }
    return true;
}

// The quit flag is read before every step, so a quit raised during a long run ends it after that
// frame.
void ScriptRunner::frames(long long n) {
    for (long long i = 0; i < n && !rt_.system().quitRequested; ++i) rt_.step();
}

// Expects a line accepted by parseScript: words are indexed without checking their count, and a
// command with no branch here does nothing and succeeds. A new command therefore needs both a
// table entry and a branch.
bool ScriptRunner::runLine(const ScriptLine& l, std::ostream& out, std::string& error, bool& quit) {
    const auto& w = l.words;
    const std::string& cmd = w[0];
    if (cmd == "frames") {
        frames(static_cast<long long>(num(w[1])));
    } else if (cmd == "seconds") {
        // Rounds to the nearest frame: 0.5 gives 30, 0.01 gives 1 (from 0.6), and 0.001 gives 0.
        frames(std::llround(num(w[1]) * kFps));
    } else if (cmd == "clock") {
        double to = rt_.now() + num(w[1]) / kSecondsPerDay;
        // Tested before the jump, so a refused line leaves the clock as it was. Written as a
        // negated range, it also refuses a NaN.
        if (!(to >= kClockStart && to <= kLastDate)) {
            error = "the clock would leave 1970-01-01T00:00:00 to 9999-12-31T23:59:59";
            return false;
        }
        rt_.clock().jump(num(w[1]));
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
        InputType t = cmd == "press"  ? InputType::Press
                      : cmd == "move" ? InputType::Move
                                      : InputType::Release;
        // Runs no frame: the event waits in the queue until a later command steps one.
        rt_.post({t, num(w[1]), num(w[2])});
    } else if (cmd == "tap") {
        rt_.post({InputType::Press, num(w[1]), num(w[2])});
        frames(1);
        rt_.post({InputType::Release, num(w[1]), num(w[2])});
        frames(1);
    } else if (cmd == "drag") {
        double x1 = num(w[1]), y1 = num(w[2]), x2 = num(w[3]), y2 = num(w[4]);
        int steps = w.size() > 5 ? static_cast<int>(num(w[5])) : 10;
        rt_.post({InputType::Press, x1, y1});
        frames(1);
        // `drag 0 0 100 0 4` moves to x 25, 50, 75 and 100, taking 6 frames with the press and the
        // release. With 0 steps the loop is skipped, so nothing divides by zero and the release
        // alone carries the end point.
        for (int i = 1; i <= steps; ++i) {
            double f = static_cast<double>(i) / steps;
            rt_.post({InputType::Move, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f});
            frames(1);
        }
        rt_.post({InputType::Release, x2, y2});
        frames(1);
    } else if (cmd == "back") {
        rt_.post({InputType::Back, 0, 0});
    } else if (cmd == "goto") {
        if (w[1] == startScreen) {
            error = "goto " + w[1] + " is not allowed: start-up runs once, when the game starts";
            return false;
        }
        // The result of gotoScreen is not looked at below, so an unknown name has to be caught
        // here.
        if (!rt_.screenDef(w[1])) {
            error = "unknown screen '" + w[1] + "'";
            return false;
        }
        rt_.gotoScreen(w[1]);
    } else if (cmd == "set") {
        if (!rt_.setState) {
            error = "this game has no settable state";
            return false;
        }
        std::vector<std::string> args(w.begin() + 1, w.end());
        if (!rt_.setState(args, error)) return false;
    } else if (cmd == "ad") {
        AdEvent e;
        parseAdEvent(w[1], e.type);
        if (e.type == AdEventType::VideoCompleted) e.network = "fallback";
        if (w.size() > 2) e.detail = w[2];  // e.g. `ad consent personalized`
        rt_.postAdEvent(e);
    } else if (cmd == "dump") {
        nlohmann::json j = rt_.dump();
        if (w.size() > 1) {
            std::ofstream f(w[1]);
            if (!f) {
                error = "cannot write '" + w[1] + "'";
                return false;
            }
            // `replace` writes invalid UTF-8 as the replacement character, where the default
            // handler would throw.
            f << j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        } else {
            // One line per dump, flushed at once, so a program reading the output can take it line
            // by line while the script goes on.
            out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        }
    } else if (cmd == "screenshot") {
        if (!screenshot) {
            error = "screenshots are not available in this run";
            return false;
        }
        if (!screenshot(w[1], error)) return false;
    } else if (cmd == "texts") {
        if (!texts) {
            error = "text boxes are not available in this run";
            return false;
        }
        if (!texts(w[1], error)) return false;
    } else if (cmd == "quit") {
        quit = true;
    }
    return true;
}

int ScriptRunner::run(const std::vector<ScriptLine>& lines, std::ostream& out, std::ostream& err) {
    for (const ScriptLine& l : lines) {
        std::string error;
        bool quit = false;
        if (!runLine(l, out, error, quit)) {
            err << "script line " << l.line << ": " << error << "\n";
            return 1;
        }
        // Either way of quitting counts as success and returns 0; the remaining lines are not run.
        if (quit || rt_.system().quitRequested) break;
    }
    return 0;
}

}  // namespace purlo
