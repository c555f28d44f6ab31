// The 50 bath-animal kinds: one data row each (its kind name and picture come
// from the catalogue's naming, so a row of animalState and its kind agree),
// all children of obj_animals; obj_animal013 brings its own onCreate.
#include "bath/animal.h"
#include "platform/runtime.h"
#include "state/catalogue_names.h"

namespace purlo {

namespace {

// The water ring under a bathing animal: a plain picture.
class ObjWaveEffect : public Entity {
  public:
    void onCreate() override {
        animSpeed = 0;
        solidHit = false;
    }
};

const std::vector<std::string> kAnimalSounds = {"snd_water01", "snd_getDotori", "snd_getItem"};

// Before the animal art is drawn, taps still need a hit shape: give the shared
// shape the animal frame's size (104 x 112, origin 52, 72) without a picture
// file, so the magenta stand-in shows where it is drawn.
void ensureHitShape(Runtime& r) {
    if (r.assets.sprite(kAnimalHitShape)) return;
    SpriteInfo s;
    s.name = kAnimalHitShape;
    s.frames = 2;
    s.width = 104;
    s.height = 112;
    s.xorigin = 52;
    s.yorigin = 72;
    s.bbox = {12, 16, 92, 100};
    r.assets.addSprite(s);
}

}  // namespace

void registerAnimals(Runtime& r) {
    ensureHitShape(r);
    r.registry.add<ObjAnimals>(kAnimalsKind, "", kAnimalHitShape, kAnimalSounds);
    for (int row = 0; row < kBathAnimalCount; ++row) {
        if (row == 13)
            r.registry.add<ObjAnimal013>(animalKindName(row), kAnimalsKind, animalSpriteName(row),
                                         kAnimalSounds);
        else
            r.registry.add<ObjAnimals>(animalKindName(row), kAnimalsKind, animalSpriteName(row),
                                       kAnimalSounds);
    }
    r.registry.add<ObjWaveEffect>(kWaveEffectKind, "", kWaveEffectSprite);
}

}  // namespace purlo
