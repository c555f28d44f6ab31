// Scripted play of the collection books through the headless game: the VIP
// values and badges at the tenth visit, the lines of animals not found yet
// at and below their reputation, the arrows between the books and saving
// on entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

class BookScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = sc::freshTestDir("save");
        if (const std::string missing = sc::undrawn({"spr_listArrowRight", "spr_listArrowLeft"});
            !missing.empty())
            GTEST_SKIP() << missing << " is not drawn yet";
    }

    bool play(const std::string& scenario, const std::string& flags = "") {
        return sc::playScenario(dir, scenario, flags);
    }
    json dump(const std::string& name) { return sc::readJson(dir / name); }

    // The fields of the row showing table row `index`.
    static json row(const json& d, const char* kind, int index) {
        for (const json& e : d["entities"])
            if (e["kind"] == kind && e["fields"]["index"] == index) return e["fields"];
        return json();
    }
    static int count(const json& d, const std::string& kind) { return sc::countKind(d, kind); }

    fs::path dir;
};

TEST_F(BookScenario, TheTenthVisitMakesARegularAndTheFindNowLinesStartAtTheReputation) {
    ASSERT_TRUE(play("book_rows.script")) << sc::readText(dir / "out.txt");
    const json book = dump("book.json");
    EXPECT_EQ(book["screen"], "rm_dogam");
    EXPECT_EQ(book["dogamRoomLocation"], 0);
    EXPECT_EQ(count(book, "obj_dogamBlock"), 50);

    const json nine = row(book, "obj_dogamBlock", 0);
    EXPECT_EQ(nine["vip"], 0);
    EXPECT_EQ(nine["vip_exp"], 9);
    EXPECT_EQ(nine["badge"], "spr_dogamNotYet_en");
    EXPECT_EQ(nine["lines"][4], "(9/10)");
    const json ten = row(book, "obj_dogamBlock", 1);
    EXPECT_EQ(ten["vip"], 1);
    EXPECT_EQ(ten["vip_exp"], 0);
    EXPECT_EQ(ten["badge"], "spr_dogamRegular_en");
    EXPECT_EQ(ten["lines"][4], "(0/10)");
    const json many = row(book, "obj_dogamBlock", 2);
    EXPECT_EQ(many["vip"], 2);
    EXPECT_EQ(many["lines"][4], "(3/10)");

    // Not found yet: at exactly its reputation the two find-now lines, one
    // short the reputation it needs; never a name.
    const json ready = row(book, "obj_dogamBlock", 5);
    ASSERT_EQ(ready["lines"].size(), 2u);
    const json waiting = row(book, "obj_dogamBlock", 6);
    ASSERT_EQ(waiting["lines"].size(), 1u);
    const std::string need = waiting["lines"][0];
    EXPECT_NE(need.find(": 501"), std::string::npos) << need;
    const std::string name5 = book["animalState"][5]["name"],
                      name6 = book["animalState"][6]["name"];
    for (const json& l : ready["lines"])
        EXPECT_EQ(l.get<std::string>().find(name5), std::string::npos);
    EXPECT_EQ(need.find(name6), std::string::npos);

    // The sauna book opens only once the sauna is open, and leads back.
    EXPECT_EQ(dump("stay.json")["screen"], "rm_dogam");
    const json sauna = dump("sauna.json");
    EXPECT_EQ(sauna["screen"], "rm_dogamSauna");
    EXPECT_EQ(sauna["dogamRoomLocation"], 1);
    EXPECT_EQ(count(sauna, "obj_dogamSaunaBlock"), 32);
    EXPECT_EQ(dump("back.json")["screen"], "rm_dogam");
}

TEST_F(BookScenario, OpeningABookSavesAtOnce) {
    ASSERT_TRUE(play("book_enter_saves.script"));
    ASSERT_TRUE(play("shop_reload.script"));
    const json d = dump("reloaded.json");
    EXPECT_EQ(d["money"], 4321);
    EXPECT_EQ(d["dogamRoomLocation"], 1);
}

}  // namespace
