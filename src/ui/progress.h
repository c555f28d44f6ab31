// Progress formulas over the game state that several areas use: what one
// payment of a bath animal is worth, the discovery and promotion draws of the
// master cat's visit, the discovered and regular counts behind the
// achievement levels and what each level needs.
#pragma once

#include <optional>
#include <utility>

namespace purlo {

constexpr int kMaxAchievementLevel = 40;
constexpr int kSaunaOpenLevel = 20;

// Worth of one payment of bath-animal row `animal` before payMultiplier:
// basic + ceil(basic * 0.5) * level + ceil(basic * 0.3) * VIP step, with
// basic = 1 + row. 0 for a value that is not a row.
double scr_calMoney(double animal);
// The same for sauna-animal row `animal`, with basic = 2 + row.
double scr_calSaunaMoney(double animal);

// Whoever asks for a discovery or promotion draw (the master cat's visit)
// derives from this to receive the result.
struct PickCaller {
    double resultAnimalID = 0;
    double resultType = 0;  // 1 = discovered, 0 = promoted
};

// Discovery draw over the undiscovered rows whose requiredReputation is at
// most `reputation`: a landed pick succeeds when a random 0..9 is below its
// discoverChance; the row is then unlocked and pushed on foundNewAnimalStack.
// Otherwise (and when no row qualifies) a promotion draw. Returns the row and
// leaves it in the caller's resultAnimalID.
int scr_pickAnimal(PickCaller* caller = nullptr);
// Promotion draw: a discovered row, chosen with equal chance, gains one level;
// the caller's resultType = 0. -1 when nothing is discovered (never in play).
int scr_pickAnimalAlready(PickCaller* caller = nullptr);
// The sauna twins over animalSaunaState; a discovered sauna animal is not
// pushed on foundNewAnimalStack.
int scr_pickSaunaAnimal(PickCaller* caller = nullptr);
int scr_pickSaunaAnimalAlready(PickCaller* caller = nullptr);

// Discovered animals (unlocked = 1) and regulars (visitCount >= 10).
int discoveredAnimalCount();
int regularAnimalCount();
// How many more discovered animals / regulars are needed to reach n.
double scr_getUnlockAnimal_archive(double n);
double scr_getRegularAnimal_archive(double n);
// Both counts reached.
bool scr_isLevelUP(double u, double r);

// The same over the sauna animals (levels 21 to 39).
int discoveredSaunaAnimalCount();
int regularSaunaAnimalCount();
double scr_getUnlockSaunaAnimal_archive(double n);
double scr_getRegularSaunaAnimal_archive(double n);
bool scr_isSaunaLevelUP(double u, double r);

// A whole number (a level that can be looked up).
bool isWholeLevel(double level);

// What leaving `level` needs: (discovered, regulars) of the bath animals for
// levels 1 to 19, of the sauna animals for levels 21 to 39. None for level 20
// (the sauna must be open), level 40 and anything that is no level.
std::optional<std::pair<double, double>> levelNeeds(double level);

}  // namespace purlo
