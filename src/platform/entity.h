// Entities: one behaviour object per instance, with the game's events as
// virtual handlers. A child kind's class derives from its parent's and may call
// the parent's handler first.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets.h"
#include "platform/services.h"

namespace purlo {

struct Kind;
struct Path;
class Runtime;

constexpr int kAlarmCount = 12;

enum class PathEnd { Stop, Restart, Continue, Reverse };

class Entity {
  public:
    virtual ~Entity() = default;

    // Events.
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onStep() {}
    virtual void onAlarm(int /*n*/) {}
    virtual void onDraw() { drawSelf(); }
    virtual void onDrawOverlay() {}
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onGlobalPress() {}
    virtual void onGlobalRelease() {}
    virtual void onPointerEnter() {}
    virtual void onPointerLeave() {}
    virtual void onScreenStart() {}
    virtual void onScreenEnd() {}
    virtual void onBackKey() {}
    virtual void onAdEvent(const AdEvent& /*e*/) {}
    virtual void onAnimationEnd() {}
    // Documented fields of this kind for `dump` ("state", "index", ...).
    virtual void dumpFields(nlohmann::json& /*out*/) const {}

    // Identity.
    const Kind* kind = nullptr;
    long long id = 0;
    bool is(const std::string& kindName) const;  // this kind or a descendant of it
    bool alive() const { return !destroyed_; }
    void destroy();  // removed at the end of the pass

    // Placement and picture.
    double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
    double depth = 0;
    std::string sprite;      // picture name; empty = none
    std::string maskSprite;  // hit shape; empty = the picture's own box
    double frame = 0;        // current frame (fractional while animating)
    double animSpeed = 1;    // frames advanced per game frame
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Color blend = kWhite;
    bool visible = true;
    bool solidHit = true;  // takes pointer events when it has a hit box
    // A shield (a picture laid over the game): while it is visible, a press,
    // release or pointer entering inside its hit box reaches only it and what
    // stands in front of it (smaller depth).
    bool shieldsPointer = false;

    // Timers, in frames; -1 = off.
    std::array<int, kAlarmCount> alarm{};

    // Motion toward a point / by speed and direction (degrees, 0 = right, 90 = up).
    double speed = 0, direction = 0, gravity = 0, gravityDirection = 270, friction = 0;
    void moveTowards(double tx, double ty, double spd);
    void setMotion(double dir, double spd);
    double hspeed() const;
    double vspeed() const;

    // Paths.
    const Path* path = nullptr;
    double pathPosition = 0;  // 0..1
    double pathSpeed = 0;     // units per frame; negative runs backward
    PathEnd pathEnd = PathEnd::Stop;
    double pathXOffset = 0, pathYOffset = 0;
    void pathStart(const Path* p, double spd, PathEnd end, bool absolute);
    void pathStop() { path = nullptr; }
    bool onPath() const { return path != nullptr; }

    // Hit box in logical units, from the mask or picture, position and scale.
    bool hasBox() const;
    Rect box() const;
    bool containsPoint(double px, double py) const;
    bool overlaps(const Entity& other) const;

    const SpriteInfo* spriteInfo() const;
    int frameCount() const;
    // Draws the current picture at the entity's position with its transform.
    void drawSelf() const;

    Runtime& rt() const { return *runtime_; }

    Entity() { alarm.fill(-1); }

  private:
    friend class Runtime;
    // The picture and mask last found by name: found once while the name stays.
    struct SpriteSlot {
        std::string name;
        const SpriteInfo* info = nullptr;
    };
    const SpriteInfo* find(SpriteSlot& slot, const std::string& name) const;
    const SpriteInfo* boxSprite() const;
    mutable SpriteSlot picture_, mask_;
    Runtime* runtime_ = nullptr;
    bool destroyed_ = false;
    bool created_ = false;
    bool pointerInside_ = false;
    bool global_ = false;
};

}  // namespace purlo
