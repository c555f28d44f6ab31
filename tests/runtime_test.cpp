// The runtime's frame: event order, parents, timers, screens, safe creation and
// destruction, pointer semantics, paths, depth order and the pictures a frame
// draws.
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/null_services.h"
#include "platform/particles.h"

namespace purlo {
namespace {

// Steps a Runtime by hand and compares the handler calls it makes as lines of text. Logger writes
// its tag and the event's name into the shared gLog, and take() hands the lines over and empties
// the log. A test therefore builds its entities, calls take() to drop the lines from creation,
// runs step() and takes again to see what that frame did. The fixture clears the log and makes its
// own runtime current before each test, since the log outlives them all.
std::vector<std::string> gLog;

class Logger : public Entity {
  public:
    // make() sets the tag after creation, so the create line reads "e:create" for every entity,
    // and those made without make() keep "e" to the end.
    std::string tag = "e";
    void log(const std::string& what) { gLog.push_back(tag + ":" + what); }
    void onCreate() override { log("create"); }
    void onDestroy() override { log("destroy"); }
    void onStep() override { log("step"); }
    void onAlarm(int n) override { log("alarm" + std::to_string(n)); }
    void onPress() override { log("press"); }
    void onRelease() override { log("release"); }
    void onGlobalPress() override { log("gpress"); }
    void onGlobalRelease() override { log("grelease"); }
    void onPointerEnter() override { log("enter"); }
    void onPointerLeave() override { log("leave"); }
    void onScreenStart() override { log("start"); }
    void onScreenEnd() override { log("end"); }
    void onBackKey() override { log("back"); }
    void onAnimationEnd() override { log("animend"); }
    void onDraw() override { log("draw"); }
};

class ChildLogger : public Logger {
  public:
    void onStep() override {
        // The base handler is called first, which gives "step" before "childstep" in the log.
        Logger::onStep();
        log("childstep");
    }
};

class RuntimeFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        gLog.clear();
        setCurrentRuntime(&rt);
        // With its origin at 0, 0 the box reaches from an entity's position 100 to the right and
        // down: one at 200, 0 covers x 200 to 300.
        SpriteInfo box{"spr_box", "", 2, 100, 100, 0, 0, {0, 0, 100, 100}};
        rt.assets.addSprite(box);
        rt.registry.add<Logger>("obj_logger", "", "spr_box");
        // The parent kind is named here separately from the C++ base class; queries by kind go by
        // this name.
        rt.registry.add<ChildLogger>("obj_child", "obj_logger", "spr_box");
        rt.addScreen({"rm_a", false, nullptr});
        // The true makes the screen persistent: its entities are kept while another screen is
        // shown.
        rt.addScreen({"rm_keep", true, nullptr});
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    Logger* make(const std::string& tag, double x = 0, double y = 0, double depth = 0,
                 const std::string& kind = "obj_logger") {
        auto* e = rt.createAs<Logger>(kind, x, y, depth);
        e->tag = tag;
        // The box has two frames, so a running animation would wrap and put "animend" lines into
        // the expected lists.
        e->animSpeed = 0;
        return e;
    }
    // Draw lines are left out by searching the whole entry, so a tag containing "draw" would lose
    // all its lines. A test about drawing has to read gLog directly.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        for (auto& s : gLog)
            if (s.find("draw") == std::string::npos) out.push_back(s);
        gLog.clear();
        return out;
    }
    Runtime rt;
};

using V = std::vector<std::string>;

TEST_F(RuntimeFrame, PointerEventsRunBeforeTimersAndStepAndParentsRunFirst) {
    rt.gotoScreen("rm_a");
    Logger* a = make("a", 0, 0);
    // An alarm of 1 goes off in the very next step, so it falls into the frame that also handles
    // the press.
    a->alarm[2] = 1;
    make("c", 0, 0, 0, "obj_child");
    take();
    rt.post({InputType::Press, 10, 10});
    rt.step();
    // One kind of event goes through all entities before the next kind begins: enter, press,
    // global press, alarm, step. Both entities stand at 0, 0, so the press at 10, 10 hits both.
    EXPECT_EQ(take(), (V{"a:enter", "c:enter", "a:press", "c:press", "a:gpress", "c:gpress",
                         "a:alarm2", "a:step", "c:step", "c:childstep"}));
}

TEST_F(RuntimeFrame, QueriesIncludeChildKinds) {
    rt.gotoScreen("rm_a");
    make("a");
    make("c", 0, 0, 0, "obj_child");
    EXPECT_EQ(rt.instanceCount("obj_logger"), 2);
    EXPECT_EQ(rt.instanceCount("obj_child"), 1);
    EXPECT_TRUE(rt.findFirst("obj_logger")->is("obj_logger"));
    EXPECT_FALSE(rt.instanceExists("obj_nothing"));
}

// An entity is found by its id while it lives on the shown screen or among
// the globals; never once destroyed, removed, or on a screen not shown.
TEST_F(RuntimeFrame, EntitiesAreFoundByIdOnlyWhereAndWhileTheyLive) {
    rt.gotoScreen("rm_keep");
    Logger* kept = make("kept");
    Entity* global = rt.createGlobal("obj_logger");
    rt.gotoScreen("rm_a");
    Logger* here = make("here", 0, 0, 0, "obj_child");
    // The ids are copied while both entities live. Leaving rm_a takes "here" down, after which its
    // pointer must not be followed but its id may still be looked up.
    const long long keptId = kept->id, hereId = here->id;
    EXPECT_EQ(rt.byId(hereId), here);
    EXPECT_EQ(rt.byIdAs<ChildLogger>(hereId), here);
    EXPECT_EQ(rt.byId(global->id), global);
    EXPECT_EQ(rt.byId(keptId), nullptr) << "its screen is not shown";
    EXPECT_EQ(rt.byId(0), nullptr);
    EXPECT_EQ(rt.byId(-1), nullptr);
    rt.gotoScreen("rm_keep");
    EXPECT_EQ(rt.byId(keptId), kept);
    EXPECT_EQ(rt.byId(hereId), nullptr) << "its screen was taken down";
    // From this call on the id finds nothing, although the entity itself is removed only by the
    // step below.
    kept->destroy();
    EXPECT_EQ(rt.byId(keptId), nullptr) << "destroyed, not yet removed";
    rt.step();
    EXPECT_EQ(rt.byId(keptId), nullptr);
}

// forEach walks the entities as they stood when it began, without those
// destroyed on the way, and counts and finds by kind the same.
TEST_F(RuntimeFrame, ForEachSeesTheEntitiesAsTheyStoodWhenItBegan) {
    rt.gotoScreen("rm_a");
    Logger* a = make("a");
    Logger* b = make("b");
    make("c", 0, 0, 0, "obj_child");
    std::vector<std::string> seen;
    rt.forEach("obj_logger", [&](Entity& e) {
        auto& l = static_cast<Logger&>(e);
        seen.push_back(l.tag);
        if (&e == a) {
            b->destroy();
            make("new");
        }
    });
    // The visit to a destroys b before its turn, so b is skipped, and "new" was not there when the
    // walk began. Three loggers remain: a, c and the new one.
    EXPECT_EQ(seen, (V{"a", "c"}));
    EXPECT_EQ(rt.instanceCount("obj_logger"), 3);
    EXPECT_EQ(rt.instanceCount("obj_child"), 1);
    int none = 0;
    rt.forEach("obj_unknown", [&](Entity&) { ++none; });
    EXPECT_EQ(none, 0);
}

TEST_F(RuntimeFrame, TimersCountFramesAndFireOnce) {
    rt.gotoScreen("rm_a");
    Logger* a = make("a");
    // Counted down once a step, 3 goes off in the third step. Afterwards the alarm rests at -1 and
    // does not start again by itself.
    a->alarm[0] = 3;
    take();
    int fired = 0;
    for (int f = 1; f <= 5; ++f) {
        rt.step();
        for (auto& s : take())
            if (s == "a:alarm0") {
                ++fired;
                EXPECT_EQ(f, 3);
            }
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(a->alarm[0], -1);
}

TEST_F(RuntimeFrame, PersistentScreenKeepsEntitiesAndFreezesTimers) {
    rt.gotoScreen("rm_keep");
    Logger* k = make("k");
    k->alarm[0] = 2;
    // This step takes the alarm from 2 to 1, which leaves a count that would show if it ran on
    // during the ten steps away.
    rt.step();
    rt.gotoScreen("rm_a");
    take();
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_EQ(k->alarm[0], 1);  // stood still while away
    rt.gotoScreen("rm_keep");
    // Outside a step the change happens at once. The kept entity gets a screen start and no second
    // create.
    EXPECT_EQ(take(), (V{"k:start"}));
    rt.step();
    EXPECT_EQ(take(), (V{"k:alarm0", "k:step"}));
    EXPECT_EQ(rt.instanceCount("obj_logger"), 1);
}

TEST_F(RuntimeFrame, OtherScreensAreRebuiltOnEntry) {
    int builds = 0;
    rt.addScreen({"rm_built", false, [&](Runtime& r) {
                      ++builds;
                      // The builder fills the screen on each entry; a single logger at the end
                      // shows that the one from the first visit was taken down.
                      r.create("obj_logger");
                  }});
    rt.gotoScreen("rm_built");
    rt.gotoScreen("rm_a");
    rt.gotoScreen("rm_built");
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(rt.instanceCount("obj_logger"), 1);
}

TEST_F(RuntimeFrame, ScreenChangeWaitsForTheEndOfTheFrame) {
    // A class declared inside a function cannot use that function's ordinary local variables, so
    // the result is passed out through a static one.
    static std::string seen;
    class Mover : public Entity {
      public:
        void onStep() override {
            rt().gotoScreen("rm_keep");
            // Read right after the request, this is still rm_a: a change asked for inside a step
            // is carried out once the frame is over.
            seen = rt().currentScreen();
        }
    };
    rt.registry.add<Mover>("obj_mover");
    rt.gotoScreen("rm_a");
    rt.create("obj_mover");
    rt.step();
    EXPECT_EQ(seen, "rm_a");
    EXPECT_EQ(rt.currentScreen(), "rm_keep");
}

TEST_F(RuntimeFrame, CreateAndDestroyInsideHandlersIsSafe) {
    class Spawner : public Entity {
      public:
        void onStep() override {
            ++steps;
            rt().create("obj_logger");
            // The first spawner destroys a and its own new logger, the second one the logger it
            // made. all() is walked while entities are being created and destroyed, and each must
            // still log its destroy once.
            for (Entity* e : rt().all("obj_logger")) e->destroy();
            destroy();
        }
        int steps = 0;
    };
    rt.registry.add<Spawner>("obj_spawner");
    rt.gotoScreen("rm_a");
    make("a");
    rt.create("obj_spawner");
    rt.create("obj_spawner");
    take();
    rt.step();
    EXPECT_EQ(rt.instanceCount("obj_spawner"), 0);
    EXPECT_EQ(rt.instanceCount("obj_logger"), 0);
    int destroys = 0;
    for (auto& s : take()) destroys += s == "e:destroy" || s == "a:destroy";
    EXPECT_EQ(destroys, 3);  // a and the two new ones, each once
}

TEST_F(RuntimeFrame, ReleaseCountsOnlyOnTheEntityUnderThePointer) {
    rt.gotoScreen("rm_a");
    make("a", 0, 0);
    make("b", 200, 0);
    take();
    rt.post({InputType::Press, 50, 50});
    rt.post({InputType::Move, 150, 50});  // off a, onto nothing
    rt.post({InputType::Move, 250, 50});  // onto b
    rt.post({InputType::Release, 250, 50});
    rt.step();
    V got = take();
    // The step lines are dropped, since the four pointer events are handled within one frame and
    // only their order matters here.
    got.erase(
        std::remove_if(got.begin(), got.end(),
                       [](const std::string& s) { return s.find("step") != std::string::npos; }),
        got.end());
    // The release goes to b, which is under the pointer, although the press began on a; a hears
    // only the global release. With the pointer up, b is left as well.
    EXPECT_EQ(got, (V{"a:enter", "a:press", "a:gpress", "b:gpress", "a:leave", "b:enter",
                      "b:release", "a:grelease", "b:grelease", "b:leave"}));
}

// A shield keeps the pointer, inside its box, from what stands behind it;
// what stands in front of it, and everything outside its box, is reached as
// before, and global presses reach everyone.
TEST_F(RuntimeFrame, AShieldKeepsThePointerFromWhatStandsBehindIt) {
    rt.gotoScreen("rm_a");
    // Smaller depth is nearer to the viewer, so -10 stands in front of 0 and behind -20.
    Logger* shield = make("s", 0, 0, -10);
    shield->shieldsPointer = true;
    make("back", 50, 50, 0);   // behind it, half under it
    make("front", 0, 0, -20);  // in front of it
    take();
    // Keeps the press and release lines, global ones included, and drops enter, leave and step.
    auto tap = [&](double x, double y) {
        rt.post({InputType::Press, x, y});
        rt.post({InputType::Release, x, y});
        rt.step();
        V got;
        for (const std::string& e : take())
            if (e.find("press") != std::string::npos || e.find("release") != std::string::npos)
                got.push_back(e);
        return got;
    };
    // The point 60, 60 lies in all three boxes. The one behind the shield gets no press or release
    // of its own, but still both global ones.
    EXPECT_EQ(tap(60, 60),
              (V{"s:press", "front:press", "s:gpress", "back:gpress", "front:gpress", "s:release",
                 "front:release", "s:grelease", "back:grelease", "front:grelease"}));
    // The point 120, 120 lies outside the shield and the front box, which end at 100, but inside
    // the back one, which runs from 50 to 150.
    EXPECT_EQ(tap(120, 120), (V{"back:press", "s:gpress", "back:gpress", "front:gpress",
                                "back:release", "s:grelease", "back:grelease", "front:grelease"}));
    // Ids are given in order of creation, so this finds "back" only as long as it is made directly
    // after the shield.
    Logger* back = rt.byIdAs<Logger>(shield->id + 1);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(rt.underShield(*back));
    EXPECT_FALSE(rt.underShield(*shield));
    shield->visible = false;
    EXPECT_FALSE(rt.underShield(*back)) << "a hidden shield covers nothing";
    // The hidden shield would otherwise come first in the list, as it did above; it neither blocks
    // the press nor gets it.
    EXPECT_EQ(tap(60, 60).front(), "back:press");
}

TEST_F(RuntimeFrame, HoverWithoutPressIsNotAnEnter) {
    rt.gotoScreen("rm_a");
    make("a", 0, 0);
    take();
    rt.post({InputType::Move, 50, 50});
    rt.step();
    // No enter is logged although the pointer is inside the box; entering counts only while it is
    // pressed.
    EXPECT_EQ(take(), (V{"a:step"}));
}

TEST_F(RuntimeFrame, FarPointerPositionsAreHeldOneScreenAroundIt) {
    rt.gotoScreen("rm_a");
    rt.post({InputType::Move, -1e9, 1e12});
    rt.step();
    // The limits lie one screen beyond each edge. On a screen 576 wide and 1024 high, x stops at
    // -576 on the left and y at twice 1024, or 2048, at the bottom.
    EXPECT_EQ(rt.pointerX(), -576);
    EXPECT_EQ(rt.pointerY(), 2048);
    rt.post({InputType::Move, 700, -20});
    rt.step();
    // Off the screen, but within the limits, so the position is kept as it came.
    EXPECT_EQ(rt.pointerX(), 700);
    EXPECT_EQ(rt.pointerY(), -20);
}

TEST_F(RuntimeFrame, PathsRunForwardAndBackwardAndStopAtTheEnd) {
    rt.gotoScreen("rm_a");
    rt.paths["p"] = Path{"p", {{0, 0}, {100, 0}}, false};
    Logger* a = make("a");
    a->pathStart(&rt.paths["p"], 25, PathEnd::Stop, true);
    for (int i = 0; i < 2; ++i) rt.step();
    EXPECT_DOUBLE_EQ(a->x, 50);
    // Five more steps at 25 would lead to 175; the entity stops at the path's end at 100 and is no
    // longer on the path.
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_DOUBLE_EQ(a->x, 100);
    EXPECT_FALSE(a->onPath());
    Logger* b = make("b");
    // A negative speed runs the path backward, so the entity is placed at the far end at once,
    // before any step.
    b->pathStart(&rt.paths["p"], -50, PathEnd::Stop, true);
    EXPECT_DOUBLE_EQ(b->x, 100);
    rt.step();
    EXPECT_DOUBLE_EQ(b->x, 50);
    rt.step();
    EXPECT_DOUBLE_EQ(b->x, 0);
}

TEST_F(RuntimeFrame, MotionTowardAPointAtASpeed) {
    rt.gotoScreen("rm_a");
    Logger* a = make("a");
    // The target is 50 away, so a speed of 5 covers a tenth of the way in one step: 3 across and 4
    // down.
    a->moveTowards(30, 40, 5);
    rt.step();
    EXPECT_NEAR(a->x, 3, 1e-9);
    EXPECT_NEAR(a->y, 4, 1e-9);
}

TEST_F(RuntimeFrame, DrawsLargerDepthFirst) {
    NullRenderer rec;
    rec.record = true;
    rt.gotoScreen("rm_a");
    make("front", 0, 0, -10);
    make("back", 0, 0, 10);
    make("middle", 0, 0, 0);
    // Clears the create lines by hand, because take() would also throw away the draw lines this
    // test compares.
    gLog.clear();
    rt.draw(rec);
    EXPECT_EQ(gLog, (V{"back:draw", "middle:draw", "front:draw"}));
}

TEST_F(RuntimeFrame, AdditiveParticlesAddLightOnlyWhileTheyDraw) {
    NullRenderer rec;
    rec.record = true;
    rt.gotoScreen("rm_a");
    ParticleType glow;
    glow.additive = true;
    ParticleType plain;
    rt.screen()->particles.burst(plain, 10, 10, 2);
    rt.screen()->particles.burst(glow, 10, 10, 3);
    rt.draw(rec);
    int added = 0, covered = 0;
    // The choice in brackets yields the counter itself, so each record raises one of the two. The
    // plain burst was made first and must not be drawn as light.
    for (const DrawRecord& r : rec.records) (r.additive ? added : covered) += 1;
    EXPECT_EQ(added, 3);
    EXPECT_EQ(covered, 2);
    EXPECT_FALSE(rec.additive);  // turned off again for what draws next
}

// Draws pictures, one of them twice and one without a file, and texts in two
// fonts, and changes the drawing state as it goes.
class Painter : public Entity {
  public:
    void onDraw() override {
        // Left changed on purpose: frameNeeds() runs this handler and has to put the drawing state
        // back afterwards.
        rt().drawState.alpha = 0.5;
        for (const char* name : {"spr_b", "spr_a", "spr_box", "spr_b"})
            rt().drawSprite(name, 0, 10, 10, 1, 1, 0, kWhite, 1);
        for (const char* font : {"ft_big", "ft_small", "ft_big"}) {
            rt().drawState.font = font;
            rt().drawText(10, 10, "hello");
        }
        // Logged once per run, so the test can tell that the handler ran exactly once.
        gLog.push_back("paint");
    }
};

TEST_F(RuntimeFrame, TheFramesNeedsAreWhatTheScreenDrawsEachOnceAndNothingIsPainted) {
    rt.assets.addSprite({"spr_a", "/pictures/a.png", 1, 10, 10, 0, 0, {0, 0, 10, 10}});
    rt.assets.addSprite({"spr_b", "/pictures/b.png", 1, 10, 10, 0, 0, {0, 0, 10, 10}});
    rt.registry.add<Painter>("obj_painter");
    NullRenderer rec;
    rec.record = true;
    rt.setRenderer(&rec);
    rt.gotoScreen("rm_a");
    rt.create("obj_painter");
    const Runtime::FrameNeeds needs = rt.frameNeeds();
    // Files stand in the order they are first drawn, b before a. The second spr_b adds nothing,
    // and spr_box has no file to list.
    EXPECT_EQ(needs.pictureFiles, (V{"/pictures/b.png", "/pictures/a.png"}));
    EXPECT_EQ(needs.fonts, (V{"ft_big", "ft_small"}));
    EXPECT_EQ(gLog, V{"paint"});
    EXPECT_TRUE(rec.records.empty());         // nothing reached the runtime's renderer
    EXPECT_DOUBLE_EQ(rt.drawState.alpha, 1);  // the next frame starts as it would have
    EXPECT_EQ(rt.drawState.font, "");
    // rec is a local and is destroyed before the fixture's runtime, so the runtime must let go of
    // it first.
    rt.setRenderer(nullptr);
}

TEST_F(RuntimeFrame, AnimationEndFiresOnWrap) {
    rt.gotoScreen("rm_a");
    Logger* a = make("a");
    a->animSpeed = 0.5;  // two frames: wraps every 4 steps
    take();
    int ends = 0;
    // At half a frame per step the two frames take four steps, so eight steps wrap twice.
    for (int i = 0; i < 8; ++i) {
        rt.step();
        for (auto& s : take()) ends += s == "a:animend";
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(RuntimeFrame, GlobalEntitiesRunOnEveryScreen) {
    rt.gotoScreen("rm_a");
    auto* g = dynamic_cast<Logger*>(rt.createGlobal("obj_logger"));
    g->tag = "g";
    // One step on each screen uses up two of the three, and the next one fires: a global entity's
    // alarm runs on through a screen change, unlike that of an entity on a kept screen.
    g->alarm[0] = 3;
    rt.step();
    rt.gotoScreen("rm_keep");
    rt.step();
    take();
    rt.step();
    EXPECT_EQ(take(), (V{"g:alarm0", "g:step"}));
}

}  // namespace
}  // namespace purlo
