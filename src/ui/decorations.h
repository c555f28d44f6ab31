// The facility decorations of the bath hall and rest room 1: entities of kinds
// whose parent is obj_restFacilParents, each showing one row `facilID` of
// restRoomState and visible exactly while that row is owned. They take no
// taps. One data row per kind gives its picture and place; a few rows add a
// second place chosen by another facility (the basket on the washing machine,
// the towels on their shelf, the TV on its table), a picture drawn anew on
// every screen start (a guest at the barbell or in the massage chair), or a
// patrol (the robot vacuum cleaner, which moves also while not shown).
//
// The bath hall creates the decorations of kBathHallDecorations, rest room 1
// those of kRestRoomDecorations (createDecorations).
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr const char* kRestFacilParentsKind = "obj_restFacilParents";
constexpr const char* kRobotCleanerKind = "obj_robotCleaner";
constexpr const char* kTvKind = "obj_tv";
constexpr const char* kTvTableKind = "obj_tvTable";

// Rest room 1's back half (the things along its wall and who sits among
// them) is drawn at kRoomBackScale and moved as one through roomBackX/Y:
// smaller as it stands further off, below the top bar and left of the go-to
// column (ui/play_layout.h). The places in the table are the room's own.
constexpr double kRoomBackScale = 0.75, kRoomBackX = 27, kRoomBackY = 120;
constexpr double roomBackX(double x) {
    return kRoomBackX + kRoomBackScale * x;
}
constexpr double roomBackY(double y) {
    return kRoomBackY + kRoomBackScale * y;
}
// A depth of the room's own: standing things (negative, by their floor line)
// keep their order; the carpet and the wall stay behind everything.
constexpr double roomBackDepth(double depth) {
    return depth < 0 ? -roomBackY(-depth) : depth;
}

// Where a decoration stands and how deep it draws (smaller is nearer).
struct DecorationPlace {
    double x = 0, y = 0, depth = 0;
};

struct DecorationRow {
    const char* kind;
    int facilID;  // the row of restRoomState it shows
    const char* sprite;
    DecorationPlace place;
    double animSpeed = 0;  // pictures with several frames play at this speed
    // A second place taken while row `placedBy` is owned (-1: always `place`).
    int placedBy = -1;
    DecorationPlace placeWhenOwned{};
    // Pictures drawn on every screen start: a random whole number 0 ..
    // `draws` - 1 picks `busy[r]` when r < busyCount, else `sprite`.
    int draws = 0;
    int busyCount = 0;
    std::array<const char*, 4> busy{};
};

// Every decoration kind, rows in the order of their facilIDs.
std::span<const DecorationRow> decorationTable();
// The row of a kind; null for a kind not in the table.
const DecorationRow* decorationRow(const std::string& kind);

// The facility rows each screen shows as decorations.
constexpr std::array<int, 1> kBathHallDecorations = {5};
constexpr std::array<int, 21> kRestRoomDecorations = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                      17, 18, 19, 20, 21, 22, 23, 24, 25, 35};

// Creates the decoration of each facility row in `facilIDs` at its place on
// the current screen.
void createDecorations(Runtime& rt, std::span<const int> facilIDs);

// obj_restFacilParents: shows row `facilID` while it is owned and takes its
// place by the row's rules every frame.
class ObjRestFacilParents : public Entity {
  public:
    double facilID = -1;

    void onCreate() override;
    void onStep() override;
    void onScreenStart() override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    const DecorationRow* row_ = nullptr;
};

// obj_robotCleaner: patrols at 1 unit a frame, turning right at x <= 190 and
// left at x >= 330 (of the room's own places).
class ObjRobotCleaner : public ObjRestFacilParents {
  public:
    double hdir = 1;  // +1 right, -1 left
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// True while row `facilID` of restRoomState is owned (false for no such row).
bool facilityOwned(double facilID);

void registerDecorations(Runtime& rt);

}  // namespace purlo
