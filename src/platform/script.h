// Scripted play: one command a line, run against a runtime (headless runs,
// tests and benchmarks).
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace purlo {

class Runtime;

// Limits of scripts (also in scriptHelp() and the README).
constexpr std::size_t kMaxScriptBytes = 16u << 20;
constexpr std::size_t kMaxScriptLineBytes = 4096;
constexpr double kMaxScriptFrames = 10000000;  // frames N; seconds S up to a sixtieth
constexpr double kMaxClockJumpSeconds = 1e10;
constexpr double kMaxCoordinate = 1e9;  // far off the screen; the runtime holds it near
constexpr double kMaxDragSteps = 10000;

struct ScriptLine {
    int line = 0;
    std::vector<std::string> words;
};

// Parses and checks every line. On a bad line returns false with
// "script line N: ..." in `error`.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// The text of `--help` for script commands.
const char* scriptHelp();

class ScriptRunner {
  public:
    explicit ScriptRunner(Runtime& rt) : rt_(rt) {}
    // Writes the current frame as PNG; set by the backend that can draw pixels.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // Writes where the texts of the current frame land (JSON); set with screenshot.
    std::function<bool(const std::string& path, std::string& error)> texts;
    // The screen start-up runs on; `goto` there is refused (it would start
    // the game a second time in one process).
    std::string startScreen;
    // Runs the lines in order. Returns 0, or 1 after writing an error naming the line.
    int run(const std::vector<ScriptLine>& lines, std::ostream& out, std::ostream& err);
    void frames(long long n);

  private:
    bool runLine(const ScriptLine& l, std::ostream& out, std::string& error, bool& quit);
    Runtime& rt_;
};

}  // namespace purlo
