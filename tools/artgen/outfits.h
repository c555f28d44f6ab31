// The master cat's eleven outfits, one row each, row i being row i of the
// outfit table (its name is entry i of the outfit names). Every picture of the
// master reads its clothes from here: the outfit icons of the outfit screen and
// the master's own figures. A row gives the garment's cut, its front detail,
// the headwear and an accessory, and three colours; `masterCatLook` in
// cat_draw.h turns a row into the look drawCat draws.
#pragma once

#include "canvas.h"

namespace artgen {

// The cut of the garment over the body.
enum class Garment {
    Apron,  // a bib apron over the fur
    Wrap,   // a crossed-collar wrap jacket (yukata, hanbok, ninja)
    Coat,   // a coat to the hips, open sleeves in the main colour
    Robe,   // a robe down to the feet
    Suit    // a fitted jacket over a shirt front
};

// What sits on the front of the garment.
enum class Front {
    Pocket,   // one patch pocket (apron)
    Sash,     // a wide sash round the middle
    Ribbon,   // a long bow ribbon on the chest (hanbok)
    Belt,     // a belt with a buckle
    Buttons,  // a row of buttons
    Double,   // two rows of buttons (chef)
    Zip,      // a zip and a chest panel (space suit)
    Stars,    // scattered stars (wizard)
    BowTie    // shirt front with a bow tie (tuxedo)
};

enum class Headwear {
    Towel,      // the bathhouse's folded towel
    Flower,     // a flower behind the ear
    Gat,        // a wide-brimmed hat of horsehair
    SantaHat,   // red stocking cap with a pompom
    ChefHat,    // tall white toque
    Tricorn,    // pirate captain's hat
    Crown,      // gold crown with jewels
    Hood,       // ninja hood (ears out, face framed)
    Helmet,     // glass space helmet
    WizardHat,  // tall pointed hat with a brim
    TopHat      // black top hat with a band
};

enum class Accessory {
    None,
    Fan,       // a round summer fan in the paw
    EyePatch,  // a patch over one eye
    Cape,      // a cape hanging behind
    Wand,      // a star-tipped wand in the paw
    Whisk,     // a whisk in the paw
    Flag,      // a little flag on a pole in the paw
    Scarf      // a scarf round the neck
};

struct Outfit {
    const char* id;  // what the outfit is, for people and the cache key
    Garment garment;
    Front front;
    Headwear hat;
    Accessory extra;
    Color main;    // the garment
    Color second;  // the trim, collar, sash or shirt
    Color accent;  // buttons, buckle, jewels, pattern
    bool hem;      // a band of `second` along the hem and cuffs (fur trim)
};

constexpr int kOutfitCount = 11;

inline const Outfit kOutfits[kOutfitCount] = {
    {"everyday apron", Garment::Apron, Front::Pocket, Headwear::Towel, Accessory::None, pal::teal,
     pal::white, pal::lemon, false},
    {"summer yukata", Garment::Wrap, Front::Sash, Headwear::Flower, Accessory::Fan, pal::sky,
     pal::navy, pal::white, false},
    {"hanbok", Garment::Wrap, Front::Ribbon, Headwear::Gat, Accessory::None, pal::mint, pal::cherry,
     pal::lemon, false},
    {"santa suit", Garment::Coat, Front::Belt, Headwear::SantaHat, Accessory::None, pal::red,
     pal::white, pal::gold, true},
    {"chef outfit", Garment::Coat, Front::Double, Headwear::ChefHat, Accessory::Whisk, pal::white,
     pal::red, pal::silver, false},
    {"pirate captain", Garment::Coat, Front::Buttons, Headwear::Tricorn, Accessory::EyePatch,
     pal::cherry, pal::charcoal, pal::gold, false},
    {"royal robe", Garment::Robe, Front::Buttons, Headwear::Crown, Accessory::Cape, pal::purple,
     pal::white, pal::gold, true},
    {"ninja outfit", Garment::Wrap, Front::Belt, Headwear::Hood, Accessory::Scarf, pal::charcoal,
     pal::red, pal::silver, false},
    {"space suit", Garment::Suit, Front::Zip, Headwear::Helmet, Accessory::Flag, pal::silver,
     pal::blue, pal::orange, false},
    {"wizard robe", Garment::Robe, Front::Stars, Headwear::WizardHat, Accessory::Wand, pal::navy,
     pal::lilac, pal::lemon, false},
    {"tuxedo", Garment::Suit, Front::BowTie, Headwear::TopHat, Accessory::None, pal::charcoal,
     pal::white, pal::cherry, false},
};

// The master cat's own colours, the same in every outfit: a silver tabby.
constexpr Color kMasterFur = pal::silver;
constexpr Color kMasterFur2 = pal::white;
constexpr Color kMasterStripes = pal::grey;

}  // namespace artgen
