// The walking attendant cat (see walking_cleaner.h).
#include "ui/walking_cleaner.h"

#include "platform/runtime.h"

namespace purlo {

namespace {

constexpr double kSpeed = 1;
constexpr double kAnimSpeed = 0.15;
constexpr int kFirstTurnFrames = kFps;
constexpr int kTurnFrames = 3 * kFps;

}  // namespace

void WalkingCleaner::onCreate() {
    if (sprite.empty()) sprite = kWalkingCleanerSprite;
    animSpeed = kAnimSpeed;
    solidHit = false;
    hdir = 1;
    alarm[0] = kFirstTurnFrames;
}

void WalkingCleaner::onStep() {
    // The edge tests set the direction instead of flipping it, so a cat still past the edge on the
    // next frame keeps walking inwards.
    if (x > kScreenW) hdir = -1;
    if (x < 0) hdir = 1;
    x += kSpeed * hdir;
}

void WalkingCleaner::onAlarm(int n) {
    if (n != 0) return;
    // irandom(1) gives 0 or 1. The alarm is set again after either result, so one toss leads to
    // the next.
    if (rt().rng.irandom(1) == 1) hdir = -hdir;
    alarm[0] = kTurnFrames;
}

void WalkingCleaner::onDraw() {
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, hdir, 1, 0, blend, alpha);
}

void WalkingCleaner::dumpFields(nlohmann::json& out) const {
    out["direction"] = hdir;
}

}  // namespace purlo
