// Seating the bath hall: the bath types (seat count, seat layout, the two bath
// pictures, how large animals are drawn), the five seat layouts and the
// routines that put discovered animals into the bath in use (`selectedBath`).
// A seat is taken exactly when some bath animal on the screen carries its
// number in `bathPosID`; there is no seat table.
#pragma once

#include <string>
#include <vector>

namespace purlo {

class Entity;
class ObjAnimals;

// One bath row of restRoomState and how it is shown.
struct BathType {
    int row;            // restRoomState row
    int seats;          // 10, 20, 30, 40 or 50; also picks the layout
    const char* back;   // picture of obj_bath
    const char* front;  // picture of obj_bathFront
    bool small;         // animals drawn at 0.9 scale, 7 units lower
};

// The bath type of a row; a row that is no bath gets row 26's entry (its
// pictures and seat count; it seats nobody, see bathLayoutSeats).
const BathType& bathType(double bath);
// Seats of the layout that seats animals in this bath; 0 for a row that is no
// bath (nobody is seated there).
int bathLayoutSeats(double bath);
// Whether animals in this bath are drawn at 0.9 scale and 7 units lower.
bool bathDrawsSmall(double bath);

// Seat count of a bath row (10 for a row that is no bath).
int scr_getBathSize(double bath);
// Gives obj_bath and obj_bathFront the pictures of a bath row.
void scr_changeBathSprite(double bath);

// Seat position of a seat number in a layout of `seats` seats; false when the
// layout or the seat does not exist.
bool seatPosition(int seats, int seat, double& x, double& y);

// Seat animal row `animal` at seat `seat` of that layout; a seat outside the
// layout places nothing. Each returns the new animal or null.
Entity* scr_bathType10(int animal, int seat);
Entity* scr_bathType20(int animal, int seat);
Entity* scr_bathType30(int animal, int seat);
Entity* scr_bathType40(int animal, int seat);
Entity* scr_bathType50(int animal, int seat);
// Creates the entity of kind `animalKind` of row `animal` at (x, y) with
// `bathPosID` = seat. Null for a row outside the table or an unknown kind.
Entity* scr_animalBatch(double x, double y, int animal, int seat);
// Seats an animal through the layout of the bath in use.
Entity* seatInBathInUse(int animal, int seat);

// Every bath animal on the screen.
std::vector<ObjAnimals*> bathAnimals();
// Whether some bath animal of row `animal` sits on the screen.
bool animalIsSeated(int animal);
// Free seat numbers of the bath in use, ascending.
std::vector<int> freeSeats();

// Full filling: discovered animals, shuffled, into shuffled seats until
// either runs out.
void fillAllSeats();
// Seats the animals of foundNewAnimalStack (last found first) in random free
// seats, skipping any that already sit, then empties the stack.
void seatFoundAnimals();

}  // namespace purlo
