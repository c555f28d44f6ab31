// Values held by the game's containers: a number or a text, and the text form
// of lists and maps used inside save records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace purlo {

using Value = std::variant<double, std::string>;
using List = std::vector<Value>;
using Map = std::map<std::string, Value>;

// A number read from a value: the number itself, or a text parsed as a finite
// decimal number. Anything else (NaN, infinities, non-numeric text) is absent.
std::optional<double> valueNumber(const Value& v);
std::string valueText(const Value& v);

// Decimal text of a number that reads back to exactly the same double;
// whole numbers are written without a fraction ("42").
std::string numberText(double v);
// Parses a whole decimal text as a finite number; nullopt otherwise.
std::optional<double> parseNumber(const std::string& text);

// What parseNumber and numberText use where the standard library cannot read
// or write doubles (the browser build): the same texts as std::from_chars and
// std::to_chars's shortest form (fixed notation, whole numbers with all their
// digits, unless scientific is shorter). Here for the test that holds them to
// the library's.
bool portableReadDouble(const char* first, const char* last, double& v);
std::string portableShortestText(double v);

// Text serialisation of containers. The result never contains a zero byte and
// reads back exactly. The empty text reads as an empty list / map.
std::string listWrite(const List& list);
std::optional<List> listRead(const std::string& text);
std::string mapWrite(const Map& map);
std::optional<Map> mapRead(const std::string& text);

}  // namespace purlo
