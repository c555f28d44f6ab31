// The pieces rest rooms 2 and 3 are made of, as data rows sharing a few
// behaviour classes: facility pictures that show while their row is owned
// (some moving to another place once another row is owned), residents whose
// look is drawn anew at every screen start, and the slow re-drawing of their
// animation speed. Each room lists its rows in its own file.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/entity.h"
#include "state/catalogue.h"

namespace purlo {

class Runtime;

// Which facility table a row belongs to.
enum class RoomTable { RestRoom2, RestRoom3 };

// The rows of `table` in the game state.
std::vector<FacilityRow>& roomRows(RoomTable table);
// True when `row` of `table` is a row and owned (0 for anything else).
bool roomOwned(RoomTable table, double row);

// An animation speed re-drawn now and then: after `first` frames and then
// every `every` frames, a random real lo..hi. lo = hi = 0 keeps the picture still.
struct SpeedDraw {
    double lo = 0, hi = 0;
    int first = 10, every = 120;
};

constexpr SpeedDraw kStill{};
constexpr SpeedDraw kSlowSway{0.01, 0.05};

// One facility picture of a room.
struct FacilityPlace {
    const char* kind;
    int row;  // facilID
    const char* sprite;
    double x, y;  // its place (while `otherRow` is not owned)
    double depth;
    int otherRow = -1;  // once owned, the facility stands at (altX, altY)
    double altX = 0, altY = 0;
    SpeedDraw speed = kStill;
};

// How a room decides visibility: every frame (rest room 2) or at every screen
// start only (rest room 3).
enum class Refresh { EveryFrame, AtScreenStart };

// Base of the facility pictures of rest rooms 2 and 3 (obj_restFacilParents2,
// obj_restFacilParents3): visible exactly when `owned` of row `facilID` is
// not 0; stands at its other place once that row is owned.
class RoomFacility : public Entity {
  public:
    double facilID = -1;

    void onCreate() override;
    void onStep() override;
    void onScreenStart() override;
    void onAlarm(int n) override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    virtual RoomTable table() const = 0;
    virtual Refresh refresh() const = 0;
    // This kind's row in its room's list.
    virtual const FacilityPlace* place() const = 0;
    void update();
};

// A resident's look drawn at screen start: a random integer 0..draws picks
// looks[n] while n < looks.size() (nullptr = empty), anything beyond is empty.
struct ResidentRow {
    const char* kind;
    double x, y, depth;
    std::vector<int> allOf;  // every one of these rows owned ...
    std::vector<int> anyOf;  // ... and, when given, at least one of these
    int draws = 0;
    std::vector<const char*> looks;
};

// Base of the residents of rest rooms 2 and 3: visible when its rows are
// owned and its drawn look is not empty; animation speed 0.01..0.05 re-drawn
// every 2 seconds (the first time 10 frames after creation).
class RoomResident : public Entity {
  public:
    int look = -1;  // the drawn number; -1 before the first draw

    void onCreate() override;
    void onStep() override;
    void onScreenStart() override;
    void onAlarm(int n) override;
    void dumpFields(nlohmann::json& out) const override;

    bool rowsOwned() const;

  protected:
    virtual RoomTable table() const = 0;
    virtual Refresh refresh() const = 0;
    virtual const ResidentRow* row() const = 0;
    // The look picture for the drawn number, or empty; rooms may override.
    virtual std::string lookSprite(int drawn) const;
    // Draws the look; rooms may override (the stone beds read another draw).
    virtual int drawLook();
    void update();
};

// The row of `kind` in a room's list; null when the kind has none.
const FacilityPlace* findPlace(std::span<const FacilityPlace> rows, const Kind* kind);
const ResidentRow* findResident(std::span<const ResidentRow> rows, const Kind* kind);

// A still picture standing behind a room: its backdrop.
class obj_roomBackdrop : public Entity {};
constexpr const char* kRoomBackdropKind = "obj_roomBackdrop";
// Creates the backdrop of a room with its picture.
void createBackdrop(const char* sprite);

// Animation speed for a speed draw: a random real lo..hi.
double drawSpeed(const SpeedDraw& s);

}  // namespace purlo
