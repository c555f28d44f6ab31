/*
 * Builds the names that tie catalogue rows to their entity kinds, pictures and paths. Each public
 * function passes a prefix and a digit count to one shared formatter and keeps no state. Bath
 * animals use three digits and the rest two, so row 7 gives obj_animal007 but obj_item07.
 */
#include "state/catalogue_names.h"

#include <cstdio>

namespace purlo {

namespace {

// Zero-pads n to at least `digits` places; a longer number is kept whole, so 100 at two digits
// stays 100. The buffer holds 63 characters plus the terminator.
std::string numbered(const char* prefix, int n, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%0*d", prefix, digits, n);
    return buf;
}

}  // namespace

std::string animalKindName(int row) {
    return numbered("obj_animal", row, 3);
}
std::string animalSpriteName(int row) {
    return numbered("spr_animal", row, 3);
}
std::string itemKindName(int row) {
    return numbered("obj_item", row, 2);
}
std::string itemSpriteName(int row) {
    return numbered("spr_item", row, 2);
}
std::string saunaItemKindName(int row) {
    return numbered("obj_saunaItem", row, 2);
}
std::string saunaItemSpriteName(int row) {
    return numbered("spr_saunaItem", row, 2);
}
std::string saunaAnimalPortrait(int row) {
    return numbered("spr_saunaAnimal", row, 2);
}
std::string saunaWalkingKindName(int row) {
    return numbered("obj_saunaWalkAnimal", row, 2);
}
std::string saunaSeatedKindName(int row) {
    return numbered("obj_saunaSeatAnimal", row, 2);
}
std::string saunaWalkingSpriteName(int row) {
    return numbered("spr_saunaWalkAnimal", row, 2);
}
std::string saunaSeatedSpriteName(int row) {
    return numbered("spr_saunaSeatAnimal", row, 2);
}
std::string tubeAnimalPortrait(int row) {
    return numbered("spr_tubeAnimal", row, 2);
}
std::string tubeAnimalSilhouette(int row) {
    return numbered("spr_tubeAnimalShadow", row, 2);
}
std::string saunaRouteName(int seat) {
    return numbered("path_saunaSeat", seat, 2);
}

}  // namespace purlo
