// The flying rewards, rising texts and small effects.
#include "ui/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// Effects draw over the bath and the tray, under the top bar's buttons.
constexpr double kEffectDepth = -1200;
constexpr double kFlashDepth = -5000;

enum class Credit { Money, GoldMoney, Reputation };

// A kind of flying reward: what it credits, and the counter it flies to at
// `speed` units a frame.
struct FlyingRewardRow {
    const char* kind;
    const char* picture;
    Credit credit;
    double targetX, speed;
};

constexpr FlyingRewardRow kFlyingRewards[] = {
    {kDotoriEffectKind, "spr_flyingDotori", Credit::Money, kAcornCounterX, 13},
    {kDotoriFastEffectKind, "spr_flyingDotori", Credit::Money, kAcornCounterX, 26},
    {kGoldEffectKind, "spr_flyingGold", Credit::GoldMoney, kGoldCounterX, 13},
    {kHeartMovingEffectKind, "spr_flyingHeart", Credit::Reputation, kHeartTargetX, 13},
};

// A flying reward: heads straight for its counter and credits on arrival. One
// removed on the way (its screen rebuilt, the game closing) credits as it goes.
class FlyingReward : public Entity {
  public:
    double money = 0;       // acorns or gold acorns carried
    double reputation = 0;  // reputation carried

    explicit FlyingReward(const FlyingRewardRow& row)
        : credit_(row.credit), targetX_(row.targetX), speed_(row.speed) {}

    // The amount it carries, in the field its credit reads.
    void carry(double amount) { (credit_ == Credit::Reputation ? reputation : money) = amount; }

    void onCreate() override {
        depth = kEffectDepth;
        aim();
    }
    void onStep() override {
        if (y <= kCounterTargetY) {
            destroy();
            credit();
            return;
        }
        aim();
    }
    void onDestroy() override { credit(); }
    void dumpFields(nlohmann::json& out) const override {
        if (credit_ == Credit::Reputation)
            out["reputation"] = reputation;
        else
            out["money"] = money;
    }

  private:
    void aim() { moveTowards(targetX_, kCounterTargetY, speed_); }
    // Adds the amount once, then saves.
    void credit() {
        if (credited_) return;
        credited_ = true;
        // A broken amount (NaN, infinity) would spoil the balance for good.
        if (!std::isfinite(money) || !std::isfinite(reputation)) return;
        switch (credit_) {
            case Credit::Money:
                gs().money += money;
                break;
            case Credit::GoldMoney:
                gs().goldMoney += money;
                break;
            case Credit::Reputation:
                gs().reputation += reputation;
                break;
        }
        scr_gameSave();
    }
    Credit credit_;
    double targetX_, speed_;
    bool credited_ = false;
};

// A kind of rising text: its colours, how far above its position it is
// drawn, and whether it shows seconds (field `time`) rather than an amount.
struct RisingTextRow {
    const char* kind;
    Color fill, outline;
    double lift;
    bool showsTime;
};

constexpr RisingTextRow kRisingTexts[] = {
    {kPlusTextEffectKind, {110, 220, 90}, {30, 80, 30}, 5, false},
    {kPlusTextGoldEffectKind, {255, 222, 60}, {120, 80, 10}, 5, false},
    {kPlusTimeEffectKind, {240, 70, 60}, {90, 20, 20}, 5, true},
    {kRepuTextEffectKind, {80, 230, 240}, {20, 80, 110}, 15, false},
};

// A rising "+value" text, gone after one second.
class RisingText : public Entity {
  public:
    double money = 0;  // the value shown (acorns, gold acorns, reputation)
    double time = 0;   // seconds shown by the sauna-fire text

    explicit RisingText(const RisingTextRow& row)
        : fill_(row.fill), outline_(row.outline), lift_(row.lift), showsTime_(row.showsTime) {}

    // The value it shows, in the field its kind reads.
    void carry(double value) { (showsTime_ ? time : money) = value; }

    void onCreate() override {
        depth = kEffectDepth - 1;
        alarm[0] = kFps;
    }
    void onStep() override { y -= 0.5; }
    void onAlarm(int n) override {
        if (n == 0) destroy();
    }
    void onDraw() override {
        scr_descNormalStyle();
        DrawState& d = rt().drawState;
        d.font = "ft_itemDescription";
        d.color = fill_;
        draw_text_outline(x, y - lift_, "+" + formatAmount(showsTime_ ? time : money), 2, outline_,
                          8);
        d.color = kWhite;
    }
    void dumpFields(nlohmann::json& out) const override {
        if (showsTime_)
            out["time"] = time;
        else
            out["money"] = money;
    }

  private:
    Color fill_, outline_;
    double lift_;
    bool showsTime_;
};

// "-amount" sinking and fading under a counter as a balance is spent.
class SpendText : public Entity {
  public:
    double money = 0;  // the amount spent
    void carry(double value) { money = value; }
    void onCreate() override {
        depth = kEffectDepth - 1;
        solidHit = false;
        alarm[0] = kSpendFrames;
    }
    void onStep() override { y += 0.6; }
    void onAlarm(int n) override {
        if (n == 0) destroy();
    }
    void onDraw() override {
        scr_descNormalStyle();
        DrawState& d = rt().drawState;
        d.color = {255, 140, 140};
        d.alpha = std::max(0, alarm[0]) / static_cast<double>(kSpendFrames);
        draw_text_outline(x, y, "-" + formatAmount(money), 2, {110, 30, 40}, 8);
        d.alpha = 1;
        d.color = kWhite;
    }
    void dumpFields(nlohmann::json& out) const override { out["money"] = money; }

  private:
    static constexpr int kSpendFrames = 48;
};

// The heart burst over a served animal.
struct HeartEffect : Entity {
    void onCreate() override {
        depth = kEffectDepth;
        animSpeed = 0.5;
        alarm[0] = 2 * kFps;
    }
    void onAlarm(int n) override {
        if (n == 0) destroy();
    }
    void onAnimationEnd() override { frame = frameCount() - 1; }
};

// The click burst: sparks for 0.1 seconds, then gone one second later.
struct ParticleClick : Entity {
    int emitting = 6;  // frames of sparks left

    void onCreate() override {
        depth = kEffectDepth;
        solidHit = false;
        emit();
    }
    void onStep() override {
        if (emitting > 0)
            emit();
        else if (alarm[0] < 0)
            alarm[0] = kFps;
    }
    void onAlarm(int n) override {
        if (n == 0) destroy();
    }
    void onScreenEnd() override { destroy(); }
    void onDraw() override {}

    // Yellow-to-orange sparks flying out in every direction: little
    // snowflakes when that picture is drawn, soft dots otherwise.
    static const ParticleType& sparks() {
        static const ParticleType dots = [] {
            ParticleType t;
            t.sizeMin = 3;
            t.sizeMax = 6;
            t.color1 = {255, 236, 90};
            t.color2 = {255, 150, 40};
            t.alpha1 = 1;
            t.alpha2 = 0;
            t.speedMin = 1.81;
            t.speedMax = 5.55;
            t.dirMin = 0;
            t.dirMax = 360;
            t.gravity = 0;
            t.lifeMin = 5;
            t.lifeMax = 10;
            t.additive = true;
            return t;
        }();
        static const ParticleType flakes = [] {
            ParticleType t = dots;
            t.sprite = "spr_particleSnow";
            t.sizeMin = 0.4;
            t.sizeMax = 0.8;
            t.spinMin = -8;
            t.spinMax = 8;
            return t;
        }();
        return purlo::rt().assets.sprite(flakes.sprite) ? flakes : dots;
    }

  private:
    void emit() {
        --emitting;
        if (Screen* s = rt().screen()) s->particles.burst(sparks(), x, y, 15);
    }
};

// A picture whose owner chooses what it shows, animating slowly.
struct OwnedPicture : Entity {
    void onCreate() override {
        animSpeed = 0.05;
        solidHit = false;
    }
};

// The sweat drop of a sauna animal: drawn facing `rot` with a slight tilt.
struct SweatEffect : OwnedPicture {
    double rot = 1;
    void onDraw() override {
        if (sprite.empty()) return;
        rt().drawSprite(sprite, static_cast<int>(frame), x, y, rot, 1, 1, blend, alpha);
    }
    void dumpFields(nlohmann::json& out) const override { out["rot"] = rot; }
};

// The white flash over the whole screen.
struct WhiteBlankEffect : Entity {
    void onCreate() override {
        depth = kFlashDepth;
        alpha = 0.9;
        solidHit = false;
    }
    void onStep() override {
        alpha -= 0.03;
        if (alpha <= 0) destroy();
    }
    void onDraw() override {}
    void onDrawOverlay() override { rt().drawRect(0, 0, kScreenW, kScreenH, kWhite, alpha); }
};

Entity* createWith(const char* kind, double x, double y) {
    return rt().create(kind, x, y);
}

// A flying reward or rising text of `kind` carrying `value`.
template <typename T>
Entity* createCarrying(const char* kind, double x, double y, double value) {
    Entity* e = createWith(kind, x, y);
    if (auto* t = dynamic_cast<T*>(e)) t->carry(value);
    return e;
}

}  // namespace

Entity* scr_flyAcorn(double x, double y, double amount) {
    return createCarrying<FlyingReward>(kDotoriEffectKind, x, y, amount);
}
Entity* scr_flyAcornFast(double x, double y, double amount) {
    return createCarrying<FlyingReward>(kDotoriFastEffectKind, x, y, amount);
}
Entity* scr_flyGold(double x, double y, double amount) {
    return createCarrying<FlyingReward>(kGoldEffectKind, x, y, amount);
}
Entity* scr_flyHeart(double x, double y, double reputation) {
    return createCarrying<FlyingReward>(kHeartMovingEffectKind, x, y, reputation);
}
Entity* scr_plusText(double x, double y, double amount) {
    return createCarrying<RisingText>(kPlusTextEffectKind, x, y, amount);
}
Entity* scr_plusGoldText(double x, double y, double amount) {
    return createCarrying<RisingText>(kPlusTextGoldEffectKind, x, y, amount);
}
Entity* scr_plusTimeText(double x, double y, double seconds) {
    return createCarrying<RisingText>(kPlusTimeEffectKind, x, y, seconds);
}
Entity* scr_repuText(double x, double y, double amount) {
    return createCarrying<RisingText>(kRepuTextEffectKind, x, y, amount);
}
Entity* scr_heartBurst(double x, double y) {
    return createWith(kHeartEffectKind, x, y);
}
Entity* scr_clickBurst(double x, double y) {
    return createWith(kParticleClickKind, x, y);
}
Entity* scr_whiteFlash() {
    return createWith(kWhiteBlankEffectKind, 0, 0);
}
void scr_purchaseFlourish(double x, double y) {
    scr_clickBurst(x, y);
    rt().playSound(kPurchaseSound);
}
Entity* scr_spendText(double x, double y, double amount) {
    return createCarrying<SpendText>(kSpendTextEffectKind, x, y, amount);
}
Entity* scr_steamEffect(double x, double y) {
    return createWith(kSteamEffectKind, x, y);
}
Entity* scr_saunaItemEffect(double x, double y) {
    return createWith(kSaunaItemEffectKind, x, y);
}
Entity* scr_sweatEffect(double x, double y) {
    return createWith(kSweatEffectKind, x, y);
}
void setSweatFacing(Entity& sweat, double rot) {
    if (auto* s = dynamic_cast<SweatEffect*>(&sweat)) s->rot = rot < 0 ? -1 : 1;
}

void registerEffects(Runtime& rt) {
    Registry& r = rt.registry;
    for (const FlyingRewardRow& row : kFlyingRewards)
        r.add(row.kind, "", row.picture, [&row] { return std::make_unique<FlyingReward>(row); });
    for (const RisingTextRow& row : kRisingTexts)
        r.add(row.kind, "", "", [&row] { return std::make_unique<RisingText>(row); });
    r.add<HeartEffect>(kHeartEffectKind, "", "spr_heartEffect");
    r.add<ParticleClick>(kParticleClickKind);
    r.add<OwnedPicture>(kSteamEffectKind, "", "spr_void");
    r.add<OwnedPicture>(kSaunaItemEffectKind, "", "spr_void");
    r.add<SweatEffect>(kSweatEffectKind, "", "spr_sweatEffect");
    r.add<WhiteBlankEffect>(kWhiteBlankEffectKind);
    r.add<SpendText>(kSpendTextEffectKind);
}

}  // namespace purlo
