// Saving across runs of the headless game: progress set in one run is written
// by the backup timer and comes back in the next run on the same save folder,
// also when the newest file has been damaged since.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;
namespace sc = scenario;
using nlohmann::json;

class SaveRestart : public ::testing::Test {
  protected:
    void SetUp() override { root = sc::freshTestDir("save"); }
    int run(const std::string& scenario) {
        return sc::runHeadless(root, fs::path(PURLO_SCENARIO_DIR) / scenario, "", {},
                               scenario + ".log");
    }
    json dump(const std::string& name) { return sc::readJson(root / name); }
    void expectProgress(const json& d) {
        ASSERT_TRUE(d.is_object());
        EXPECT_EQ(d["money"], 12345);
        EXPECT_EQ(d["goldMoney"], 67);
        EXPECT_EQ(d["reputation"], 890);
        EXPECT_EQ(d["coupon"], 7);
        EXPECT_EQ(d["selectedBgRoom"], 3);
        EXPECT_EQ(d["BGM"], 0);
        EXPECT_EQ(d["animalState"][5]["unlocked"], 1);
        EXPECT_EQ(d["animalState"][5]["visitCount"], 42);
        EXPECT_EQ(d["restRoom2State"][2]["owned"], 1);
        EXPECT_EQ(d["bakeState"][1]["bakeItem"], 3);
    }
    fs::path root;
};

TEST_F(SaveRestart, ProgressComesBackInTheNextRun) {
    ASSERT_EQ(run("save_restart_set.script"), 0);
    expectProgress(dump("first.json"));
    EXPECT_TRUE(fs::exists(root / "save" / "purloBackup_buffer00.save"));
    EXPECT_TRUE(fs::exists(root / "save" / "purloBackup_buffer01.save"));

    ASSERT_EQ(run("save_restart_check.script"), 0);
    json second = dump("second.json");
    expectProgress(second);
    EXPECT_EQ(second["currentRoom"], "rm_bath00");
}

TEST_F(SaveRestart, ADamagedNewestFileFallsBackToTheOtherOne) {
    ASSERT_EQ(run("save_restart_set.script"), 0);
    // The newer backup loses its last byte of record; the older one still holds the state.
    fs::resize_file(root / "save" / "purloBackup_buffer01.save", 7999);
    ASSERT_EQ(run("save_restart_check.script"), 0);
    expectProgress(dump("second.json"));
}

}  // namespace
}  // namespace purlo
