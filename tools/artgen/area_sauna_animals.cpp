// The 32 sauna animals, one `Look` row each, row i being row i of the sauna
// animal table and of the "sauna" list of assets/species.json. Each row gives
// three pictures drawn by the same species drawing (animal_draw.cpp):
//   spr_saunaAnimalNN      the portrait of popups and the sauna book: frame 0
//                          the animal seated and calm, frame 1 its locked
//                          silhouette; origin at the chest, as the bath animals.
//   spr_saunaSeatAnimalNN  seated on a bench, origin at the feet: frames 0-1
//                          calm (breathing), 2-3 warm (eyes shut in bliss),
//                          4-5 hot (flushed, panting).
//   spr_saunaWalkAnimalNN  walking, origin at the feet, four steps; it faces
//                          right and the game mirrors it to walk left.
// Every animal wears a towel whose colour is picked from its row number, so
// neighbours on the benches differ. Editing a row redraws only that animal.
#include <cmath>
#include <cstdio>

#include "animal_draw.h"
#include "registry.h"

namespace artgen {
namespace {

using E = Extra;

// Designated initializers must follow the order in which `Look` declares its fields, so a new
// field goes in its place among the others, not at the end of the row. A field a row leaves out
// keeps the default `Look` gives it. The position in the array is the row number: it ends up in
// the picture names and selects the towel. Inserting a row in the middle therefore renames every
// later animal and shifts its towel, while swapping two rows swaps their pictures.
const Look kSaunaAnimals[] = {
    // 0
    {.species = "shiba inu",
     .fur = pal::ginger,
     .fur2 = pal::white,
     .inner = pal::cream,
     .nose = pal::ink,
     .cheek = 0.12,
     .earSize = 0.95,
     .ears = Ears::Pointed,
     .snout = Snout::Muzzle,
     .mark = Mark::FoxCheeks,
     .extras = {E::TailCurl}},
    // 1
    {.species = "corgi",
     .fur = pal::orange,
     .fur2 = pal::white,
     .inner = pal::pink,
     .nose = pal::ink,
     .cheek = 0.1,
     .earSize = 1.35,
     .ears = Ears::Pointed,
     .snout = Snout::Muzzle,
     .mark = Mark::Blaze,
     .extras = {E::Belly}},
    // 2
    {.species = "calico cat",
     .fur = pal::white,
     .fur2 = pal::white,
     .accent = pal::ginger,
     .inner = pal::pink,
     .nose = pal::rose,
     .cheek = 0.1,
     .ears = Ears::Pointed,
     .snout = Snout::Pads,
     .mark = Mark::Calico,
     .extras = {E::Whiskers}},
    // 3
    {.species = "lop rabbit",
     .fur = pal::sand,
     .fur2 = pal::cream,
     .inner = pal::pink,
     .nose = pal::rose,
     .ear = pal::caramel,
     .headW = 1.05,
     .cheek = 0.14,
     .earSize = 1.35,
     .ears = Ears::Floppy,
     .snout = Snout::Pads,
     .extras = {E::BuckTeeth}},
    // 4
    {.species = "guinea pig",
     .fur = pal::cream,
     .fur2 = pal::white,
     .accent = pal::caramel,
     .inner = pal::rose,
     .nose = pal::rose,
     .headW = 1.15,
     .headH = 0.92,
     .cheek = 0.22,
     .eyeX = 13.5,
     .earSize = 0.95,
     .ears = Ears::Small,
     .mark = Mark::Calico},
    // 5
    {.species = "chipmunk",
     .fur = pal::caramel,
     .fur2 = pal::cream,
     .accent = pal::cocoa,
     .inner = pal::cream,
     .nose = pal::cocoa,
     .cheek = 0.16,
     .ears = Ears::Small,
     .snout = Snout::Pads,
     .mark = Mark::ChipStripes,
     .extras = {E::BuckTeeth, E::TailFluffy}},
    // 6
    {.species = "ferret",
     .fur = pal::cream,
     .fur2 = pal::white,
     .accent = pal::cocoa,
     .inner = pal::pink,
     .nose = pal::rose,
     .body = pal::cocoa,
     .headW = 0.92,
     .headH = 0.9,
     .chin = 0.25,
     .eyeX = 10.5,
     .ears = Ears::Small,
     .mark = Mark::Mask,
     .extras = {E::Whiskers}},
    // 7
    {.species = "meerkat",
     .fur = pal::tan,
     .fur2 = pal::cream,
     .accent = pal::cocoa,
     .inner = pal::cocoa,
     .nose = pal::ink,
     .headW = 0.82,
     .headH = 1.0,
     .chin = 0.35,
     .eyeX = 10,
     .earSize = 0.8,
     .ears = Ears::Small,
     .mark = Mark::Panda,
     .extras = {E::Belly}},
    // 8
    {.species = "fennec fox",
     .fur = pal::sand,
     .fur2 = pal::white,
     .inner = pal::pink,
     .nose = pal::ink,
     .headW = 0.9,
     .headH = 0.9,
     .cheek = 0.12,
     .chin = 0.3,
     .eyeX = 10.5,
     .earSize = 1.75,
     .ears = Ears::Pointed,
     .mark = Mark::FoxCheeks},
    // 9
    {.species = "arctic fox",
     .fur = pal::white,
     .fur2 = pal::white,
     .inner = pal::silver,
     .nose = pal::ink,
     .cheek = 0.14,
     .chin = 0.3,
     .earSize = 0.85,
     .ears = Ears::Pointed,
     .extras = {E::Ruff, E::TailFluffy}},
    // 10
    {.species = "tanuki",
     .fur = pal::tan,
     .fur2 = pal::cream,
     .accent = pal::cocoa,
     .inner = pal::cocoa,
     .nose = pal::ink,
     .arm = pal::cocoa,
     .headW = 1.08,
     .cheek = 0.16,
     .earSize = 0.85,
     .ears = Ears::Round,
     .snout = Snout::Muzzle,
     .mark = Mark::Panda,
     .extras = {E::Ruff, E::Belly}},
    // 11
    {.species = "badger",
     .fur = pal::white,
     .fur2 = pal::white,
     .accent = pal::charcoal,
     .inner = pal::grey,
     .nose = pal::ink,
     .body = pal::grey,
     .headW = 1.0,
     .headH = 0.92,
     .chin = 0.2,
     .earSize = 0.9,
     .ears = Ears::Small,
     .snout = Snout::Muzzle,
     .mark = Mark::Badger},
    // 12
    {.species = "kangaroo",
     .fur = pal::caramel,
     .fur2 = pal::sand,
     .inner = pal::sand,
     .nose = pal::cocoa,
     .headW = 0.9,
     .chin = 0.15,
     .eyeX = 10.5,
     .earSize = 0.72,
     .ears = Ears::Tall,
     .snout = Snout::Muzzle,
     .extras = {E::Belly}},
    // 13
    {.species = "wombat",
     .fur = pal::brown,
     .fur2 = pal::tan,
     .inner = pal::tan,
     .nose = pal::charcoal,
     .headW = 1.14,
     .headH = 0.95,
     .headN = 2.9,
     .eyeX = 14,
     .noseSize = 1.7,
     .ears = Ears::Small,
     .eyes = Eyes::Sleepy},
    // 14
    {.species = "quokka",
     .fur = pal::tan,
     .fur2 = pal::cream,
     .inner = pal::caramel,
     .nose = pal::charcoal,
     .cheek = 0.22,
     .eyeX = 12,
     .earSize = 0.75,
     .ears = Ears::Round,
     .snout = Snout::Pads,
     .eyes = Eyes::Big},
    // 15
    {.species = "platypus",
     .fur = pal::cocoa,
     .fur2 = pal::tan,
     .accent = pal::brown,
     .nose = pal::charcoal,
     .headW = 1.04,
     .ears = Ears::None,
     .snout = Snout::Bill,
     .extras = {E::TailPaddle}},
    // 16
    {.species = "lemur",
     .fur = pal::grey,
     .fur2 = pal::white,
     .accent = pal::charcoal,
     .inner = pal::white,
     .nose = pal::ink,
     .headW = 0.95,
     .chin = 0.3,
     .earSize = 0.9,
     .ears = Ears::Pointed,
     .mark = Mark::Panda,
     .eyes = Eyes::Big,
     .extras = {E::TailRinged}},
    // 17
    {.species = "orangutan",
     .fur = pal::rust,
     .fur2 = pal::tan,
     .inner = pal::tan,
     .nose = pal::cocoa,
     .headW = 1.15,
     .headH = 0.95,
     .eyeX = 9.5,
     .noseSize = 0.8,
     .ears = Ears::Cup,
     .mark = Mark::MonkeyFace,
     .extras = {E::Tuft}},
    // 18
    {.species = "gorilla",
     .fur = pal::charcoal,
     .fur2 = pal::slate,
     .inner = pal::slate,
     .nose = pal::ink,
     .headW = 1.0,
     .headH = 1.06,
     .headN = 2.6,
     .eyeX = 9.5,
     .eyeDy = -2,
     .noseSize = 1.1,
     .ears = Ears::Cup,
     .mark = Mark::MonkeyFace,
     .extras = {E::Brows}},
    // 19
    {.species = "moose",
     .fur = pal::brown,
     .fur2 = pal::caramel,
     .accent = pal::cocoa,
     .inner = pal::caramel,
     .headW = 0.9,
     .headH = 1.02,
     .eyeX = 10.5,
     .eyeDy = -4,
     .ears = Ears::Side,
     .snout = Snout::Horse,
     .arms = Arms::Hooves,
     .extras = {E::Palmate, E::Beard}},
    // 20
    {.species = "reindeer",
     .fur = pal::caramel,
     .fur2 = pal::cream,
     .accent = pal::cocoa,
     .inner = pal::cream,
     .nose = pal::red,
     .chin = 0.12,
     .noseSize = 1.35,
     .ears = Ears::Leaf,
     .snout = Snout::Muzzle,
     .arms = Arms::Hooves,
     .extras = {E::Antlers, E::Ruff}},
    // 21
    {.species = "yak",
     .fur = pal::cocoa,
     .fur2 = pal::brown,
     .accent = pal::cocoa,
     .inner = pal::tan,
     .nose = pal::charcoal,
     .headW = 0.92,
     .eyeX = 11,
     .ears = Ears::Side,
     .snout = Snout::Hippo,
     .arms = Arms::Hooves,
     .extras = {E::Wool, E::Horns}},
    // 22
    {.species = "wild boar",
     .fur = pal::brown,
     .fur2 = pal::tan,
     .inner = pal::rose,
     .nose = pal::rose,
     .headW = 1.08,
     .cheek = 0.14,
     .ears = Ears::Pig,
     .snout = Snout::Pig,
     .arms = Arms::Hooves,
     .extras = {E::Tusks, E::Tuft}},
    // 23
    {.species = "donkey",
     .fur = pal::grey,
     .fur2 = pal::white,
     .accent = pal::charcoal,
     .inner = pal::silver,
     .headW = 0.88,
     .headH = 1.02,
     .eyeX = 10.5,
     .eyeDy = -3,
     .earSize = 1.35,
     .ears = Ears::Long,
     .snout = Snout::Horse,
     .arms = Arms::Hooves,
     .extras = {E::PonyMane}},
    // 24
    {.species = "camel",
     .fur = pal::sand,
     .fur2 = pal::cream,
     .accent = pal::caramel,
     .inner = pal::caramel,
     .headW = 0.84,
     .headH = 0.95,
     .eyeX = 10,
     .eyeDy = -3,
     .ears = Ears::Small,
     .snout = Snout::Horse,
     .arms = Arms::Hooves,
     .eyes = Eyes::Sleepy,
     .extras = {E::Hump, E::Tuft}},
    // 25
    {.species = "armadillo",
     .fur = pal::pink,
     .fur2 = pal::cream,
     .accent = pal::slate,
     .inner = pal::rose,
     .nose = pal::rose,
     .headW = 0.86,
     .headH = 0.88,
     .chin = 0.35,
     .eyeX = 10,
     .earSize = 1.1,
     .ears = Ears::Small,
     .extras = {E::Bands}},
    // 26
    {.species = "anteater",
     .fur = pal::silver,
     .fur2 = pal::white,
     .accent = pal::charcoal,
     .inner = pal::grey,
     .nose = pal::ink,
     .body = pal::grey,
     .headW = 0.82,
     .headH = 0.86,
     .headDy = -6,
     .eyeX = 9.5,
     .eyeDy = -4,
     .ears = Ears::Small,
     .snout = Snout::Long,
     .extras = {E::TailFluffy}},
    // 27
    {.species = "goose",
     .fur = pal::white,
     .nose = pal::orange,
     .headW = 0.78,
     .headH = 0.84,
     .headDy = -14,
     .eyeX = 9,
     .eyeDy = -2,
     .ears = Ears::None,
     .snout = Snout::Bill,
     .arms = Arms::Wings,
     .extras = {E::Neck}},
    // 28
    {.species = "parrot",
     .fur = pal::green,
     .fur2 = pal::lemon,
     .accent = pal::red,
     .nose = pal::silver,
     .body = pal::red,
     .arm = pal::blue,
     .headW = 0.95,
     .chin = 0.15,
     .eyeX = 11,
     .ears = Ears::None,
     .snout = Snout::Hook,
     .arms = Arms::Wings,
     .eyes = Eyes::Big,
     .extras = {E::Tuft}},
    // 29
    {.species = "puffin",
     .fur = pal::charcoal,
     .fur2 = pal::white,
     .nose = pal::orange,
     .headW = 0.98,
     .eyeX = 11,
     .ears = Ears::None,
     .snout = Snout::Puffin,
     .mark = Mark::Heart,
     .arms = Arms::Wings,
     .extras = {E::Belly}},
    // 30
    {.species = "peacock",
     .fur = pal::blue,
     .fur2 = pal::sky,
     .accent = pal::teal,
     .nose = pal::gold,
     .headW = 0.84,
     .headH = 0.86,
     .eyeX = 9.5,
     .ears = Ears::None,
     .snout = Snout::Beak,
     .arms = Arms::Wings,
     .extras = {E::TailFan, E::Crest}},
    // 31
    {.species = "axolotl",
     .fur = pal::pink,
     .fur2 = pal::white,
     .accent = pal::rose,
     .headW = 1.18,
     .headH = 0.92,
     .headN = 2.5,
     .cheek = 0.08,
     .eyeX = 15,
     .noseSize = 0,
     .ears = Ears::None,
     .extras = {E::Gills, E::Belly}},
};

// Stops the build when a row is added or dropped. It checks the count only, so two rows in the
// wrong order still compile and would put each animal under the other's number.
static_assert(sizeof kSaunaAnimals / sizeof kSaunaAnimals[0] == 32, "one row per sauna animal");

// Weighted brightness of a colour, ignoring alpha. The weights add up to 1, so the result stays
// within the range of the channels: a grey of 0.5 in all three gives 0.5.
double luma(Color c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// The towel of row `row`: the colours take turns, skipping one too close to
// the animal's fur so the towel always stands out.
Color towelOf(int row, const Look& look) {
    // The order matters, because the row number indexes into this list. Reordering it or changing
    // its length changes the towels of rows that were not edited.
    static const Color kTowels[] = {pal::sky,  pal::pink,  pal::lemon,
                                    pal::mint, pal::lilac, pal::white};
    constexpr int n = sizeof kTowels / sizeof kTowels[0];
    // Tries each colour at most once, beginning at the row's own turn. That start depends on the
    // row number alone, not on what the row before ended up with.
    for (int k = 0; k < n; ++k) {
        // The modulo wraps the turn around the list. Row 7 starts at 7 % 6 = 1, pink. Row 25, the
        // armadillo, also starts at 25 % 6 = 1, but its fur is the same pink, so both differences
        // below are 0 and lemon is tried next.
        Color c = kTowels[(row + k) % n];
        // An alpha above 0 marks a body colour as set; otherwise the body is taken to have the fur
        // colour. The distinction counts for the badger, row 11: its turn is white, which is
        // compared with its grey body and not with its white head.
        Color body = look.body.a > 0 ? look.body : look.fur;
        // Sum of the gaps in the three channels, from 0 for equal colours up to 3 when channels
        // run from 0 to 1.
        double d = std::fabs(c.r - body.r) + std::fabs(c.g - body.g) + std::fabs(c.b - body.b);
        // Either test is enough to accept the colour. A gap in brightness can be at most 0.59
        // times `d`, so the second test adds only near misses of the first that lie mostly in
        // green: a gap of 0.44 in green alone fails the first but gives 0.26 in brightness and
        // passes.
        if (d > 0.45 || std::fabs(luma(c) - luma(body)) > 0.25) return c;
    }
    // Reached only when all the colours were too close to the body. The row's first choice is used
    // then, so the caller gets a towel colour in every case.
    return kTowels[row % n];
}

// What differs between the pictures of one animal; size, look and towel are the same for all of
// them and are set in `build`.
struct PoseRow {
    const char* prefix;
    // Decides both the number of frames asked for and what is drawn in them, so the two stay in
    // step.
    SaunaPose pose;
    // Chooses the origin and also whether the shared hit box is set. Portraits leave `bbox` as
    // `Picture` initialises it.
    bool atFeet;
};

// A further pose needs a row here and a prefix of its own, since the prefix is all that tells
// apart the names of one animal's pictures.
const PoseRow kPoses[] = {
    {"spr_saunaAnimal", SaunaPose::Portrait, false},
    {"spr_saunaSeatAnimal", SaunaPose::Seated, true},
    {"spr_saunaWalkAnimal", SaunaPose::Walking, true},
};

// Adds 32 x 3 = 96 pictures, grouped by animal and then in the order of `kPoses`. Nothing is drawn
// here: each picture only receives a function that draws it on request.
void build(Area& a) {
    const Box hit{kSaunaHitLeft, kSaunaHitTop, kSaunaHitRight, kSaunaHitBottom};
    // Counted by hand because the range loop gives no index. It must go up once per animal, after
    // all its poses, or the names and towels would no longer match the table.
    int row = 0;
    for (const Look& look : kSaunaAnimals) {
        // Picked once per animal, outside the pose loop, so the portrait, the seated and the
        // walking picture show the same towel.
        const Color towel = towelOf(row, look);
        char towelText[64];
        // `describeLook` sees only the look, but the towel also depends on the row number and the
        // towel list. Adding it to `params` makes a changed towel visible there even when the row
        // itself is untouched. With channels from 0 to 1 the text takes 24 characters, well within
        // the buffer.
        std::snprintf(towelText, sizeof towelText, "|towel %.3f,%.3f,%.3f", towel.r, towel.g,
                      towel.b);
        for (const PoseRow& pr : kPoses) {
            char name[40];
            // Two digits with a leading zero, so row 7 gives `spr_saunaAnimal07`. The longest
            // prefix has 19 characters, which makes 22 bytes with the digits and the terminator; a
            // much longer one would be cut short without an error.
            std::snprintf(name, sizeof name, "%s%02d", pr.prefix, row);
            // A new `Picture` for each pose, so a hit box set for one pose cannot carry over to
            // the next.
            Picture p;
            p.name = name;
            p.frames = saunaPoseFrames(pr.pose);
            p.width = kSaunaAnimalW;
            p.height = kSaunaAnimalH;
            p.xorigin = pr.atFeet ? kSaunaFeetX : kPortraitOX;
            p.yorigin = pr.atFeet ? kSaunaFeetY : kPortraitOY;
            if (pr.atFeet) p.bbox = hit;
            p.params = describeLook(look) + towelText;
            const SaunaPose pose = pr.pose;
            // Everything is captured by value because the function is stored in the picture and
            // can run after `build` has returned, when `towel` and `pose` no longer exist.
            // Capturing by reference would leave it reading dead locals.
            p.draw = [look, pose, towel](cairo_t* cr, int frame) {
                drawSaunaAnimal(cr, look, pose, frame, towel);
            };
            // Moves the strings and the stored function instead of copying them, so `p` must not
            // be read after this line.
            a.pictures.push_back(std::move(p));
        }
        ++row;
    }
}

}  // namespace

// Has to stand inside `artgen` but can stay outside the unnamed namespace, whose `build` is still
// visible here by its plain name. That `build` is private to this source file, so other areas can
// use the same name.
ARTGEN_AREA_ROWS("sauna_animals", build, "animal_draw.h", "animal_draw.cpp");

}  // namespace artgen
