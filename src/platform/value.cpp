/*
 * Converts values, each a number or a text, to and from plain text, and lists and maps of them to
 * and from JSON. Both containers go through toJson and dumpJson on the way out and through
 * fromJson on the way in, so they follow the same rules. Readers return nullopt for text they
 * cannot take whole, never a partial result.
 */
#include "platform/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace purlo {

using nlohmann::json;

std::optional<double> parseNumber(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return std::nullopt;
    const char* first = text.data() + b;
    // from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, text.data() + e, v);
    // The number must reach the end of the trimmed text: " 12 " is 12, but "12px" and "1 2" are
    // refused. from_chars also accepts "inf" and "nan", hence the finite test.
    if (ec != std::errc() || ptr != text.data() + e || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> valueNumber(const Value& v) {
    if (const double* d = std::get_if<double>(&v)) {
        if (!std::isfinite(*d)) return std::nullopt;
        return *d;
    }
    return parseNumber(std::get<std::string>(v));
}

std::string numberText(double v) {
    if (!std::isfinite(v)) return "0";
    // Whole numbers print without a point or exponent: 3.0 gives "3", and 100000 does not turn
    // into "1e+05". Below 1e15 a double holds each whole number exactly.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest exact form
    (void)ec;
    // to_chars writes no closing zero byte, so ptr marks the end.
    return std::string(buf, ptr);
}

std::string valueText(const Value& v) {
    if (const double* d = std::get_if<double>(&v)) return numberText(*d);
    return std::get<std::string>(v);
}

namespace {

// Containers are written as JSON: numbers as JSON numbers (non-finite ones as
// 0, which JSON cannot carry), texts as JSON strings with \u escapes, so a
// zero byte never appears in the output.
json toJson(const Value& v) {
    if (const double* d = std::get_if<double>(&v)) return std::isfinite(*d) ? json(*d) : json(0.0);
    return json(std::get<std::string>(v));
}

// Booleans become 1 or 0. Null and nested containers have no Value form, and one of them makes the
// whole list or map unreadable.
std::optional<Value> fromJson(const json& j) {
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_boolean()) return Value(j.get<bool>() ? 1.0 : 0.0);
    return std::nullopt;
}

std::string dumpJson(const json& j) {
    // One line, ASCII only. Invalid UTF-8 is replaced with U+FFFD instead of throwing, so such
    // bytes do not come back unchanged.
    return j.dump(-1, ' ', true, json::error_handler_t::replace);
}

}  // namespace

std::string listWrite(const List& list) {
    json arr = json::array();
    for (const Value& v : list) arr.push_back(toJson(v));
    return dumpJson(arr);
}

std::optional<List> listRead(const std::string& text) {
    // Empty text is not valid JSON, so it is taken as an empty list before the parser sees it.
    if (text.empty()) return List{};
    // With exceptions turned off, a syntax error gives a discarded value, tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    List out;
    out.reserve(j.size());
    for (const json& e : j) {
        auto v = fromJson(e);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::string mapWrite(const Map& map) {
    json obj = json::object();
    for (const auto& [k, v] : map) obj[k] = toJson(v);
    return dumpJson(obj);
}

std::optional<Map> mapRead(const std::string& text) {
    if (text.empty()) return Map{};
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Map out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto v = fromJson(it.value());
        if (!v) return std::nullopt;
        out[it.key()] = *v;
    }
    return out;
}

}  // namespace purlo
