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

struct CommandSpec {
    int minArgs, maxArgs;
    int numericArgs;  // how many leading arguments must be numbers (-1 = all)
};

const std::map<std::string, CommandSpec>& commands() {
    static const std::map<std::string, CommandSpec> table = {
        {"frames", {1, 1, 1}}, {"seconds", {1, 1, 1}},    {"clock", {1, 1, 1}},
        {"press", {2, 2, 2}},  {"move", {2, 2, 2}},       {"release", {2, 2, 2}},
        {"tap", {2, 2, 2}},    {"drag", {4, 5, 5}},       {"back", {0, 0, 0}},
        {"goto", {1, 1, 0}},   {"set", {2, 4, 0}},        {"ad", {1, 2, 0}},
        {"dump", {0, 1, 0}},   {"screenshot", {1, 1, 0}}, {"quit", {0, 0, 0}},
        {"texts", {1, 1, 0}},
    };
    return table;
}

double num(const std::string& s) {
    std::string t = s;
    if (!t.empty() && t[0] == '+') t = t.substr(1);
    return parseNumber(t).value_or(0);
}

}  // namespace

const char* scriptHelp() {
    return "Script commands (one a line, # starts a comment):\n"
           "  frames N                 run N frames\n"
           "  seconds S                run 60*S frames\n"
           "  clock +S                 move the clock S seconds on without running frames\n"
           "  press X Y | move X Y | release X Y   pointer events in logical units\n"
           "  tap X Y                  press, one frame, release, one frame\n"
           "  drag X1 Y1 X2 Y2 [STEPS] press, move in steps (one frame each), release\n"
           "  back                     the back key\n"
           "  goto rm_name             go to that screen\n"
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

bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    out.clear();
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw = raw.substr(0, hash);
        std::istringstream words(raw);
        ScriptLine l;
        l.line = lineNo;
        for (std::string w; words >> w;) l.words.push_back(w);
        if (l.words.empty()) continue;
        const std::string& cmd = l.words[0];
        auto it = commands().find(cmd);
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (it == commands().end()) return fail("unknown command '" + cmd + "'");
        int args = static_cast<int>(l.words.size()) - 1;
        if (args < it->second.minArgs || args > it->second.maxArgs)
            return fail("wrong number of arguments for '" + cmd + "'");
        int numeric = std::min(args, it->second.numericArgs);
        for (int i = 1; i <= numeric; ++i) {
            std::string w = l.words[i];
            if (cmd == "clock" && !w.empty() && w[0] == '+') w = w.substr(1);
            auto v = parseNumber(w);
            if (!v) return fail("'" + l.words[i] + "' is not a number");
            bool wholeCount = cmd == "frames" || (cmd == "drag" && i == 5);
            if (wholeCount && (*v < 0 || *v != std::floor(*v)))
                return fail("'" + l.words[i] + "' is not a whole count");
            if (cmd == "seconds" && *v < 0) return fail("seconds cannot be negative");
        }
        if (cmd == "ad") {
            AdEventType t;
            if (!parseAdEvent(l.words[1], t)) return fail("unknown ad event '" + l.words[1] + "'");
        }
        if (cmd == "set" && args == 3)
            return fail("set takes FIELD VALUE or TABLE ROW COLUMN VALUE");
        out.push_back(std::move(l));
    }
    return true;
}

void ScriptRunner::frames(long long n) {
    for (long long i = 0; i < n && !rt_.system().quitRequested; ++i) rt_.step();
}

bool ScriptRunner::runLine(const ScriptLine& l, std::ostream& out, std::string& error, bool& quit) {
    const auto& w = l.words;
    const std::string& cmd = w[0];
    if (cmd == "frames") {
        frames(static_cast<long long>(num(w[1])));
    } else if (cmd == "seconds") {
        frames(std::llround(num(w[1]) * kFps));
    } else if (cmd == "clock") {
        rt_.clock().jump(num(w[1]));
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
        InputType t = cmd == "press"  ? InputType::Press
                      : cmd == "move" ? InputType::Move
                                      : InputType::Release;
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
            f << j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        } else {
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
        if (quit || rt_.system().quitRequested) break;
    }
    return 0;
}

}  // namespace purlo
