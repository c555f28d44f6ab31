/*
 * Throws out bursts of particles, moves them one step per update and draws them with colour and
 * alpha blended by age. Each burst copies its ParticleType once into an object its particles
 * share, so the caller's own may change or go away afterwards. Random values come from the current
 * runtime's generator, so a runtime must be current during a burst.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace purlo {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double f) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * f));
}
}  // namespace

void ParticleSystem::burst(const ParticleType& type, double x, double y, int count) {
    auto shared = std::make_shared<const ParticleType>(type);
    Rng& rng = rt().rng;
    for (int i = 0; i < count; ++i) {
        double spd = rng.random(type.speedMin, type.speedMax);
        double dir = rng.random(type.dirMin, type.dirMax) * kDegToRad;
        Particle p;
        p.x = x;
        p.y = y;
        p.vx = spd * std::cos(dir);
        // Up is 90 degrees while y grows downward, hence the minus: speed 2 at 90 degrees gives vy
        // -2.
        p.vy = -spd * std::sin(dir);
        p.size = rng.random(type.sizeMin, type.sizeMax);
        p.angle = 0;
        p.spin = rng.random(type.spinMin, type.spinMax);
        p.age = 0;
        // At least 1, because draw divides the age by it.
        p.life = std::max(1, rng.irandomRange(type.lifeMin, type.lifeMax));
        p.type = shared;
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    for (Particle& p : particles_) {
        p.vy += p.type->gravity;
        p.x += p.vx;
        p.y += p.vy;
        p.size = std::max(0.0, p.size + p.type->sizeGrow);
        p.angle += p.spin;
        ++p.age;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw() const {
    Runtime& r = rt();
    bool additive = false;
    for (const Particle& p : particles_) {
        const ParticleType& t = *p.type;
        // The mode is switched only where neighbours in the list differ. This counts on it being
        // off at the start, and the last line of draw leaves it off for whatever is drawn next.
        if (t.additive != additive) {
            additive = t.additive;
            r.renderer().setAdditive(additive);
        }
        double f = static_cast<double>(p.age) / p.life;
        Color c{mix(t.color1.r, t.color2.r, f), mix(t.color1.g, t.color2.g, f),
                mix(t.color1.b, t.color2.b, f)};
        double a = t.alpha1 + (t.alpha2 - t.alpha1) * f;
        if (!t.sprite.empty()) {
            r.drawSprite(t.sprite, 0, p.x, p.y, p.size, p.size, p.angle, c, a);
        } else {
            double h = p.size / 2;
            r.drawRect(p.x - h, p.y - h, p.x + h, p.y + h, c, a);
        }
    }
    if (additive) r.renderer().setAdditive(false);
}

}  // namespace purlo
