// Names of the entity kinds, pictures and paths that catalogue rows refer to.
// The subsystems that register those kinds and the art tool that draws the
// pictures use these same functions, so a row and its kind always agree.
#pragma once

#include <string>

namespace purlo {

constexpr int kBathAnimalCount = 50;
constexpr int kSaunaAnimalCount = 32;
constexpr int kTubeAnimalCount = 6;
constexpr int kBathItemCount = 10;
constexpr int kSaunaItemCount = 10;
constexpr int kSaunaSeatCount = 12;

std::string animalKindName(int row);     // "obj_animal013"
std::string animalSpriteName(int row);   // "spr_animal013"
std::string itemKindName(int row);       // "obj_item04"
std::string itemSpriteName(int row);     // "spr_item04"
std::string saunaItemKindName(int row);  // "obj_saunaItem07"
std::string saunaItemSpriteName(int row);
std::string saunaAnimalPortrait(int row);     // "spr_saunaAnimal05"
std::string saunaWalkingKindName(int row);    // "obj_saunaWalkAnimal05"
std::string saunaSeatedKindName(int row);     // "obj_saunaSeatAnimal05"
std::string saunaWalkingSpriteName(int row);  // "spr_saunaWalkAnimal05"
std::string saunaSeatedSpriteName(int row);   // "spr_saunaSeatAnimal05"
std::string tubeAnimalPortrait(int row);      // "spr_tubeAnimal02"
std::string tubeAnimalSilhouette(int row);    // "spr_tubeAnimalShadow02" (still locked)
std::string saunaRouteName(int seat);         // "path_saunaSeat03"

}  // namespace purlo
