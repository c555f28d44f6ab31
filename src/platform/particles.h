// Particle bursts: short-lived sprites or soft dots thrown out from a point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace purlo {

struct ParticleType {
    std::string sprite;                      // picture; empty = a round dot
    double sizeMin = 4, sizeMax = 8;         // dot diameter, or picture scale when sprite is set
    double sizeGrow = 0;                     // per frame
    Color color1 = kWhite, color2 = kWhite;  // start and end colour
    double alpha1 = 1, alpha2 = 0;           // start and end alpha
    double speedMin = 1, speedMax = 3;       // units per frame
    double dirMin = 0, dirMax = 360;         // degrees, 90 = up
    double gravity = 0;                      // units per frame per frame, downward
    int lifeMin = 30, lifeMax = 60;          // frames
    double spinMin = 0, spinMax = 0;         // degrees per frame
    bool additive = false;                   // adds its light to what is below
};

struct Particle {
    double x, y, vx, vy, size, angle, spin;
    int age, life;
    std::shared_ptr<const ParticleType> type;
};

class ParticleSystem {
  public:
    double depth = -10000;
    void burst(const ParticleType& type, double x, double y, int count);
    void update();
    void draw() const;
    void clear() { particles_.clear(); }
    std::size_t count() const { return particles_.size(); }

  private:
    std::vector<Particle> particles_;
};

}  // namespace purlo
