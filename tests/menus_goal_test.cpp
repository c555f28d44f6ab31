// The goal panel: what it says at each kind of level, and its OK button.
#include "bath_fixture.h"
#include "menus/goal.h"
#include "platform/null_services.h"
#include "platform/value.h"
#include "text/outline.h"
#include "ui/levels.h"

namespace purlo::testing_bath {
namespace {

// Opens the goal panel in the bath hall and compares the texts it draws with the language table.
// SetUp registers the goal kinds and loads the language file before it enters the hall and opens
// the panel. The tests then change the level or the animals, and shows draws a new frame on each
// call, so the panel has to take its words from the current state.
class GoalPanel : public BathHall {
  protected:
    void SetUp() override {
        BathHall::SetUp();
        registerGoal(runtime);
        std::string error;
        ASSERT_TRUE(loadLanguageFile(dataDir() + "/Language.json", error)) << error;
        enter();
        openGoalPanel(288, 632);
    }
    // Every text drawn in one frame, as drawn (outline copies included).
    std::vector<std::string> texts() {
        auto* null = dynamic_cast<NullRenderer*>(&runtime.renderer());
        EXPECT_NE(null, nullptr);
        null->record = true;
        runtime.draw();
        std::vector<std::string> out;
        for (const DrawRecord& r : null->records)
            if (r.type == DrawRecord::Text) out.push_back(r.name);
        return out;
    }
    bool shows(const std::string& text) {
        // The panel draws # as a line break, so the wanted text is converted the same way before
        // the exact comparison.
        std::string wanted = hashToLineBreaks(text);
        for (const std::string& t : texts())
            if (t == wanted) return true;
        return false;
    }
    // needed(87, 3) gives text 87, a # break, then text 89 and the number 3 in brackets.
    static std::string needed(int text, double n) {
        return langText(text) + "#(" + langText(89) + " : " + numberText(n) + ")";
    }
};

TEST_F(GoalPanel, ANewGameNeedsThreeMoreAnimalsAndOneRegular) {
    EXPECT_TRUE(shows(langText(14)));
    EXPECT_TRUE(shows(needed(87, 3)));
    EXPECT_TRUE(shows(needed(88, 1)));
}

TEST_F(GoalPanel, MetCountsSayDone) {
    unlockFirst(7);
    // Ten visits are enough for animal 0 to be the one regular this level asks for.
    gs().animalState[0].visitCount = 10;
    EXPECT_TRUE(shows(langText(67)));
    EXPECT_TRUE(shows(langText(68)));
}

TEST_F(GoalPanel, SaunaLevelsCountSaunaAnimals) {
    gs().achievementLevel = 21;
    EXPECT_TRUE(shows(needed(105, 1)));
    EXPECT_TRUE(shows(langText(68))) << "level 21 needs no sauna regular";
}

TEST_F(GoalPanel, LevelTwentyAndFortyHaveTheirOwnWords) {
    gs().achievementLevel = 20;
    EXPECT_TRUE(shows(langText(104)));
    gs().achievementLevel = 40;
    EXPECT_TRUE(shows(langText(90)));
    gs().achievementLevel = -3;  // a damaged save: only the title
    EXPECT_TRUE(shows(langText(14)));
}

TEST_F(GoalPanel, OkClosesThePanel) {
    Entity* ok = runtime.findFirst(kGoalOkKind);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->hasBox());
    tap(ok->x, ok->y);
    EXPECT_FALSE(runtime.instanceExists(kGoalPanelKind));
    EXPECT_FALSE(runtime.instanceExists(kGoalOkKind));
}

}  // namespace
}  // namespace purlo::testing_bath
