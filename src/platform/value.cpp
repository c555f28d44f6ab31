/*
 * Turns numbers, lists and maps into text and back. Reading goes through parseNumber, which trims
 * and vets the text before readDouble converts it; writing goes through numberText, which prints
 * moderate whole numbers itself and leaves the rest to shortestText. Both helpers pick the
 * standard library or the portable routines at compile time. Lists and maps pass through JSON, one
 * value at a time, and one unusable element makes the whole read fail. No state is kept between
 * calls.
 */
#include "platform/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace purlo {

using nlohmann::json;

// The plain decimal form std::from_chars reads ([-] digits [. digits] [e [+-]
// digits], a digit before or after the point), checked here and read by
// strtod, which the "C" locale reads alike.
bool portableReadDouble(const char* first, const char* last, double& v) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    const char* digits = p;
    while (p < last && *p >= '0' && *p <= '9') ++p;
    bool any = p > digits;
    if (p < last && *p == '.') {
        const char* frac = ++p;
        while (p < last && *p >= '0' && *p <= '9') ++p;
        // Digits on either side are enough: "5." and ".5" pass, while a lone "." leaves any false.
        any = any || p > frac;
    }
    if (!any) return false;
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < last && (*p == '+' || *p == '-')) ++p;
        const char* exp = p;
        while (p < last && *p >= '0' && *p <= '9') ++p;
        if (p == exp) return false;
    }
    if (p != last) return false;
    // strtod needs a terminated string, and the range may end in the middle of a longer text.
    const std::string text(first, last);
    char* end = nullptr;
    // An overflowing text such as 1e999 yields infinity here and still counts as read; parseNumber
    // turns it away.
    v = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Expects a finite v, as numberText ensures, since the steps below take apart a mantissa and an
// exponent.
std::string portableShortestText(double v) {
    char buf[64];
    int precision = 1;
    // Tries 1 to 16 significant digits until one reads back equal. 17 digits identify any double,
    // so that last precision needs no test.
    for (; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
    const std::string e = buf;
    const bool negative = e[0] == '-';
    const std::size_t mark = e.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < mark; ++i)
        if (e[i] != '.') digits += e[i];
    // The power of ten of the first digit: 12.5 prints as 1.25e+01, giving digits "125" and
    // exponent 1.
    const int exponent = std::atoi(e.c_str() + mark + 1);
    std::string sci = digits.substr(0, 1);
    if (digits.size() > 1) sci += "." + digits.substr(1);
    const int absExp = exponent < 0 ? -exponent : exponent;
    sci +=
        std::string(exponent < 0 ? "e-" : "e+") + (absExp < 10 ? "0" : "") + std::to_string(absExp);
    std::string fixed;
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) {
        // For 0.0015 the digits are "15" and the exponent is -3, so two zeros go in between.
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= n) {
        // A whole number: its exact digits, as the library writes them.
        std::snprintf(buf, sizeof buf, "%.0f", negative ? -v : v);
        // A number too long for buf is cut short here, but it still exceeds the scientific form,
        // which then wins below.
        fixed = buf;
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    // A tie goes to fixed: 10000 stays as it is against 1e+04, but 100000 becomes 1e+05.
    return (negative ? "-" : "") + (fixed.size() <= sci.size() ? fixed : sci);
}

namespace {

// std::from_chars and std::to_chars for doubles where the standard library
// has them, else the portable forms above.
bool readDouble(const char* first, const char* last, double& v) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    auto [ptr, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && ptr == last;
#else
    return portableReadDouble(first, last, v);
#endif
}

std::string shortestText(double v) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    // The end pointer bounds the text, because to_chars writes no terminator.
    return std::string(buf, ptr);
#else
    return portableShortestText(v);
#endif
}

}  // namespace

std::optional<double> parseNumber(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return std::nullopt;
    const char* first = text.data() + b;
    // from_chars accepts no leading plus sign, so it is skipped here.
    if (*first == '+') ++first;
    double v = 0;
    // from_chars also reads "inf" and "nan", hence the finite check.
    if (!readDouble(first, text.data() + e, v) || !std::isfinite(v)) return std::nullopt;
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
    // Without this branch 100000 would come out as 1e+05.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    return shortestText(v);  // shortest exact form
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

std::optional<Value> fromJson(const json& j) {
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_boolean()) return Value(j.get<bool>() ? 1.0 : 0.0);
    // Null, arrays and objects have no Value form.
    return std::nullopt;
}

std::string dumpJson(const json& j) {
    // Output is compact and ASCII only; invalid UTF-8 is replaced instead of throwing.
    return j.dump(-1, ' ', true, json::error_handler_t::replace);
}

}  // namespace

std::string listWrite(const List& list) {
    json arr = json::array();
    for (const Value& v : list) arr.push_back(toJson(v));
    return dumpJson(arr);
}

std::optional<List> listRead(const std::string& text) {
    if (text.empty()) return List{};
    // With exceptions off, malformed text gives a discarded value, tested next.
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
    // Iterators are used because a plain range loop would give the values without their keys.
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto v = fromJson(it.value());
        if (!v) return std::nullopt;
        out[it.key()] = *v;
    }
    return out;
}

}  // namespace purlo
