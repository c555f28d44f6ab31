// The rate-this-game dialog: yes opens the store address and closes, no and
// the back key close, nothing below it takes the pointer or the back key while
// it is open, and it draws its question and answers.
#include "ui/rate_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/null_services.h"
#include "platform/runtime.h"

namespace purlo {
namespace {

// Covers the whole screen and counts what reaches it.
class Below : public Entity {
  public:
    static inline int presses = 0, backs = 0;
    void onPress() override { ++presses; }
    void onBackKey() override { ++backs; }
};

class RatePrompt : public ::testing::Test {
  protected:
    NullRenderer renderer;
    Runtime rt{Services{&renderer}};
    void SetUp() override {
        setCurrentRuntime(&rt);
        rt.title = "Our Game";
        rt.assets.addSprite(SpriteInfo{"spr_all", "", 1, 576, 1024, 0, 0, {0, 0, 576, 1024}});
        rt.registry.add<Below>("obj_below", "", "spr_all");
        registerRatePrompt(rt);
        rt.addScreen({"rm_test", false, [](Runtime& r) { r.create("obj_below"); }});
        rt.gotoScreen("rm_test");
        Below::presses = Below::backs = 0;
        renderer.record = true;
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    void tap(double x, double y) {
        rt.post({InputType::Press, x, y});
        rt.post({InputType::Release, x, y});
        rt.step();
    }
    bool open() const { return rt.instanceExists(kRatePromptKind); }
};

TEST_F(RatePrompt, YesOpensTheStoreNoAndBackClose) {
    struct Case {
        const char* what;
        double x, y;  // the tap; negative: the back key
        bool opensStore;
    };
    for (const Case& c :
         {Case{"yes", 193, 575, true}, Case{"no", 383, 575, false}, Case{"back", -1, -1, false}}) {
        SCOPED_TRACE(c.what);
        rt.system().openedUrls.clear();
        askToRate("https://store.example/app", "Like it?", "Yes", "No", "");
        tap(288, 200);  // outside both answers: stays open
        ASSERT_TRUE(open());
        if (c.x < 0) {
            rt.post({InputType::Back});
            rt.step();
        } else {
            tap(c.x, c.y);
        }
        EXPECT_FALSE(open());
        EXPECT_EQ(rt.system().openedUrls,
                  c.opensStore ? std::vector<std::string>{"https://store.example/app"}
                               : std::vector<std::string>{});
    }
    // Nothing below took the pointer or the back key meanwhile; now it does.
    EXPECT_EQ(Below::presses, 0);
    EXPECT_EQ(Below::backs, 0);
    tap(288, 200);
    EXPECT_EQ(Below::presses, 1);
}

// As with every button: an answer counts only when the press began on it.
TEST_F(RatePrompt, AnAnswerCountsOnlyWhenThePressBeganOnIt) {
    askToRate("https://store.example/app", "Like it?", "Yes", "No", "");
    const struct { double fromX, toX; } slips[] = {{383, 193}, {193, 383}, {288, 193}};
    for (const auto& s : slips) {
        rt.post({InputType::Press, s.fromX, 575});
        rt.step();
        rt.post({InputType::Release, s.toX, 575});
        rt.step();
        EXPECT_TRUE(open()) << s.fromX << " to " << s.toX;
    }
    EXPECT_TRUE(rt.system().openedUrls.empty());
}

TEST_F(RatePrompt, WithoutAnAddressYesOnlyCloses) {
    askToRate("", "Like it?", "Yes", "No", "");
    tap(193, 575);
    EXPECT_FALSE(open());
    EXPECT_TRUE(rt.system().openedUrls.empty());
}

TEST_F(RatePrompt, DrawsTheQuestionAndAnswersOverEverythingAndOutlivesAScreenChange) {
    askToRate("", "", "Oui", "Non", "ft_desc");
    rt.addScreen({"rm_other", false, nullptr});
    rt.gotoScreen("rm_other");
    EXPECT_TRUE(open());
    rt.draw();
    std::vector<std::string> texts;  // each once, outline copies aside
    for (const DrawRecord& d : renderer.records)
        if (d.type == DrawRecord::Text && (texts.empty() || texts.back() != d.name))
            texts.push_back(d.name);
    EXPECT_EQ(texts, (std::vector<std::string>{"Enjoying Our Game?", "Oui", "Non"}));
    ASSERT_FALSE(renderer.records.empty());
    EXPECT_EQ(renderer.records.front().type, DrawRecord::Rect);  // the shade over the screen
}

}  // namespace
}  // namespace purlo
