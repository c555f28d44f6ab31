// The saved fields, listed once. Each row says where a value lives in the game
// state and where it is stored: its place in the save record, its key in the
// save map, its key and default in the older key file. The record writer, the
// record reader and the key-file reader all walk these rows, so a field is
// added or moved in one place and every reader and writer follows.
//
// Rows of the record run in record order from field 2 (field 1 is the stamp,
// field 36 the save map, field 37 the digest; save.cpp writes those).
#pragma once

#include <cstddef>
#include <span>

#include "platform/services.h"
#include "save/save_record.h"
#include "state/game_state.h"

namespace purlo {

// How a value is stored.
enum class SavedForm {
    Real,    // an 8-byte real (record fields 2-6)
    Number,  // the decimal text of a number
    List,    // the list text of a table column, kept in its save list
};

// A table column kept in a save list: gathered into the list row by row before
// writing, put back into the table after reading.
struct SavedColumn {
    void (*gather)(GameState&) = nullptr;
    void (*apply)(GameState&) = nullptr;
};

// The values a field can hold in any game this code plays. A saved value
// outside them cannot have been written by the game: the record is damaged.
enum class SavedRange {
    Any,
    Amount,  // 0 or more (acorns, reputation, counts, levels, seconds)
    Level,   // a whole achievement level, 1 to 40
    Date,    // a date a record may carry (-1 and 0 included: "not set")
    Slot,    // -1 (empty) or 0 or more
};

struct SavedField {
    SavedForm form;
    double GameState::*number = nullptr;  // Real and Number
    List GameState::*list = nullptr;      // List: the save list
    SavedColumn column;                   // List: its table column
    const char* keyFileKey = nullptr;     // key in the key file's "gameState"; null: not there
    double keyFileDefault = 0;
    const char* mapKey = nullptr;        // set on the rows of the save map
    SavedRange range = SavedRange::Any;  // of the value, or of every list entry
    // Number: an unsaved amount written back with the field (a payment whose
    // result is not saved yet); null: none.
    double GameState::*heldBack = nullptr;
};

// The record's format, written into the save map under kSaveFormatKey by
// every save. A build reads records of its own format and older ones (a
// record without the key predates the mark and reads as format 0); a record
// of a later format was written by a newer build, whose fields this one would
// drop, so the loader refuses it instead of loading it and writing over it.
// Raise it whenever a saved field is added, removed or changes its meaning.
constexpr int kSaveFormat = 1;
constexpr const char* kSaveFormatKey = "saveFormat";
// The format a complete record names; 0 when its map names none (or names
// something that is not a number).
double savedFormat(const SaveRecordFields& rec);

// Record fields 2-35 in order, and the keys of the save map (field 36).
std::span<const SavedField> savedRecordFields();
std::span<const SavedField> savedMapFields();

// Fills every save list from its table column, then `saveMap` from the state.
void gatherSavedFields(GameState& g);
// Writes record fields 2-36 (the state and save lists as they stand).
void writeSavedFields(const GameState& g, SaveRecordWriter& w);
// Stores the fields of a complete record. Values that are not numbers, and
// lists or a map that cannot be read, leave what they would set as it was.
void readSavedFields(GameState& g, const SaveRecordFields& rec);
// The name of the first value of a complete record outside its field's range,
// or empty when every value is in range. Texts that are not numbers are not
// values (they read as absent and change nothing).
std::string savedValueOutOfRange(const SaveRecordFields& rec);
// Stores the fields the older key file holds; a missing key gives its default.
void readKeyFileFields(GameState& g, const KeyFile& file);

}  // namespace purlo
