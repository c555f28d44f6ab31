// Test support for scripted play through the headless game: a fresh folder
// for the running test, scenario files with a test's folder put in, a run of
// PURLO_BIN that returns its exit status, the JSON dumps a run wrote and the
// entities in them, and whether the pictures a test taps are drawn.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace purlo::scenario {

namespace fs = std::filesystem;

// PURLO_TEST_TMP/<suite>/<test>, emptied and made again, with the folder
// `sub` in it when one is named.
inline fs::path freshTestDir(const std::string& sub = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(PURLO_TEST_TMP) / info->test_suite_name() / info->name();
    fs::remove_all(dir);
    fs::create_directories(sub.empty() ? dir : dir / sub);
    return dir;
}

// The whole text of a file; empty when it cannot be read.
inline std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` with every `var` (such as "$DIR") replaced by `value`.
inline std::string substitute(std::string text, const std::string& var, const std::string& value) {
    for (std::size_t p = 0; (p = text.find(var, p)) != std::string::npos; p += value.size())
        text.replace(p, var.size(), value);
    return text;
}

// The text of tests/scenarios/<name>.
inline std::string scenarioText(const std::string& name) {
    return readText(fs::path(PURLO_SCENARIO_DIR) / name);
}

// Writes `text` to dir/<name> and returns that path.
inline fs::path writeScript(const fs::path& dir, const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    std::ofstream(file) << text;
    return file;
}

// Runs PURLO_BIN with `args` (from the folder `cwd` when one is given), both
// output streams to `log`; returns the exit status, or -1 when it did not exit.
inline int runPurlo(const std::string& args, const fs::path& log = "/dev/null",
                    const fs::path& cwd = {}) {
    std::string cmd;
    if (!cwd.empty()) cmd = "cd '" + cwd.string() + "' && ";
    cmd += "'" + std::string(PURLO_BIN) + "' " + args + " >'" + log.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A headless run with seed 1 of `script`, from the folder `dir` (so dumps
// named without a folder land there), saving to `save` (dir/save when none is
// given), with more `flags` and its output in dir/<logName>.
inline int runHeadless(const fs::path& dir, const fs::path& script, const std::string& flags = "",
                       const fs::path& save = {}, const std::string& logName = "out.txt") {
    const fs::path saveDir = save.empty() ? dir / "save" : save;
    return runPurlo("--headless --seed 1 --save-dir '" + saveDir.string() + "' " + flags +
                        " --script '" + script.string() + "'",
                    dir / logName, dir);
}

// A JSON dump; a discarded value when the file is missing or not JSON.
inline nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Plays tests/scenarios/<scenario> headless with `var` (such as "$DIR") set
// to the test folder `dir`; true when the game exited with 0.
inline bool playScenario(const fs::path& dir, const std::string& scenario,
                         const std::string& flags = "", const std::string& var = "$DIR") {
    const fs::path script =
        writeScript(dir, scenario, substitute(scenarioText(scenario), var, dir.string()));
    return runHeadless(dir, script, flags) == 0;
}

// Runs `script` headless in the test folder `dir` (with $DIR standing for it
// and more `flags`), expecting it to succeed, and returns the dumps it wrote
// as $DIR/d0.json, $DIR/d1.json, ... in order (older dumps are removed first).
inline std::vector<nlohmann::json> runForDumps(const fs::path& dir, const std::string& script,
                                               const std::string& flags = "") {
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json") fs::remove(e.path());
    const fs::path file = writeScript(dir, "run.script", substitute(script, "$DIR", dir.string()));
    EXPECT_EQ(runHeadless(dir, file, flags), 0) << "see " << (dir / "out.txt");
    std::vector<nlohmann::json> dumps;
    for (int i = 0;; ++i) {
        const fs::path dump = dir / ("d" + std::to_string(i) + ".json");
        if (!fs::exists(dump)) break;
        dumps.push_back(readJson(dump));
    }
    return dumps;
}

// The entities of a dump whose kind starts with `prefix`.
inline std::vector<nlohmann::json> kindsStartingWith(const nlohmann::json& dump,
                                                     const std::string& prefix) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& e : dump["entities"])
        if (e["kind"].get<std::string>().rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// The entities of kind `kind` in a dump, and the first of them (null when
// there is none).
inline int countKind(const nlohmann::json& dump, const std::string& kind) {
    int n = 0;
    for (const nlohmann::json& e : dump["entities"])
        if (e["kind"] == kind) ++n;
    return n;
}
inline nlohmann::json firstKind(const nlohmann::json& dump, const std::string& kind) {
    for (const nlohmann::json& e : dump["entities"])
        if (e["kind"] == kind) return e;
    return nlohmann::json();
}

// The first of `pictures` that the drawn art lacks; empty when all are drawn.
// Taps need the buttons' hit boxes, which come from the drawn pictures.
inline std::string undrawn(std::initializer_list<const char*> pictures) {
    AssetManifest art;
    std::string error;
    art.load(artDir(), error);
    for (const char* name : pictures)
        if (!art.sprite(name)) return name;
    return "";
}

}  // namespace purlo::scenario
