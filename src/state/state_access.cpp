/*
 * Gives text commands and JSON dumps access to the game state by name. Two static lists drive it:
 * fields() pairs names with member pointers of GameState, and tables() pairs catalogue names with
 * a dump and a set function. dumpGameState walks both lists, while setGameState looks a name up in
 * them and passes the text to a reader chosen by the member's type. Readers check the whole input
 * before they store it, so a refused command leaves the state as it was and explains itself in
 * `error`. Member pointers are applied to gs() at the time of each call.
 */
#include "state/state_access.h"

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "platform/util.h"
#include "platform/value.h"
#include "state/game_state.h"
#include "text/text_table.h"

namespace purlo {

namespace {

using json = nlohmann::json;
using G = GameState;

// --- Fields ------------------------------------------------------------------------

struct NumberField {
    // A pointer to member, not an address, so the list can be built once and still read whatever
    // gs() returns later.
    double G::*member;
    bool date;  // also takes YYYY-MM-DDTHH:MM:SS
};

using FieldRef = std::variant<NumberField, int G::*, std::string G::*, std::vector<double> G::*,
                              std::deque<std::string> G::*, Map G::*, List G::*,
                              std::array<double, 2> G::*, std::vector<int> G::*, TextTable G::*>;

// One named entry of the state. The type held in `ref` alone decides how the value is dumped and
// which input is accepted.
struct Field {
    const char* name;
    FieldRef ref;
};

// The macros turn the member's own identifier into the public name, so renaming a member also
// renames it in dumps and commands.
#define PURLO_NUM(f)      \
    Field {               \
#f, NumberField { \
            &G::f, false  \
        }                 \
    }
#define PURLO_DATE(f)     \
    Field {               \
#f, NumberField { \
            &G::f, true   \
        }                 \
    }
#define PURLO_FIELD(f) \
    Field {            \
#f, &G::f      \
    }

// An entry here is enough to make a member appear in the dump, in `set` and in
// gameStateFieldNames(), provided its type is one that FieldRef holds. Times use PURLO_DATE so
// that they also take a written date-time.
const std::vector<Field>& fields() {
    static const std::vector<Field> all = {
        PURLO_NUM(money),
        PURLO_NUM(goldMoney),
        PURLO_NUM(goldAwaitingResult),
        PURLO_NUM(reputation),
        PURLO_NUM(achievementLevel),
        PURLO_NUM(coupon),
        PURLO_NUM(firstGame),
        PURLO_NUM(isAllTrophy),
        PURLO_NUM(firstBanner),
        PURLO_NUM(saunaUnlock),
        PURLO_NUM(restRoom2Unlock),
        PURLO_NUM(restRoom3Unlock),
        PURLO_DATE(masterStartSecond),
        PURLO_DATE(fixMasterTime),
        PURLO_DATE(albaStartTime),
        PURLO_DATE(autoMoneyStartTime),
        PURLO_DATE(autoMoneyClockMark),
        PURLO_DATE(fireStartTime),
        PURLO_NUM(fireKeep),
        PURLO_NUM(fireTime),
        PURLO_DATE(fireAlbaStartTime),
        PURLO_NUM(isItemAlba),
        PURLO_NUM(selectedBath),
        PURLO_NUM(selectedFireWork),
        PURLO_NUM(selectedBgRoom),
        PURLO_NUM(selectedMasterCatCloth),
        PURLO_NUM(restDoorSelectIdx),
        PURLO_NUM(squidSelect),
        PURLO_FIELD(currentRoom),
        PURLO_NUM(shopRoomLocation),
        PURLO_NUM(facilRoomLocation),
        PURLO_NUM(dogamRoomLocation),
        PURLO_NUM(BGM),
        PURLO_NUM(SFX),
        PURLO_FIELD(foundNewAnimalStack),
        PURLO_NUM(isItemBlockChanged),
        PURLO_NUM(isSaunaItemBlockChanged),
        PURLO_FIELD(saveQ),
        PURLO_FIELD(saveBackupQ),
        PURLO_FIELD(saveMap),
        PURLO_FIELD(savelistAnimalLock),
        PURLO_FIELD(savelistAnimalLevel),
        PURLO_FIELD(savelistAnimalVisitNum),
        PURLO_FIELD(savelistRestRoomLock),
        PURLO_FIELD(savelistRestRoom2Lock),
        PURLO_FIELD(savelistRestRoom3Lock),
        PURLO_FIELD(savelistTubeLock),
        PURLO_FIELD(savelistItemNum),
        PURLO_FIELD(savelistSaunaAnimalLock),
        PURLO_FIELD(savelistSaunaAnimalLevel),
        PURLO_FIELD(savelistSaunaAnimalVisitNum),
        PURLO_FIELD(savelistSaunaRoomLock),
        PURLO_FIELD(savelistSaunaItemNum),
        PURLO_FIELD(savelistBgRoomLock),
        PURLO_FIELD(savelistBakeIndex),
        PURLO_FIELD(savelistBakeTime),
        PURLO_NUM(isAdLoad),
        PURLO_FIELD(rewarded_id),
        PURLO_FIELD(pub_id),
        PURLO_NUM(isMainMenu),
        PURLO_NUM(isSetting),
        PURLO_NUM(adsTubeAnimalsIdx),
        PURLO_FIELD(fallAnimalStat),
        PURLO_FIELD(tubeExistList),
        PURLO_FIELD(langCode),
        PURLO_FIELD(langData),
        PURLO_FIELD(facil_langData),
        PURLO_FIELD(animal_langData),
        PURLO_FIELD(sauna_animal_langData),
        PURLO_FIELD(sauna_facil_langData),
        PURLO_FIELD(background_langData),
        PURLO_FIELD(cloth_langData),
        PURLO_FIELD(repu_langData),
        PURLO_FIELD(facil2_langData),
        PURLO_FIELD(facil3_langData),
        PURLO_FIELD(tube_langData),
        PURLO_FIELD(bathRoomOrder),
        PURLO_FIELD(restRoomOrder),
        PURLO_FIELD(saunaRoomOrder),
        PURLO_FIELD(restRoom2Order),
        PURLO_FIELD(restRoom3Order),
        PURLO_FIELD(tubeAnimalOrder),
        PURLO_FIELD(bgRoomOrder),
        PURLO_FIELD(clothRoomOrder),
    };
    return all;
}

#undef PURLO_NUM
#undef PURLO_DATE
#undef PURLO_FIELD

// Handles a double or a string; std::get would throw for a Value holding anything else.
json valueJson(const Value& v) {
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::get<std::string>(v);
}

// Gives one text per row, looked up with the current langCode, so the dump shows a single language
// and changes when langCode does.
json textTableJson(const TextTable& t) {
    json arr = json::array();
    for (std::size_t i = 0; i < t.size(); ++i)
        arr.push_back(t.text(static_cast<long long>(i), gs().langCode));
    return arr;
}

// std::visit picks the overload for the member type in `ref`. A type added to FieldRef needs an
// overload here, or the code does not compile.
json fieldJson(const FieldRef& ref) {
    const G& g = gs();
    struct Visitor {
        const G& g;
        json operator()(NumberField f) const { return g.*(f.member); }
        json operator()(int G::*m) const { return g.*m; }
        json operator()(std::string G::*m) const { return g.*m; }
        json operator()(std::vector<double> G::*m) const { return g.*m; }
        json operator()(std::deque<std::string> G::*m) const {
            return json(std::vector<std::string>((g.*m).begin(), (g.*m).end()));
        }
        json operator()(Map G::*m) const {
            json obj = json::object();
            for (const auto& [k, v] : g.*m) obj[k] = valueJson(v);
            return obj;
        }
        json operator()(List G::*m) const {
            json arr = json::array();
            for (const Value& v : g.*m) arr.push_back(valueJson(v));
            return arr;
        }
        json operator()(std::array<double, 2> G::*m) const { return g.*m; }
        json operator()(std::vector<int> G::*m) const { return g.*m; }
        json operator()(TextTable G::*m) const { return textTableJson(g.*m); }
    };
    return std::visit(Visitor{g}, ref);
}

// Puts words split by the command line back together with single spaces: {"title", "3", "ko",
// "Hot", "bath"} from 3 gives "Hot bath". A `from` past the end gives an empty text.
std::string joined(const std::vector<std::string>& args, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < args.size(); ++i) {
        if (i > from) out += ' ';
        out += args[i];
    }
    return out;
}

// Tries a plain number first, even for a date field, so such a field accepts either the raw stored
// number or the written form. `out` is changed only on success.
bool readNumber(const std::string& text, bool date, double& out, std::string& error) {
    if (auto v = parseNumber(text)) {
        out = *v;
        return true;
    }
    DateTime t = 0;
    if (date && parseDateTime(text, t)) {
        out = t;
        return true;
    }
    error = "'" + text + "' is not a number" +
            std::string(date ? " or a date-time YYYY-MM-DDTHH:MM:SS" : "");
    return false;
}

// Below 1e15 a double still holds each whole number exactly and fits a 64-bit integer. Callers
// that convert to a narrower type must add their own range check, as setField does.
bool isWhole(double v) {
    return std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15;
}

// Booleans, null, arrays and objects give an empty optional, because a Value made here is either a
// finite number or a text.
std::optional<Value> jsonValue(const json& j) {
    if (j.is_number()) {
        const double d = j.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return Value(d);
    }
    if (j.is_string()) return Value(j.get<std::string>());
    return std::nullopt;
}

bool readJson(const std::string& text, json& out, std::string& error) {
    // The last argument turns exceptions off, so bad input comes back as a discarded value to be
    // tested below instead of a throw.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "'" + text + "' is not valid JSON";
        return false;
    }
    return true;
}

// Reads a JSON array into `out` when `convert` takes every element (it gives
// an empty optional for one it does not); `out` is left alone otherwise.
template <typename Items, typename Convert>
bool readArray(const std::string& text, Items& out, Convert convert, const char* what,
               std::string& error) {
    json j;
    if (!readJson(text, j, error)) return false;
    // Elements are gathered here first, so that `out` keeps its old content if a later one is
    // refused.
    Items items;
    if (j.is_array())
        for (const json& e : j) {
            auto v = convert(e);
            // Stopping early leaves `items` shorter than the array, which the size test below
            // turns into an error: [1, true, 3] read as numbers stops with 1 item against 3. An
            // empty array passes with 0 against 0 and empties `out`.
            if (!v) break;
            items.push_back(*v);
        }
    if (!j.is_array() || items.size() != j.size()) {
        error = std::string("expected a JSON array of ") + what + ", got '" + text + "'";
        return false;
    }
    out = std::move(items);
    return true;
}

// A number written as a text, such as "5" in quotes, is refused: there is no conversion between
// the JSON types.
std::optional<double> jsonNumber(const json& e) {
    if (!e.is_number() || !std::isfinite(e.get<double>())) return std::nullopt;
    return e.get<double>();
}

std::optional<std::string> jsonText(const json& e) {
    if (!e.is_string()) return std::nullopt;
    return e.get<std::string>();
}

bool readNumbers(const std::string& text, std::vector<double>& out, std::string& error) {
    return readArray(text, out, jsonNumber, "numbers", error);
}

// Tries the member types one after another and parses `text` in the form that type needs. Each
// branch stores its result only after all its checks have passed. A type added to FieldRef needs a
// branch here too, or it ends in the text-table message at the bottom.
bool setField(const FieldRef& ref, const std::string& text, std::string& error) {
    G& g = gs();
    if (auto* f = std::get_if<NumberField>(&ref)) {
        double v = 0;
        if (!readNumber(text, f->date, v, error)) return false;
        g.*(f->member) = v;
        return true;
    }
    if (auto* m = std::get_if<int G::*>(&ref)) {
        double v = 0;
        if (!readNumber(text, false, v, error)) return false;
        // The limits are those of a language number and apply to every int member, since the
        // branch goes by type and not by name. An int field with another range would need a test
        // of its own. The 11 in the message is written out and must follow kLangSlots if that
        // changes.
        if (!isWhole(v) || v < 1 || v > kLangSlots - 1) {
            error = "expected a whole number from 1 to 11, got '" + text + "'";
            return false;
        }
        g.*(*m) = static_cast<int>(v);
        return true;
    }
    // Taken as it is, without quotes or JSON, so an empty text is accepted too.
    if (auto* m = std::get_if<std::string G::*>(&ref)) {
        g.*(*m) = text;
        return true;
    }
    if (auto* m = std::get_if<std::vector<double> G::*>(&ref))
        return readNumbers(text, g.*(*m), error);
    if (auto* m = std::get_if<std::array<double, 2> G::*>(&ref)) {
        std::vector<double> v;
        if (!readNumbers(text, v, error)) return false;
        // The count has to be checked before v[0] and v[1] are read; [4] and [4, 5, 6] are both
        // refused.
        if (v.size() != 2) {
            error = "expected a JSON array of two numbers, got '" + text + "'";
            return false;
        }
        g.*(*m) = {v[0], v[1]};
        return true;
    }
    if (auto* m = std::get_if<std::vector<int> G::*>(&ref)) {
        std::vector<double> v;
        if (!readNumbers(text, v, error)) return false;
        std::vector<int> rows;
        for (double d : v) {
            // Rows arrive as doubles, so fractions are refused and the 1e9 limit keeps the cast
            // inside a 32-bit int, whose largest value is 2147483647. Only the form is checked:
            // negatives pass, and no table size is consulted.
            if (!isWhole(d) || std::fabs(d) > 1e9) {
                error = "expected a JSON array of row numbers, got '" + text + "'";
                return false;
            }
            rows.push_back(static_cast<int>(d));
        }
        g.*(*m) = std::move(rows);
        return true;
    }
    if (auto* m = std::get_if<std::deque<std::string> G::*>(&ref))
        return readArray(text, g.*(*m), jsonText, "texts", error);
    if (auto* m = std::get_if<List G::*>(&ref))
        return readArray(text, g.*(*m), jsonValue, "numbers and texts", error);
    if (auto* m = std::get_if<Map G::*>(&ref)) {
        json j;
        if (!readJson(text, j, error)) return false;
        Map map;
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it) {
                auto v = jsonValue(it.value());
                // Works like the early stop in readArray: {"a": 1, "b": null} ends with 1 entry
                // against 2 and is refused below. A repeated key does no harm to the comparison,
                // since the parsed object holds it once as well.
                if (!v) break;
                map[it.key()] = *v;
            }
        if (!j.is_object() || map.size() != j.size()) {
            error = "expected a JSON object of numbers and texts, got '" + text + "'";
            return false;
        }
        g.*(*m) = std::move(map);
        return true;
    }
    // Only a text table is left at this point. setGameState sends those to setTextCell beforehand,
    // so this answers a direct call.
    error = "a text table takes ROW and a language member: set TABLE ROW MEMBER TEXT";
    return false;
}

// Accepts a whole number below `rows`: with 5 rows "4" passes, while "5", "-1" and "2.5" do not.
// `out` can then index the table without another test.
bool readRow(const std::string& text, std::size_t rows, std::size_t& out, std::string& error) {
    auto v = parseNumber(text);
    if (!v || !isWhole(*v) || *v < 0 || *v >= static_cast<double>(rows)) {
        error = "row '" + text + "' is not a row number from 0 to " +
                std::to_string(rows == 0 ? 0 : rows - 1);
        return false;
    }
    out = static_cast<std::size_t>(*v);
    return true;
}

// --- Catalogue tables ----------------------------------------------------------------

template <typename Row>
struct Column {
    const char* name;
    // Either a number or a text column; the type held decides how makeTable parses a value for it.
    std::variant<double Row::*, std::string Row::*> member;
};

// Hides the row type behind two functions, so that tables with different rows fit in one list and
// are handled alike.
struct TableAccess {
    const char* name;
    std::function<json()> dump;
    std::function<bool(const std::string& row, const std::string& column, const std::string& value,
                       std::string& error)>
        set;
};

// Builds the dump and set functions for one table. Both lambdas copy the column list and the
// member pointer, so they outlive this call and work on the current gs(). `name` is kept as a bare
// pointer and must live as long as the result, which the string literals in tables() do.
template <typename Row>
TableAccess makeTable(const char* name, std::vector<Row> G::*table, std::vector<Column<Row>> cols) {
    TableAccess t;
    t.name = name;
    t.dump = [table, cols] {
        json arr = json::array();
        // Each row becomes an object keyed by column name, and its place in the array is the row
        // number that `set` expects.
        for (const Row& r : gs().*table) {
            json obj = json::object();
            for (const Column<Row>& c : cols)
                std::visit([&](auto m) { obj[c.name] = r.*m; }, c.member);
            arr.push_back(std::move(obj));
        }
        return arr;
    };
    t.set = [table, cols, name](const std::string& rowText, const std::string& column,
                                const std::string& value, std::string& error) {
        auto& rows = gs().*table;
        std::size_t row = 0;
        // The row is checked before the column is looked up, so a command with both wrong reports
        // the row.
        if (!readRow(rowText, rows.size(), row, error)) {
            error = std::string(name) + ": " + error;
            return false;
        }
        for (const Column<Row>& c : cols) {
            if (column != c.name) continue;
            // Text columns store the value unparsed. Number columns go through readNumber with
            // dates turned off, so they take no written date-time, unlike the PURLO_DATE fields.
            if (auto* m = std::get_if<std::string Row::*>(&c.member)) {
                rows[row].*(*m) = value;
                return true;
            }
            double v = 0;
            if (!readNumber(value, false, v, error)) {
                error = std::string(name) + " column " + column + ": " + error;
                return false;
            }
            rows[row].*std::get<double Row::*>(c.member) = v;
            return true;
        }
        // Reached when no column matched; the message lists the valid names to choose from.
        std::string names;
        for (const Column<Row>& c : cols) names += std::string(names.empty() ? "" : ", ") + c.name;
        error = std::string(name) + " has no column '" + column + "' (columns: " + names + ")";
        return false;
    };
    return t;
}

#define PURLO_COL(Row, m) \
    Column<Row> {         \
#m, &Row::m       \
    }

// Column lists are shared between tables with the same row type: `facility` serves the three rest
// rooms, `item` both item tables, and `gold` the sauna room, background and cloth tables. A column
// added to one of them therefore shows up in all tables that use it.
const std::vector<TableAccess>& tables() {
    static const std::vector<Column<AnimalRow>> animal = {
        PURLO_COL(AnimalRow, unlocked),      PURLO_COL(AnimalRow, name),
        PURLO_COL(AnimalRow, animalKind),    PURLO_COL(AnimalRow, requiredReputation),
        PURLO_COL(AnimalRow, payMultiplier), PURLO_COL(AnimalRow, visitCount),
        PURLO_COL(AnimalRow, level),         PURLO_COL(AnimalRow, discoverChance)};
    static const std::vector<Column<FacilityRow>> facility = {
        PURLO_COL(FacilityRow, name), PURLO_COL(FacilityRow, price),
        PURLO_COL(FacilityRow, reputationGain), PURLO_COL(FacilityRow, owned)};
    static const std::vector<Column<ItemRow>> item = {
        PURLO_COL(ItemRow, count), PURLO_COL(ItemRow, name), PURLO_COL(ItemRow, itemKind),
        PURLO_COL(ItemRow, price), PURLO_COL(ItemRow, reward)};
    static const std::vector<Column<AchievementRow>> achievement = {
        PURLO_COL(AchievementRow, name)};
    static const std::vector<Column<SaunaAnimalRow>> saunaAnimal = {
        PURLO_COL(SaunaAnimalRow, unlocked),      PURLO_COL(SaunaAnimalRow, name),
        PURLO_COL(SaunaAnimalRow, portrait),      PURLO_COL(SaunaAnimalRow, requiredReputation),
        PURLO_COL(SaunaAnimalRow, payMultiplier), PURLO_COL(SaunaAnimalRow, visitCount),
        PURLO_COL(SaunaAnimalRow, level),         PURLO_COL(SaunaAnimalRow, discoverChance),
        PURLO_COL(SaunaAnimalRow, seat),          PURLO_COL(SaunaAnimalRow, walkingKind),
        PURLO_COL(SaunaAnimalRow, seatedKind)};
    static const std::vector<Column<GoldFacilityRow>> gold = {
        PURLO_COL(GoldFacilityRow, name), PURLO_COL(GoldFacilityRow, reputationGain),
        PURLO_COL(GoldFacilityRow, owned), PURLO_COL(GoldFacilityRow, goldPrice)};
    static const std::vector<Column<BakeRow>> bake = {PURLO_COL(BakeRow, bakeItem),
                                                      PURLO_COL(BakeRow, bakeStart)};
    static const std::vector<Column<SaunaSeatRow>> seat = {
        PURLO_COL(SaunaSeatRow, route),      PURLO_COL(SaunaSeatRow, walkSpeed),
        PURLO_COL(SaunaSeatRow, seatX),      PURLO_COL(SaunaSeatRow, seatY),
        PURLO_COL(SaunaSeatRow, walkFacing), PURLO_COL(SaunaSeatRow, seatFacing)};
    static const std::vector<Column<TubeAnimalRow>> tube = {PURLO_COL(TubeAnimalRow, name),
                                                            PURLO_COL(TubeAnimalRow, portrait),
                                                            PURLO_COL(TubeAnimalRow, owned)};

    // The column lists must be declared above this one, because makeTable copies them while the
    // list is first being built.
    static const std::vector<TableAccess> all = {
        makeTable("animalState", &G::animalState, animal),
        makeTable("restRoomState", &G::restRoomState, facility),
        makeTable("itemState", &G::itemState, item),
        makeTable("achievements", &G::achievements, achievement),
        makeTable("animalSaunaState", &G::animalSaunaState, saunaAnimal),
        makeTable("saunaRoomState", &G::saunaRoomState, gold),
        makeTable("itemSaunaState", &G::itemSaunaState, item),
        makeTable("bakeState", &G::bakeState, bake),
        makeTable("saunaPath", &G::saunaPath, seat),
        makeTable("restRoom2State", &G::restRoom2State, facility),
        makeTable("restRoom3State", &G::restRoom3State, facility),
        makeTable("tubeAnimalState", &G::tubeAnimalState, tube),
        makeTable("bgRoomState", &G::bgRoomState, gold),
        makeTable("clothRoomState", &G::clothRoomState, gold),
    };
    return all;
}

#undef PURLO_COL

// Changes one language's text in one row. The member name is compared with every slot from 0 up,
// so a language can be edited without being the current one; the dump shows the edit only when
// langCode selects it.
bool setTextCell(TextTable& table, const std::string& name, const std::string& rowText,
                 const std::string& member, const std::string& value, std::string& error) {
    std::size_t row = 0;
    if (!readRow(rowText, table.size(), row, error)) {
        error = name + ": " + error;
        return false;
    }
    for (int s = 0; s < kLangSlots; ++s)
        if (member == kLangMembers[s]) {
            table.entries[row][s] = value;
            return true;
        }
    error = name + " has no language member '" + member + "'";
    return false;
}

}  // namespace

// Adds keys to `out` without clearing it. Tables are written after the fields, so a table sharing
// a field's name would replace that field's entry; names must stay distinct across both lists.
void dumpGameState(json& out) {
    for (const Field& f : fields()) out[f.name] = fieldJson(f.ref);
    for (const TableAccess& t : tables()) out[t.name] = t.dump();
}

bool setGameState(const std::vector<std::string>& rawArgs, std::string& error) {
    std::vector<std::string> args = rawArgs;
    // A leading "set" is dropped, so the command works with or without its verb.
    if (!args.empty() && args.front() == "set") args.erase(args.begin());
    // Two words is the least that any form needs. To set a text field to nothing, the caller has
    // to pass an empty argument as the value.
    if (args.size() < 2) {
        error = "set needs FIELD VALUE or TABLE ROW COLUMN VALUE";
        return false;
    }
    const std::string& name = args[0];
    // Tables are searched before fields. For example, {"itemState", "2", "price", "500"} calls
    // that table's set with row "2", column "price" and value "500".
    for (const TableAccess& t : tables()) {
        if (name != t.name) continue;
        if (args.size() < 4) {
            error = "set " + name + " needs ROW COLUMN VALUE";
            return false;
        }
        // Everything from the fourth word on is the value, so a text with spaces needs no quoting.
        return t.set(args[1], args[2], joined(args, 3), error);
    }
    for (const Field& f : fields()) {
        if (name != f.name) continue;
        // Text tables are listed as fields but are addressed by row and language member, so they
        // are caught before setField.
        if (auto* m = std::get_if<TextTable G::*>(&f.ref)) {
            if (args.size() < 4) {
                error = "set " + name + " needs ROW MEMBER TEXT";
                return false;
            }
            return setTextCell(gs().*(*m), name, args[1], args[2], joined(args, 3), error);
        }
        if (!setField(f.ref, joined(args, 1), error)) {
            // The readers do not know which field they serve, so the name is put in front of their
            // message here.
            error = name + ": " + error;
            return false;
        }
        return true;
    }
    error = "unknown game-state field or table '" + name + "'";
    return false;
}

// Names come in the order of fields() and include the text tables, but not the catalogue tables,
// which have their own list below.
std::vector<std::string> gameStateFieldNames() {
    std::vector<std::string> names;
    for (const Field& f : fields()) names.push_back(f.name);
    return names;
}

// These are the names that setGameState expects to be followed by ROW COLUMN VALUE.
std::vector<std::string> catalogueTableNames() {
    std::vector<std::string> names;
    for (const TableAccess& t : tables()) names.push_back(t.name);
    return names;
}

}  // namespace purlo
