/*
 * Holds the shared arithmetic of entities: motion, path starts, picture lookup and hit boxes. The
 * motion setters only store speed and direction; here just pathStart() changes the position.
 * Picture and mask names are resolved through small per-entity caches, and box() builds on that
 * lookup for both hit tests.
 */
#include "platform/entity.h"

#include <cmath>

#include "platform/kind.h"
#include "platform/path.h"
#include "platform/runtime.h"

namespace purlo {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

bool Entity::is(const std::string& kindName) const {
    if (!kind || !runtime_) return false;
    const Kind* k = runtime_->registry.find(kindName);
    return k && kind->isA(k);
}

void Entity::destroy() {
    destroyed_ = true;
}

void Entity::moveTowards(double tx, double ty, double spd) {
    double dx = tx - x, dy = ty - y;
    // Screen y grows downward while 90 degrees means up, so dy is negated: a target 10 units above
    // gives atan2(10, 0), which is 90. vspeed() negates again to match.
    direction = std::atan2(-dy, dx) / kDegToRad;
    speed = spd;
}

void Entity::setMotion(double dir, double spd) {
    direction = dir;
    speed = spd;
}

double Entity::hspeed() const {
    return speed * std::cos(direction * kDegToRad);
}
double Entity::vspeed() const {
    return -speed * std::sin(direction * kDegToRad);
}

void Entity::pathStart(const Path* p, double spd, PathEnd end, bool absolute) {
    path = p;
    pathSpeed = spd;
    pathEnd = end;
    // A negative speed runs backward, so it starts from the path's end.
    pathPosition = spd < 0 ? 1.0 : 0.0;
    if (!p || p->points.empty()) {
        path = nullptr;
        return;
    }
    if (absolute) {
        pathXOffset = pathYOffset = 0;
    } else {
        // Shifts the path so that its starting point falls on the entity: at x 100 with a path
        // starting at 30, the offset is 70 and x stays 100.
        auto [px, py] = p->at(pathPosition);
        pathXOffset = x - px;
        pathYOffset = y - py;
    }
    auto [px, py] = p->at(pathPosition);
    x = px + pathXOffset;
    y = py + pathYOffset;
}

const SpriteInfo* Entity::find(SpriteSlot& slot, const std::string& name) const {
    if (slot.info && slot.name == name) return slot.info;
    const SpriteInfo* s = runtime_->assets.sprite(name);
    // A failed lookup is not remembered, so a picture added later is still found.
    if (s) {
        slot.name = name;
        slot.info = s;
    }
    return s;
}

const SpriteInfo* Entity::spriteInfo() const {
    if (sprite.empty() || !runtime_) return nullptr;
    if (const SpriteInfo* s = find(picture_, sprite)) return s;
    return runtime_->spriteInfo(sprite);  // reports it missing
}

const SpriteInfo* Entity::boxSprite() const {
    if (!runtime_) return nullptr;
    if (maskSprite.empty()) return sprite.empty() ? nullptr : find(picture_, sprite);
    return find(mask_, maskSprite);
}

int Entity::frameCount() const {
    const SpriteInfo* s = spriteInfo();
    return s ? s->frames : 1;
}

bool Entity::hasBox() const {
    return boxSprite() != nullptr;
}

Rect Entity::box() const {
    const SpriteInfo* s = boxSprite();
    if (!s) return {x, y, x, y};
    double l = x + (s->bbox.left - s->xorigin) * xscale;
    double r = x + (s->bbox.right - s->xorigin) * xscale;
    double t = y + (s->bbox.top - s->yorigin) * yscale;
    double b = y + (s->bbox.bottom - s->yorigin) * yscale;
    // A negative scale mirrors the box: x 100, origin 10, box 0 to 40 and scale -1 give 110 and
    // 70, swapped to 70 and 110.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return {l, t, r, b};
}

bool Entity::containsPoint(double px, double py) const {
    return hasBox() && box().contains(px, py);
}

bool Entity::overlaps(const Entity& other) const {
    // Without the hasBox() tests, the point box() returns for a missing picture could still
    // overlap a box around it.
    return hasBox() && other.hasBox() && box().overlaps(other.box());
}

void Entity::drawSelf() const {
    if (sprite.empty() || !runtime_) return;
    runtime_->drawSprite(spriteInfo(), sprite, static_cast<int>(frame), x, y, xscale, yscale, angle,
                         blend, alpha);
}

}  // namespace purlo
