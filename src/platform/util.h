// Small services without a backend: MD5, date-time, random numbers, locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace purlo {

// MD5 of a byte range as 32 lowercase hex digits.
std::string md5Hex(const void* data, std::size_t size);

// Date-time: a real number of days since 1970-01-01T00:00:00 UTC.
using DateTime = double;
constexpr double kSecondsPerDay = 86400.0;
// Whole seconds from `from` to `to` (negative when `to` is earlier).
long long secondSpan(DateTime from, DateTime to);
DateTime dateTimeFromUnixSeconds(double seconds);
// Parses "YYYY-MM-DDTHH:MM:SS" (UTC). Returns false on a malformed text.
// The dates the game knows: 0001-01-01T00:00:00 up to 9999-12-31T23:59:59.
constexpr DateTime kFirstDate = -719162;
constexpr DateTime kLastDate = 2932897 - 1.0 / 86400;
// Clocks run from 1970 (date-time 0) on: a run's start and its jumps stay in
// [kClockStart, kLastDate].
constexpr DateTime kClockStart = 0;

// YYYY-MM-DDTHH:MM:SS (UTC) of a real calendar date in the years 1-9999;
// false for anything else (2026-02-30, 24:00:00, a leap second, extra text).
bool parseDateTime(const std::string& text, DateTime& out);
int daysInMonth(int year, int month);
std::string formatDateTime(DateTime t);

class Rng {
  public:
    explicit Rng(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // A random integer 0..n, n included (0 when n <= 0).
    int irandom(int n);
    // A random integer a..b, both included.
    int irandomRange(int a, int b);
    // A random real in [a, b).
    double random(double a, double b);
    template <typename T>
    const T& choose(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(irandom(static_cast<int>(items.size()) - 1))];
    }
    // Puts `items` in a uniformly random order (Fisher-Yates from the back, one
    // irandom(i) a step), so a seeded run shuffles the same way every time.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1],
                      items[static_cast<std::size_t>(irandom(static_cast<int>(i) - 1))]);
    }

  private:
    std::mt19937_64 engine_;
};

struct LocaleInfo {
    std::string language;  // two letters, lower case ("ko")
    std::string region;    // two letters, upper case ("KR"), may be empty
};
// Parses "ko-KR", "ko_KR.UTF-8", "en" and the like.
LocaleInfo parseLocale(const std::string& text);
// The system locale from LC_ALL, LC_MESSAGES, LANG (in that order).
LocaleInfo systemLocale();

}  // namespace purlo
