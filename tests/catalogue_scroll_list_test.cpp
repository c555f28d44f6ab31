// The scrolling list of the shops, books and upgrade screens: its motion on
// its own (drag, coasting, spring-back of short and long lists), its
// visibility bands, and a list screen in the test process whose controller
// moves rows and markers together and holds still under its popup.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue_screens/scroll_list.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace purlo {
namespace {

constexpr double kH = kScreenH;

// --- Motion alone -------------------------------------------------------------------

TEST(ScrollMotion, WhileHeldTheListFollowsThePointerWithoutBounds) {
    ScrollMotion m;
    m.isClick = true;
    m.clickY = 500;
    // Pulled down far past the top: the step is just the pointer's movement.
    scrollListStep(m, 700, 400, 1800, 13, kShopListLayout);
    EXPECT_EQ(m.dY, -200);
    EXPECT_EQ(m.clickY, 700);
    scrollListStep(m, 690, 600, 2000, 13, kShopListLayout);
    EXPECT_EQ(m.dY, 10);
}

TEST(ScrollMotion, ThePointerIsFollowedEvenWhileUp) {
    ScrollMotion m;
    scrollListStep(m, 321, 160, 1850, 13, kShopListLayout);
    EXPECT_EQ(m.clickY, 321);
    EXPECT_EQ(m.dY, 0);
}

TEST(ScrollMotion, AfterReleaseTheStepCoastsOneUnitSlowerEachFrame) {
    struct Case {
        double dY;
        double next;
    };
    // Inside the bounds of a long list (first row above its place, end below the screen).
    for (Case c : {Case{12, 11}, Case{-12, -11}, Case{1, 0}, Case{-1, 0}, Case{0.5, 0},
                   Case{-0.5, 0}, Case{0, 0}}) {
        ScrollMotion m;
        m.dY = c.dY;
        scrollListStep(m, 0, -100, 1500, 13, kShopListLayout);
        EXPECT_EQ(m.dY, c.next) << "from " << c.dY;
    }
    // A coast of 5 travels 4 + 3 + 2 + 1 and stops.
    ScrollMotion m;
    m.dY = 5;
    double travelled = 0;
    for (int f = 0; f < 10; ++f) {
        scrollListStep(m, 0, -100, 1500, 13, kShopListLayout);
        travelled += m.dY;
    }
    EXPECT_EQ(travelled, 10);
}

TEST(ScrollMotion, ReleasedPastAnEndTheListClosesATenthOfTheOvershootAFrame) {
    struct Case {
        const char* what;
        int rows;
        const ScrollListLayout* layout;
        double firstY, endY;
        double dY;
    };
    const double shopRest = 160 + 13 * 130;  // 1850
    const Case cases[] = {
        // Long shop list (13 rows): pulled down past its top ...
        {"long list pulled down", 13, &kShopListLayout, 260, shopRest + 100, 10},
        // ... or pushed up until its end marker is above the bottom of the screen.
        {"long list pushed up", 13, &kShopListLayout, -800, kH - 50, -5},
        // Short lists (fewer than 7 rows) always return to the top.
        {"short list pushed up", 6, &kShopListLayout, 100, 100 + 6 * 130, -6},
        {"short list pulled down", 6, &kShopListLayout, 200, 200 + 6 * 130, 4},
        // Upgrade screens: short below 5 rows, rows 230 apart.
        {"upgrade list of 4 pushed up", 4, &kUpgradeListLayout, 60, 60 + 4 * 230, -10},
        {"upgrade list of 5 pushed up", 5, &kUpgradeListLayout, -300, kH - 100, -10},
        {"upgrade list of 5 pulled down", 5, &kUpgradeListLayout, 190, 160 + 5 * 230 + 30, 3},
        // Overshoots below half a unit close at once.
        {"settling", 6, &kShopListLayout, 160.3, 160.3 + 6 * 130, 0.3 - 0.0},
    };
    for (const Case& c : cases) {
        ScrollMotion m;
        m.dY = 0;
        scrollListStep(m, 0, c.firstY, c.endY, c.rows, *c.layout);
        EXPECT_NEAR(m.dY, c.dY, 1e-9) << c.what;
    }
}

TEST(ScrollMotion, ALongListWithinItsBoundsStaysWhereItIs) {
    ScrollMotion m;
    scrollListStep(m, 0, -300, 1550, 13, kShopListLayout);
    EXPECT_EQ(m.dY, 0);
    // Exactly at the bottom and exactly at rest.
    scrollListStep(m, 0, 160 - (1850 - kH), kH, 13, kShopListLayout);
    EXPECT_EQ(m.dY, 0);
    scrollListStep(m, 0, 160, 1850, 13, kShopListLayout);
    EXPECT_EQ(m.dY, 0);
}

TEST(ScrollVisibility, RowsAndButtonsShowAndTakeReleasesInTheirBands) {
    const ScrollListLayout& l = kShopListLayout;
    // A row 124 tall: shown while any of it is below the header and its top on screen.
    EXPECT_TRUE(listRowShown(161 - 124, 124, l));
    EXPECT_FALSE(listRowShown(160 - 124, 124, l));
    EXPECT_TRUE(listRowShown(kH - 1, 124, l));
    EXPECT_FALSE(listRowShown(kH, 124, l));
    // A button 70 tall, centred at its y.
    EXPECT_TRUE(listButtonShown(91, 70, l));
    EXPECT_FALSE(listButtonShown(90, 70, l));
    EXPECT_TRUE(listButtonShown(kH + 69, 70, l));
    EXPECT_FALSE(listButtonShown(kH + 70, 70, l));
    // Its release counts only below the header.
    EXPECT_FALSE(listButtonUsable(160, 70, l));
    EXPECT_TRUE(listButtonUsable(161, 70, l));
    EXPECT_TRUE(listButtonUsable(kH + 69, 70, l));
    EXPECT_FALSE(listButtonUsable(kH + 70, 70, l));
}

// --- A list screen in the test process --------------------------------------------------

constexpr const char* kController = "test_listController";
constexpr const char* kRow = "test_listRow";
constexpr const char* kMarker = "test_listMarker";
constexpr const char* kPopup = "test_listPopup";

int gRows = 13;

class TestController : public ScrollListController {
  public:
    void onCreate() override {
        ScrollListController::onCreate();
        for (int k = 0; k < gRows; ++k) addRow(kRow, k);
        finishList();
    }
    const char* markerKind() const override { return kMarker; }
    const char* blockingPopup() const override { return kPopup; }
};

class ListScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        setCurrentRuntime(&runtime);
        gs() = GameState{};
        runtime.registry.add<TestController>(kController);
        runtime.registry.add<ScrollListRow>(kRow);
        runtime.registry.add<ScrollListMarker>(kMarker);
        runtime.registry.add<Entity>(kPopup);
        runtime.addScreen({"rm_list", false, [](Runtime& r) { r.create(kController); }});
        runtime.addScreen({"rm_bath00", false, nullptr});
    }
    void TearDown() override { setCurrentRuntime(nullptr); }

    void open(int rows) {
        gRows = rows;
        runtime.gotoScreen("rm_list");
        runtime.step();
    }
    TestController& controller() { return *runtime.findFirstAs<TestController>(kController); }
    double firstY() { return byId(controller().firstID).y; }
    double endY() { return byId(controller().endID).y; }
    Entity& byId(long long id) {
        for (Entity* e : runtime.all())
            if (e->id == id) return *e;
        throw std::runtime_error("no entity");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step();
    }
    // Press at y, move to y2 in `steps` frames (one move a frame), release.
    void drag(double y, double y2, int steps) {
        runtime.post({InputType::Press, 300, y});
        runtime.step();
        for (int s = 1; s <= steps; ++s) {
            runtime.post({InputType::Move, 300, y + (y2 - y) * s / steps});
            runtime.step();
        }
        runtime.post({InputType::Release, 300, y2});
        runtime.step();
    }

    Runtime runtime;
};

TEST_F(ListScreen, RowsStand130ApartWithTheEndMarkerAfterTheLast) {
    open(13);
    TestController& c = controller();
    EXPECT_EQ(c.yPos, 13);
    EXPECT_EQ(firstY(), 160);
    EXPECT_EQ(endY(), 160 + 13 * 130);
    int k = 0;
    for (Entity* e : runtime.all(kRow)) {
        auto* row = dynamic_cast<ScrollListRow*>(e);
        EXPECT_EQ(row->index, k);
        EXPECT_EQ(row->controllerID, c.id);
        EXPECT_EQ(row->y, 160 + 130 * k);
        ++k;
    }
}

TEST_F(ListScreen, ADragMovesEveryRowAndMarkerTogetherThenSpringsBack) {
    open(13);
    drag(600, 400, 4);  // up by 200 in four steps of 50
    // While held the list followed the pointer; the release frame coasts on.
    const double after = firstY();
    EXPECT_LT(after, 160 - 150);
    for (Entity* e : runtime.all(kRow)) {
        auto* row = dynamic_cast<ScrollListRow*>(e);
        EXPECT_NEAR(row->y - firstY(), 130 * row->index, 1e-9);
    }
    EXPECT_NEAR(endY() - firstY(), 13 * 130, 1e-9);
    // Coasting: 49, 48, ... one less each frame, then at rest within bounds.
    frames(200);
    EXPECT_EQ(controller().motion.dY, 0);
    EXPECT_GE(endY(), kH);
    EXPECT_LE(endY(), 160 + 13 * 130);
}

TEST_F(ListScreen, PulledDownPastTheTopItClosesATenthOfTheOvershootEachFrame) {
    open(13);
    // Pull down by 300 slowly; each step is 10 so coasting adds little.
    runtime.post({InputType::Press, 300, 300});
    runtime.step();
    for (int s = 1; s <= 30; ++s) {
        runtime.post({InputType::Move, 300, 300.0 + 10 * s});
        runtime.step();
    }
    EXPECT_EQ(firstY(), 460);
    runtime.post({InputType::Release, 300, 600});
    runtime.step();  // the release frame: friction, then spring-back of 300 / 10
    EXPECT_NEAR(firstY(), 460 - 30, 1e-9);
    runtime.step();
    EXPECT_NEAR(firstY(), 430 - 27, 1e-9);
    frames(200);
    EXPECT_NEAR(firstY(), 160, 1e-9);
    EXPECT_EQ(endY(), 160 + 13 * 130);
}

TEST_F(ListScreen, AShortListComesBackToItsTopFromEitherSide) {
    open(6);
    drag(600, 500, 2);
    frames(200);
    EXPECT_EQ(firstY(), 160);
    drag(400, 700, 3);
    frames(200);
    EXPECT_EQ(firstY(), 160);
}

TEST_F(ListScreen, ThePopupHoldsTheListStillAndDropsAHeldPointer) {
    open(13);
    runtime.post({InputType::Press, 300, 600});
    runtime.step();
    runtime.create(kPopup);
    for (int s = 1; s <= 5; ++s) {
        runtime.post({InputType::Move, 300, 600.0 - 40 * s});
        runtime.step();
    }
    EXPECT_EQ(firstY(), 160);
    EXPECT_FALSE(controller().motion.isClick);
    // Presses while it is open start no drag.
    drag(600, 300, 3);
    EXPECT_EQ(firstY(), 160);
    // Once it is gone the list scrolls again.
    runtime.destroyAll(kPopup);
    drag(600, 500, 2);
    EXPECT_LT(firstY(), 160);
}

TEST_F(ListScreen, TheBackKeyReturnsToTheRoomTheMenuWasOpenedFrom) {
    gs().currentRoom = "rm_nowhere";  // unknown: falls back to the bath hall
    gs().isMainMenu = 1;
    open(3);
    runtime.post({InputType::Back});
    runtime.step();
    EXPECT_EQ(runtime.currentScreen(), "rm_bath00");
    EXPECT_EQ(gs().isMainMenu, 0);
}

}  // namespace
}  // namespace purlo
