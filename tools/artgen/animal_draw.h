// One shared routine draws every bathing animal from a parameter row: colours,
// head shape, ears, snout, markings, arms and extras. Frame 0 sits calmly,
// frame 1 splashes (arms up, eyes shut with joy, droplets).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// Frame geometry shared by every bath animal (and the hit shape spr_animal000):
// the origin is the entity position; the water line is kWaterLine below it.
constexpr int kAnimalW = 104, kAnimalH = 112;
constexpr double kAnimalOX = 52, kAnimalOY = 72;
constexpr double kWaterLine = 27;
// The hit box every bath animal shares (frame pixels, right and bottom
// exclusive): the head and the chest above the water.
constexpr int kAnimalHitLeft = 16, kAnimalHitTop = 14, kAnimalHitRight = 88, kAnimalHitBottom = 102;

enum class Ears {
    None,
    Round,
    Pointed,
    Tall,
    Long,
    Floppy,
    BigRound,
    Fluffy,
    Flaps,
    Side,
    Small,
    Pig,
    Tufted,
    Leaf,
    Cup,
    Fin
};
enum class Snout {
    None,
    Muzzle,
    Pads,
    Pig,
    Beak,
    Bill,
    Trunk,
    Croc,
    Hippo,
    Horse,
    Rostrum,
    Walrus,
    Flamingo,
    Capy,
    Dragon,
    Long,   // anteater
    Hook,   // parrot
    Puffin  // tall striped beak
};
enum class Mark {
    None,
    Tabby,
    Tiger,
    Panda,
    Mask,
    FoxCheeks,
    Heart,
    OwlDisc,
    MonkeyFace,
    SkunkStripe,
    Zebra,
    RedPanda,
    Sloth,
    DeerSpots,
    Giraffe,
    Rosettes,
    Cow,
    SealSpots,
    WolfMask,
    Blaze,
    Calico,       // orange and charcoal patches
    ChipStripes,  // chipmunk stripes over the head
    Badger        // dark bands through the eyes
};
enum class Arms { Paws, Hooves, Wings, Flippers, Tentacles };
enum class Eyes { Dot, Big, Sleepy, Bump };
enum class Extra {
    Whiskers,
    Mane,
    PonyMane,
    ZebraMane,
    Wool,
    WoolTop,
    Quills,
    Horns,
    GoatHorns,
    Antlers,
    Ossicones,
    RhinoHorn,
    DragonHorns,
    Tuft,
    TailCurl,
    TailFluffy,
    TailPaddle,
    Shell,
    Spout,
    Dorsal,
    DragonWings,
    Neck,
    BuckTeeth,
    Tusks,
    Beard,
    Yuzu,
    Belly,
    Towel,
    WoolBody,
    Fangs,
    Brows,
    Freckles,
    Fluke,
    Clam,
    Ruff,
    TailRinged,  // lemur
    TailFan,     // peacock
    Crest,       // three feathers on stalks
    Gills,       // axolotl
    Bands,       // armadillo shell
    Hump,        // camel
    Palmate      // moose antlers
};

struct Look {
    const char* species = "";
    Color fur = pal::tan;       // head and body
    Color fur2 = pal::cream;    // muzzle, face patch, belly
    Color accent = pal::brown;  // markings, mane, ear tips
    Color inner = pal::pink;    // inside the ears
    Color nose = pal::cocoa;
    Color body = {0, 0, 0, 0};    // body colour when it differs from fur (alpha 0 = fur)
    Color arm = {0, 0, 0, 0};     // arm colour when it differs from the body
    Color ear = {0, 0, 0, 0};     // ear colour when it differs from the fur
    double headW = 1, headH = 1;  // head size factors (1 = 60 x 52)
    double headN = 2.2;           // head superellipse exponent: 2 round, 3 boxy
    double cheek = 0.06, chin = 0;
    double headDy = 0;  // head moved down (+) or up (-)
    double eyeX = 11.5, eyeDy = 0, eyeSize = 1;
    double earSize = 1;
    double noseSize = 1;
    Ears ears = Ears::Round;
    Snout snout = Snout::None;
    Mark mark = Mark::None;
    Arms arms = Arms::Paws;
    Eyes eyes = Eyes::Dot;
    std::vector<Extra> extras = {};
};

// Draws frame 0 (calm) or 1 (splashing) into a kAnimalW x kAnimalH frame.
void drawAnimal(cairo_t* cr, const Look& look, int frame);
// The same figure out of the water: only what shows above the water line,
// without foam or drops (frame 1 is the happy face), for animals resting
// behind a table, a towel, a swim ring and the like.
void drawAnimalDry(cairo_t* cr, const Look& look, int frame);

// The sauna animals: the same species drawing with a whole body, a towel and
// feet, shown seated on the benches, walking, and in portraits. Every sauna
// picture shares one frame; seated and walking pictures have their origin at
// the feet, portraits at the chest (as the bath animals).
constexpr int kSaunaAnimalW = 104, kSaunaAnimalH = 116;
constexpr double kSaunaFeetX = 52, kSaunaFeetY = 109;
constexpr double kPortraitOX = 52, kPortraitOY = 72;
// The hit box shared by every seated and walking sauna animal (frame pixels).
constexpr int kSaunaHitLeft = 26, kSaunaHitTop = 16, kSaunaHitRight = 78, kSaunaHitBottom = 110;

enum class SaunaPose {
    Portrait,  // 2 frames: the animal seated and calm, its locked silhouette
    Seated,    // 6 frames: calm, warm (eyes shut happily), hot (flushed, panting); 2 each
    Walking    // 4 frames: a step cycle
};
constexpr int saunaPoseFrames(SaunaPose p) {
    return p == SaunaPose::Portrait ? 2 : p == SaunaPose::Seated ? 6 : 4;
}

void drawSaunaAnimal(cairo_t* cr, const Look& look, SaunaPose pose, int frame, Color towel);

// The look of bath animal `row` (0-49; any other row gives row 0), for the
// pictures that show a bath animal outside the bath (area_animals.cpp).
const Look& bathAnimalLook(int row);

// All parameters as text, for the cache key.
std::string describeLook(const Look& look);

}  // namespace artgen
