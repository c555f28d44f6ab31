// Rewarded videos in one process: the retry wait after failed loads, the one
// reward per watched video whatever order the events come in, the offer popups'
// "normal" / "loading" and the iOS second network.
#include "ui/rewarded_video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/null_services.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "support/fake_ads.h"
#include "support/frame_input.h"

namespace purlo {
namespace {

// Plays one process worth of rewarded videos against a fake ad service. A test shows a video for a
// Receiver with scr_videoShow, feeds ad events and frames, then reads what the Receiver collected,
// which calls the fake saw and what the shared game state holds. Receiver keeps rewards and closes
// in order of arrival, so a reward paid twice shows as a second element. For the popup tests, a
// tap on TestOK leads to the same scr_videoShow, with the receiver's id handed over by the test.
struct Receiver : Entity, VideoReceiver {
    std::vector<int> rewards;
    std::vector<std::pair<int, bool>> closes;
    void onVideoReward(int offer) override { rewards.push_back(offer); }
    void onVideoClosed(int offer, bool rewarded) override { closes.push_back({offer, rewarded}); }
};

// Adds nothing to the popup under test; it gives the tests a kind of their own to create and to
// look for by name.
struct TestPopup : obj_videoOfferPopup {};
struct TestOK : obj_videoOfferOKBtn {
    long long receiverId = -1;
    int offers = 0;
    void offer() override {
        ++offers;
        // The 7 is what the popup test finds in the receiver's rewards at the end, which proves
        // that the offer number travels from the button to the reward.
        scr_videoShow(receiverId, 7);
    }
};

class RewardedVideo : public ::testing::Test, public testsupport::FrameInput {
  protected:
    RewardedVideo() : runtime(servicesWithAds(ads)) {}
    void SetUp() override {
        setCurrentRuntime(&runtime);
        // The tests read and set isAdLoad here, so each starts from a default state and not from
        // what an earlier one left.
        gs() = GameState{};
        runtime.assets.addSprite({"spr_box", "", 2, 100, 100, 50, 50, {0, 0, 100, 100}});
        registerCommonButtons(runtime);
        registerRewardedVideo(runtime);
        runtime.registry.add<Receiver>("obj_receiver");
        // The second argument is the parent kind, so searches for the offer popup's kind find this
        // one too.
        runtime.registry.add<TestPopup>("obj_testPopup", kVideoOfferPopupKind);
        runtime.registry.add<TestOK>("obj_testOK", kVideoOfferOKKind, "spr_box");
        runtime.addScreen({"rm_a", false, nullptr});
        runtime.addScreen({"rm_b", false, nullptr});
        runtime.gotoScreen("rm_a");
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime& driven() override { return runtime; }
    Receiver* receiver() { return runtime.createAs<Receiver>("obj_receiver"); }
    // The result is dereferenced unchecked, so call this only where the keeper already exists; no
    // test creates it itself.
    obj_rewardedVideo& keeper() {
        return *runtime.findFirstAs<obj_rewardedVideo>(kRewardedVideoKind);
    }

    // Members are built in this order and destroyed in reverse, so ads must stay above runtime,
    // whose services are made from it.
    FakeAds ads;
    Runtime runtime;
};

TEST_F(RewardedVideo, FailedLoadsAreRetriedAfterAWaitThatDoublesUpToAMinute) {
    // Seconds before each new load. After 32 the doubling would give 64, so the cap makes it 60,
    // and the second 60 shows that it stays there.
    const int waits[] = {1, 2, 4, 8, 16, 32, 60, 60};
    for (int wait : waits) {
        SCOPED_TRACE(wait);
        const long before = ads.loads();
        adEvent(AdEventType::Failed);
        EXPECT_EQ(gs().isAdLoad, 0);
        // Requests while the retry waits add nothing: no busy loop.
        scr_videoRequest();
        // The load falls on frame wait * kFps - 1 counted from here: all frames but the last must
        // leave the count alone, and the single frame after them must raise it by one.
        frames(wait * kFps - 2);
        EXPECT_EQ(ads.loads(), before);
        frames(1);
        EXPECT_EQ(ads.loads(), before + 1);
    }
    // A successful load resets the wait.
    adEvent(AdEventType::Loaded);
    EXPECT_EQ(gs().isAdLoad, 1);
    const long before = ads.loads();
    ads.loaded = false;
    adEvent(AdEventType::Failed);
    frames(kFps - 1);
    EXPECT_EQ(ads.loads(), before + 1);
    // retryDelay holds the next wait, not the running one: the reset put it at 1, this failure
    // used that 1 and doubled it to 2.
    EXPECT_EQ(keeper().retryDelay, 2);
}

TEST_F(RewardedVideo, AFailureWhileARetryWaitsDoesNotStartAnotherWait) {
    adEvent(AdEventType::Failed);
    adEvent(AdEventType::Failed);
    // Had the second failure counted, this would be 4. The load count below could not tell,
    // because a second wait of two seconds would not end within these frames.
    EXPECT_EQ(keeper().retryDelay, 2);
    frames(kFps);
    EXPECT_EQ(ads.loads(), 1);
}

TEST_F(RewardedVideo, AClosedVideoAsksForTheNextAtOnce) {
    adEvent(AdEventType::Loaded);
    ads.loaded = false;
    adEvent(AdEventType::Closed);
    EXPECT_EQ(gs().isAdLoad, 0);
    // No frames are run after the event, so the request has to come from handling the close itself
    // and not from a retry wait.
    EXPECT_EQ(ads.loads(), 1);
}

struct EventCase {
    const char* name;
    bool show;                        // the receiver offered a video first
    std::vector<AdEventType> events;  // then these arrive (main network)
    int rewards;
};

TEST_F(RewardedVideo, EachWatchedVideoRewardsItsReceiverOnce) {
    using T = AdEventType;
    // A reward may come after the close and still pays once, even with a load in between. A
    // VideoCompleted from the fallback network pays nothing for a video shown by the main one.
    const EventCase cases[] = {
        {"watched", true, {T::Opened, T::Started, T::Rewarded, T::Closed}, 1},
        {"rewarded twice", true, {T::Rewarded, T::Rewarded, T::Closed}, 1},
        {"closed early", true, {T::Closed}, 0},
        {"rewarded after closing", true, {T::Closed, T::Rewarded}, 1},
        {"rewarded twice after closing", true, {T::Closed, T::Rewarded, T::Rewarded}, 1},
        {"no offer", false, {T::Rewarded, T::Closed}, 0},
        {"closed before the next loaded", true, {T::Closed, T::Loaded, T::Rewarded}, 1},
        {"other network", true, {T::VideoCompleted, T::Closed}, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        Receiver* r = receiver();
        // scr_videoShow needs a loaded video on this platform, and the close in the previous case
        // cleared the flag.
        gs().isAdLoad = 1;
        if (c.show) {
            EXPECT_TRUE(scr_videoShow(r->id, 3));
        }
        for (T t : c.events) adEvent(t, t == T::VideoCompleted ? "fallback" : "main");
        EXPECT_EQ(static_cast<int>(r->rewards.size()), c.rewards);
        for (int offer : r->rewards) EXPECT_EQ(offer, 3);
        // Whatever the order of events, no receiver may stay registered, or a later reward could
        // find it.
        EXPECT_EQ(scr_videoOfferReceiver(), -1);
        // Destroying only marks the entity; the frame after it removes it before the next case
        // makes its own receiver.
        r->destroy();
        frames(1);
    }
}

TEST_F(RewardedVideo, ARewardAfterTheReceiverLeftIsLost) {
    Receiver* r = receiver();
    gs().isAdLoad = 1;
    ASSERT_TRUE(scr_videoShow(r->id));
    // rm_a is not persistent, so its entities are taken down with it; r must not be used from here
    // on.
    runtime.gotoScreen("rm_b");
    frames(1);
    Receiver* other = receiver();  // an entity of the new screen gets nothing either
    adEvent(AdEventType::Rewarded);
    adEvent(AdEventType::Closed);
    EXPECT_TRUE(other->rewards.empty());
    EXPECT_EQ(scr_videoOfferReceiver(), -1);
}

TEST_F(RewardedVideo, ARewardAfterItsVideoClosedPaysOnlyWhileItsScreenIsOpen) {
    // Left for another screen in between: lost.
    Receiver* r = receiver();
    gs().isAdLoad = 1;
    ASSERT_TRUE(scr_videoShow(r->id, 4));
    adEvent(AdEventType::Closed);
    runtime.gotoScreen("rm_b");
    frames(1);
    Receiver* there = receiver();
    adEvent(AdEventType::Rewarded);
    EXPECT_TRUE(there->rewards.empty());
    // Another video shown since: the late reward is the new video's, once.
    Receiver* a = receiver();
    Receiver* b = receiver();
    gs().isAdLoad = 1;
    ASSERT_TRUE(scr_videoShow(a->id, 1));
    adEvent(AdEventType::Closed);
    // The close set isAdLoad back to 0, so it has to be raised again before the second video can
    // be shown.
    gs().isAdLoad = 1;
    ASSERT_TRUE(scr_videoShow(b->id, 2));
    // Nothing in the event says which video it is for. It goes to b, the receiver of the latest
    // show, and uses up that video's one reward, so the repeat pays nobody.
    adEvent(AdEventType::Rewarded);
    adEvent(AdEventType::Rewarded);
    EXPECT_TRUE(a->rewards.empty());
    EXPECT_EQ(b->rewards, std::vector<int>{2});
}

TEST_F(RewardedVideo, CloseReportsWhetherTheVideoPaid) {
    Receiver* r = receiver();
    gs().isAdLoad = 1;
    scr_videoShow(r->id, 1);
    adEvent(AdEventType::Rewarded);
    adEvent(AdEventType::Closed);
    gs().isAdLoad = 1;
    scr_videoShow(r->id, 2);
    adEvent(AdEventType::Closed);
    // The flag belongs to one video: the second close reports false although the first video paid
    // the same receiver.
    const std::vector<std::pair<int, bool>> want = {{1, true}, {2, false}};
    EXPECT_EQ(r->closes, want);
}

TEST_F(RewardedVideo, NothingToShowOnAndroidAsksForALoadAndShowsNothing) {
    Receiver* r = receiver();
    EXPECT_FALSE(scr_videoShow(r->id));
    EXPECT_EQ(ads.loads(), 1);
    // The refused show must not have registered r, or this reward would reach it.
    adEvent(AdEventType::Rewarded);
    EXPECT_TRUE(r->rewards.empty());
}

TEST_F(RewardedVideo, OnIosTheSecondNetworkStandsInAndItsCompletionPays) {
    runtime.platform = PlatformId::Ios;
    ads.fallbackReady = true;
    Receiver* r = receiver();
    EXPECT_TRUE(scr_videoCanOffer());
    EXPECT_TRUE(scr_videoShow(r->id, 5));
    EXPECT_EQ(ads.calls.back(), "fallbackShow");
    adEvent(AdEventType::Rewarded);  // the primary's events do not pay this video
    adEvent(AdEventType::VideoCompleted, "fallback");
    // The completion is sent twice because this network's event must also pay just once.
    adEvent(AdEventType::VideoCompleted, "fallback");
    EXPECT_EQ(r->rewards, std::vector<int>{5});
}

TEST_F(RewardedVideo, OfferPopupIsLoadingUntilAVideoCanBeShown) {
    Receiver* r = receiver();
    auto* popup = runtime.createAs<TestPopup>("obj_testPopup", 0, 290);
    auto* ok = runtime.createAs<TestOK>("obj_testOK", 203, 493);
    // The button and the popup are tied both ways: the button by popupID, the popup by adopt
    // below. The test later expects both to be gone after one tap.
    ok->popupID = popup->id;
    ok->receiverId = r->id;
    popup->adopt(ok);
    EXPECT_EQ(ads.loads(), 1);  // the popup asked for a video
    frames(1);
    EXPECT_EQ(popup->state, kOfferLoading);
    // The locked OK ignores a tap.
    runtime.post({InputType::Press, 203, 493});
    runtime.post({InputType::Release, 203, 493});
    frames(1);
    EXPECT_EQ(ok->offers, 0);
    EXPECT_TRUE(popup->alive());

    adEvent(AdEventType::Loaded);
    EXPECT_EQ(popup->state, kOfferNormal);
    runtime.post({InputType::Press, 203, 493});
    runtime.post({InputType::Release, 203, 493});
    // Press and release are handled in one frame: the tap calls offer(), which shows the video,
    // and the popup goes together with its button.
    frames(1);
    EXPECT_FALSE(runtime.instanceExists("obj_testPopup"));
    EXPECT_FALSE(runtime.instanceExists("obj_testOK"));
    EXPECT_EQ(ads.calls.back(), "show");
    adEvent(AdEventType::Rewarded);
    EXPECT_EQ(r->rewards, std::vector<int>{7});
}

TEST_F(RewardedVideo, IosOfferIsNormalWhenOnlyTheSecondNetworkCanShow) {
    auto* popup = runtime.createAs<TestPopup>("obj_testPopup");
    frames(1);
    EXPECT_EQ(popup->state, kOfferLoading);
    runtime.platform = PlatformId::Ios;
    ads.fallbackReady = true;
    // No ad event arrives here, so the popup must look again at what can be shown during its own
    // frame.
    frames(1);
    EXPECT_EQ(popup->state, kOfferNormal);
}

TEST_F(RewardedVideo, ConsentWithAnErrorChangesNothing) {
    // Pairs the consent detail with the call the ad service should get; nullptr means that no call
    // may be made.
    const std::pair<const char*, const char*> cases[] = {
        {"personalized", "personal"}, {"non_personalized", "general"}, {"error", nullptr}};
    for (auto [detail, call] : cases) {
        ads.calls.clear();
        runtime.postAdEvent({AdEventType::Consent, "main", detail});
        frames(1);
        if (call) {
            EXPECT_EQ(ads.calls, std::vector<std::string>{call});
        } else {
            EXPECT_TRUE(ads.calls.empty());
        }
    }
}

}  // namespace
}  // namespace purlo
