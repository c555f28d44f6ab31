// The tables of saved fields and the walks over them (see saved_fields.h).
#include "save/saved_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/value.h"

namespace purlo {

namespace {

using G = GameState;

// --- Values in and out ----------------------------------------------------------------

void setReal(double& field, double v) {
    // An infinity or a NaN leaves the field at the value it had.
    if (std::isfinite(v)) field = v;
}

void setNumber(double& field, const std::string& text) {
    // A text that is no number leaves the field as it was, so one damaged entry costs only itself.
    if (auto v = parseNumber(text)) field = *v;
}

void setNumber(double& field, const Value& v) {
    if (auto n = valueNumber(v)) field = *n;
}

// A list text; a damaged one reads as empty, which changes nothing.
List readListText(const std::string& text) {
    auto l = listRead(text);
    return l ? std::move(*l) : List{};
}

// --- Table columns and their save lists -------------------------------------------------

template <typename Row>
void gatherColumn(List& out, const std::vector<Row>& table, double Row::*column) {
    // Entry i of the list is row i of the table. The rows carry no key in the save, so reordering
    // a table would hand saved values to other rows.
    out.clear();
    out.reserve(table.size());
    for (const Row& row : table) out.emplace_back(row.*column);
}

// Sets the column of the first `count` rows from a list; entries beyond the
// table and entries that are not numbers change nothing.
template <typename Row>
void applyColumn(std::vector<Row>& table, double Row::*column, const List& list,
                 std::size_t count) {
    // The shortest of the three decides: with a count of 5, a list of 3 and a table of 4, the
    // first 3 rows are set and the fourth keeps its value. An older save with a shorter list
    // therefore loads into a longer table.
    std::size_t n = std::min({count, list.size(), table.size()});
    for (std::size_t i = 0; i < n; ++i) setNumber(table[i].*column, list[i]);
}

// Column `Column` of table `Table`, kept in save list `Saved`. With `Driver`,
// as many rows are set as that save list holds (the animals' levels and
// visits follow their unlocked list, the baking starts their items).
template <auto Table, auto Column, List G::*Saved, List G::*Driver = nullptr>
constexpr SavedColumn column() {
    // The members are template arguments, so the two lambdas capture nothing and can be stored as
    // plain function pointers in a constexpr table. The first fills the save list from the table,
    // the second sets the table from the save list.
    return {[](G& g) { gatherColumn(g.*Saved, g.*Table, Column); },
            [](G& g) {
                // With a Driver the count comes from that list: 6 unlocked entries and 10 levels
                // set 6 levels. The driver's list must therefore be filled before this runs. The
                // `if constexpr` keeps a null member pointer from being followed.
                std::size_t n = (g.*Saved).size();
                if constexpr (Driver != nullptr) n = (g.*Driver).size();
                applyColumn(g.*Table, Column, g.*Saved, n);
            }};
}

// --- Rows ---------------------------------------------------------------------------------

constexpr SavedField real(double G::*f, const char* key, double def) {
    return {SavedForm::Real, f, nullptr, {}, key, def};
}
// Without a key the key file reader skips the row, and the default given here is then never used.
constexpr SavedField number(double G::*f, const char* key = nullptr, double def = 0) {
    return {SavedForm::Number, f, nullptr, {}, key, def};
}
// The default of 0 is only a filler: the key file reader uses defaults for numbers, not for lists.
constexpr SavedField list(List G::*l, SavedColumn c, const char* key = nullptr) {
    return {SavedForm::List, nullptr, l, c, key, 0};
}
// The amount in `held` is added when the field is written and not taken off when it is read: 100
// gold with 20 awaiting a result is saved as 120 and loads as 120.
constexpr SavedField heldBack(double G::*held, SavedField f) {
    f.heldBack = held;
    return f;
}
constexpr SavedField mapped(const char* mapKey, SavedField f) {
    f.mapKey = mapKey;
    return f;
}
constexpr SavedField within(SavedRange range, SavedField f) {
    f.range = range;
    return f;
}
constexpr SavedRange kAmount = SavedRange::Amount, kDate = SavedRange::Date;

using A = AnimalRow;
using S = SaunaAnimalRow;

// The order of the rows is the layout of the record. Writing, reading and the range check all walk
// this table and take the next real or text for each row, so moving, adding or removing one shifts
// the meaning of every later field in existing saves. The key strings are looked up in key files
// exactly as spelled here, odd spellings included, and must stay so.
constexpr std::array kRecordFields = {
    // 2-6: reals
    within(kDate, real(&G::masterStartSecond, "masterState", -1)),
    within(kDate, real(&G::albaStartTime, "albaTimeState", -1)),
    within(kDate, real(&G::autoMoneyStartTime, "autoMoneyStartTime", 0)),
    within(kDate, real(&G::fireStartTime, "fireStartTime", 0)),
    within(kDate, real(&G::fireAlbaStartTime, "fireAlbaStartTime", 0)),
    // 7-9
    within(kAmount, number(&G::money, "money", 0)),
    within(kAmount, heldBack(&G::goldAwaitingResult, number(&G::goldMoney, "goldmoney", 0))),
    within(kAmount, number(&G::reputation, "reputation", 0)),
    // 10-14: the bath animals, rest-room facilities and bath items
    list(&G::savelistAnimalLock, column<&G::animalState, &A::unlocked, &G::savelistAnimalLock>(),
         "animalLock"),
    within(
        kAmount,
        list(&G::savelistAnimalLevel,
             column<&G::animalState, &A::level, &G::savelistAnimalLevel, &G::savelistAnimalLock>(),
             "animalLevel")),
    within(kAmount, list(&G::savelistAnimalVisitNum,
                         column<&G::animalState, &A::visitCount, &G::savelistAnimalVisitNum,
                                &G::savelistAnimalLock>(),
                         "animalVisitNum")),
    list(&G::savelistRestRoomLock,
         column<&G::restRoomState, &FacilityRow::owned, &G::savelistRestRoomLock>(),
         "restRoomLock"),
    within(kAmount, list(&G::savelistItemNum,
                         column<&G::itemState, &ItemRow::count, &G::savelistItemNum>(), "itemNum")),
    // 15-21
    number(&G::isItemAlba, "isItemAlba", 0),
    number(&G::firstGame, "firstGame", 1),
    number(&G::selectedBath, "selectedBath", 26),
    within(SavedRange::Level, number(&G::achievementLevel, "archivementLevel", 1)),
    number(&G::isAllTrophy, "AllTrophy", 0),
    number(&G::BGM, "BGM", 1),
    number(&G::SFX, "SFX", 1),
    // 22-29: the sauna animals, facilities and items, backgrounds, baking slots
    list(&G::savelistSaunaAnimalLock,
         column<&G::animalSaunaState, &S::unlocked, &G::savelistSaunaAnimalLock>(),
         "animalSaunaLock"),
    within(kAmount, list(&G::savelistSaunaAnimalLevel,
                         column<&G::animalSaunaState, &S::level, &G::savelistSaunaAnimalLevel,
                                &G::savelistSaunaAnimalLock>(),
                         "animalSaunaLevel")),
    within(kAmount, list(&G::savelistSaunaAnimalVisitNum,
                         column<&G::animalSaunaState, &S::visitCount,
                                &G::savelistSaunaAnimalVisitNum, &G::savelistSaunaAnimalLock>(),
                         "animalSaunaVisitNum")),
    list(&G::savelistSaunaRoomLock,
         column<&G::saunaRoomState, &GoldFacilityRow::owned, &G::savelistSaunaRoomLock>(),
         "saunaRoomLock"),
    within(kAmount, list(&G::savelistSaunaItemNum,
                         column<&G::itemSaunaState, &ItemRow::count, &G::savelistSaunaItemNum>(),
                         "itemSaunaNum")),
    list(&G::savelistBgRoomLock,
         column<&G::bgRoomState, &GoldFacilityRow::owned, &G::savelistBgRoomLock>(), "bgRoomLock"),
    within(SavedRange::Slot,
           list(&G::savelistBakeIndex,
                column<&G::bakeState, &BakeRow::bakeItem, &G::savelistBakeIndex>(), "bakeIndex")),
    within(kDate, list(&G::savelistBakeTime,
                       column<&G::bakeState, &BakeRow::bakeStart, &G::savelistBakeTime,
                              &G::savelistBakeIndex>(),
                       "bakeTime")),
    // 30-35
    within(kAmount, number(&G::fireKeep, "fireKeep", 0)),
    number(&G::saunaUnlock, "saunaUnlock", 0),
    number(&G::shopRoomLocation, "shopRoomLocation", 0),
    number(&G::facilRoomLocation, "facilRoomLocation", 0),
    number(&G::dogamRoomLocation, "dogamRoomLocation", 0),
    number(&G::selectedFireWork, "selectedFireWork", 0),
};

// These rows are found by key, so their order does not matter to a save, and a new one can be
// added without changing the record's layout. A renamed key would no longer find the value in
// existing saves.
constexpr std::array kMapFields = {
    mapped("selectedBgRoom", number(&G::selectedBgRoom, "selectedBgRoom", 0)),
    mapped("selectedMasterCatCloth", number(&G::selectedMasterCatCloth)),
    mapped("restRoom2State",
           list(&G::savelistRestRoom2Lock,
                column<&G::restRoom2State, &FacilityRow::owned, &G::savelistRestRoom2Lock>())),
    mapped("restRoom2Unlock", number(&G::restRoom2Unlock)),
    mapped("restRoom3State",
           list(&G::savelistRestRoom3Lock,
                column<&G::restRoom3State, &FacilityRow::owned, &G::savelistRestRoom3Lock>())),
    mapped("restRoom3Unlock", number(&G::restRoom3Unlock)),
    mapped("tubeAnimalState",
           list(&G::savelistTubeLock,
                column<&G::tubeAnimalState, &TubeAnimalRow::owned, &G::savelistTubeLock>())),
    mapped("fixMasterTime", within(kDate, number(&G::fixMasterTime))),
    mapped("coupon", within(kAmount, number(&G::coupon))),
    mapped("firstBanner", number(&G::firstBanner)),
    mapped("squidSelect", number(&G::squidSelect)),
    mapped("restDoorSelectIdx", number(&G::restDoorSelectIdx)),
};

// The record's layout counts (field 1 and the map are written by the caller).
constexpr int countOf(SavedForm form) {
    // Each comparison adds 1 or 0, so the count is known at compile time and a table that does not
    // fit the record does not compile.
    int n = 0;
    for (const SavedField& f : kRecordFields) n += f.form == form;
    return n;
}
// Five real rows and the stamp make the six reals.
static_assert(countOf(SavedForm::Real) == kSaveRecordReals - 1,
              "the stamp and the saved reals make the record's reals");
// The numbers and lists come to 29 texts, and the save map is the thirtieth.
static_assert(countOf(SavedForm::Number) + countOf(SavedForm::List) == kSaveRecordTexts - 1,
              "the saved texts and the save map make the record's texts");

}  // namespace

std::span<const SavedField> savedRecordFields() {
    return kRecordFields;
}
std::span<const SavedField> savedMapFields() {
    return kMapFields;
}

namespace {

// Whether two lists hold the same values bit for bit (so -0 differs from 0,
// as their texts do).
bool sameBits(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Two numbers are compared by their bytes, so a NaN equals the same NaN. With != it would
        // differ from itself, and its list would be written anew at every save. Entries of any
        // other kind use the ordinary comparison.
        const double* x = std::get_if<double>(&a[i]);
        const double* y = std::get_if<double>(&b[i]);
        if (x && y) {
            if (std::memcmp(x, y, sizeof *x) != 0) return false;
        } else if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The list text of a save map row's list. Every save gathers the map, and
// these lists seldom change between saves: the text of the last one is kept
// and used again while the list is the same (per thread, so gathering stays
// safe wherever the game runs).
std::string mapListText(std::size_t row, const List& list) {
    struct Kept {
        List list;
        std::string text;
        // Tells a slot never filled from one that holds an empty list. Without it a first call
        // with an empty list would match the fresh slot and return a text that listWrite never
        // made.
        bool made = false;
    };
    // One slot for each row of kMapFields, so `row` must be the index in that table; two rows
    // sharing a slot would replace each other's text at every save.
    thread_local std::array<Kept, kMapFields.size()> kept;
    Kept& k = kept[row];
    if (!k.made || !sameBits(k.list, list)) {
        k.list = list;
        k.text = listWrite(list);
        k.made = true;
    }
    return k.text;
}

}  // namespace

double savedFormat(const SaveRecordFields& rec) {
    // Too few texts, an unreadable map, a missing key and a value that is no number all give 0, so
    // a caller needs no separate error case.
    if (rec.texts.size() < kSaveRecordTexts) return 0;
    auto m = mapRead(rec.texts[kSaveRecordTexts - 1]);
    if (!m) return 0;
    auto it = m->find(kSaveFormatKey);
    if (it == m->end()) return 0;
    auto v = valueNumber(it->second);
    // NaN also becomes 0, since every ordering comparison with it would be false and a check for a
    // newer format would let it through.
    return v && !std::isnan(*v) ? *v : 0;
}

// Must run before writeSavedFields, which writes the save lists and the map and never looks at the
// tables. Without it a save would carry the lists as they last were. The columns come first
// because the map's texts are made from the lists they fill.
void gatherSavedFields(G& g) {
    for (std::span<const SavedField> table : {savedRecordFields(), savedMapFields()})
        for (const SavedField& f : table)
            if (f.form == SavedForm::List) f.column.gather(g);
    // The map is built afresh, so it holds the keys of kMapFields and the format number and
    // nothing left over from a loaded save.
    g.saveMap.clear();
    for (std::size_t row = 0; row < kMapFields.size(); ++row) {
        const SavedField& f = kMapFields[row];
        if (f.form == SavedForm::List)
            g.saveMap[f.mapKey] = mapListText(row, g.*f.list);
        else
            g.saveMap[f.mapKey] = g.*f.number;
    }
    g.saveMap[kSaveFormatKey] = double(kSaveFormat);
}

void writeSavedFields(const G& g, SaveRecordWriter& w) {
    // The caller writes the stamp before this and finishes the record after it. The real rows
    // stand first in the table, which puts the record's reals before its texts.
    for (const SavedField& f : kRecordFields) {
        switch (f.form) {
            case SavedForm::Real:
                w.real(g.*f.number);
                break;
            case SavedForm::Number:
                // The sum goes only into the text; the two fields in the game state stay apart.
                w.text(numberText(g.*f.number + (f.heldBack ? g.*f.heldBack : 0)));
                break;
            case SavedForm::List:
                w.text(listWrite(g.*f.list));
                break;
        }
    }
    // The map has to be the last text before the digest: savedFormat and the readers look for it
    // there.
    w.text(mapWrite(g.saveMap));
}

// Expects fields from a complete record, because the reals and texts are indexed without a check.
// Whatever cannot be read keeps the value `g` had, so `g` should hold its starting values
// beforehand.
void readSavedFields(G& g, const SaveRecordFields& rec) {
    std::size_t real = 1, text = 0;  // real 0 is the stamp
    for (const SavedField& f : kRecordFields) {
        switch (f.form) {
            case SavedForm::Real:
                setReal(g.*f.number, rec.reals[real++]);
                break;
            case SavedForm::Number:
                setNumber(g.*f.number, rec.texts[text++]);
                break;
            case SavedForm::List:
                // Only the list is set here; its column waits for the pass below.
                g.*f.list = readListText(rec.texts[text++]);
                break;
        }
    }
    // Columns are applied once every list is in, so one that takes its count from another list
    // finds it filled whatever the order of the rows.
    for (const SavedField& f : kRecordFields)
        if (f.form == SavedForm::List) f.column.apply(g);

    // The save map: every key optional; a missing or unreadable one leaves its
    // field or column as it was.
    g.saveMap.clear();
    // `text` has passed the 29 texts of the table and now points at the map. If that cannot be
    // read, the map stays empty and the loop below finds no key.
    if (auto m = mapRead(rec.texts[text])) g.saveMap = std::move(*m);
    for (const SavedField& f : kMapFields) {
        auto it = g.saveMap.find(f.mapKey);
        if (it == g.saveMap.end()) continue;
        if (f.form == SavedForm::List) {
            const std::string* t = std::get_if<std::string>(&it->second);
            // A value that is not a text gives an empty list, and applying that sets no row.
            g.*f.list = t ? readListText(*t) : List{};
            // Applied at once, which is enough here because no map column takes its count from
            // another list.
            f.column.apply(g);
        } else {
            setNumber(g.*f.number, it->second);
        }
    }
}

namespace {

// A NaN fails every comparison, so each range but Any refuses it.
bool inRange(SavedRange range, double v) {
    switch (range) {
        case SavedRange::Any:
            return true;
        case SavedRange::Amount:
            return v >= 0;
        case SavedRange::Level:
            // Levels are whole: 2 passes if there are that many levels, 2.5 does not.
            return v >= 1 && v <= kAchievementLevels && v == std::floor(v);
        case SavedRange::Date:
            return v >= kFirstDate && v <= kLastDate;
        case SavedRange::Slot:
            // -1 is the one negative value allowed, so -0.5 is refused.
            return v == -1 || v >= 0;
    }
    return true;
}

// The field's name for a message: its key in the save map or the key file.
const char* fieldName(const SavedField& f) {
    // The save map's key comes first, then the key file's; the plain words serve a row that has
    // neither.
    return f.mapKey ? f.mapKey : f.keyFileKey ? f.keyFileKey : "a saved value";
}

// Whether every number of a value (a number, or a list text's entries) is in range.
bool valueInRange(const SavedField& f, const Value& v) {
    if (f.form != SavedForm::List) {
        auto n = valueNumber(v);
        // What is no number passes, because reading it would leave the field unchanged. Only a
        // value that would really be loaded can be out of range.
        return !n || inRange(f.range, *n);
    }
    const std::string* text = std::get_if<std::string>(&v);
    auto list = text ? listRead(*text) : std::nullopt;
    // An unreadable list passes for the same reason: it loads as an empty one and sets no row.
    if (!list) return true;
    for (const Value& e : *list)
        if (auto n = valueNumber(e); n && !inRange(f.range, *n)) return false;
    return true;
}

}  // namespace

// Returns the name of the first field out of range, or an empty text when there is none. It takes
// a complete record and changes nothing, so it can be asked before any field is loaded.
std::string savedValueOutOfRange(const SaveRecordFields& rec) {
    // Counts as readSavedFields does, with real 0 left out as the stamp; the two walks must stay
    // in step or a value would be tested against another field's range.
    std::size_t real = 1, text = 0;
    for (const SavedField& f : kRecordFields) {
        const Value v =
            f.form == SavedForm::Real ? Value(rec.reals[real++]) : Value(rec.texts[text++]);
        if (!valueInRange(f, v)) return fieldName(f);
    }
    auto map = mapRead(rec.texts[text]);
    // Loading treats an unreadable map as one without keys, so it holds nothing to refuse.
    if (!map) return "";
    for (const SavedField& f : kMapFields) {
        auto it = map->find(f.mapKey);
        if (it != map->end() && !valueInRange(f, it->second)) return fieldName(f);
    }
    return "";
}

// Unlike readSavedFields, which leaves a missing map key's field alone, this sets a missing number
// to the default in its row: without its key `firstGame` becomes 1 and `selectedBath` 26.
void readKeyFileFields(G& g, const KeyFile& file) {
    constexpr const char* kSection = "gameState";
    for (std::span<const SavedField> table : {savedRecordFields(), savedMapFields()}) {
        for (const SavedField& f : table) {
            // Most rows of the map have no key here, so their fields stay as they were.
            if (!f.keyFileKey) continue;
            if (f.form == SavedForm::List) {
                g.*f.list = readListText(file.readText(kSection, f.keyFileKey, ""));
            } else if (!file.has(kSection, f.keyFileKey)) {
                g.*f.number = f.keyFileDefault;
            } else {
                // Present but not a finite number: the field stays as it was.
                setNumber(g.*f.number, file.readText(kSection, f.keyFileKey, ""));
            }
        }
    }
    // Again only after all lists are read, because of the columns that follow another list. The
    // map table needs no such pass: its one row with a key file key is a number. A list row given
    // such a key would have to be applied here too.
    for (const SavedField& f : kRecordFields)
        if (f.form == SavedForm::List) f.column.apply(g);
}

}  // namespace purlo
