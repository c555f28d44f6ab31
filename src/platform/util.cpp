#include "platform/util.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace purlo {

namespace {

// MD5 (RFC 1321), the save records' checksum: a check against damage, not a
// defence against anyone, so the game's own few lines instead of a crypto
// library (one fewer large library to load at start-up).
struct Md5 {
    // The running state. digest starts from whatever stands here and does not reset it, so one
    // object serves one digest.
    std::uint32_t h[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

    static std::uint32_t rotl(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

    void block(const unsigned char* p) {
        static constexpr int kShift[64] = {
            7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
        // floor(abs(sin(i + 1)) * 2^32)
        static constexpr std::uint32_t kSine[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
            0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
            0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
            0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
            0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
            0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
            0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
            0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
            0xeb86d391};
        std::uint32_t m[16];
        // Words are put together byte by byte, lowest first, so the result does not depend on the
        // machine's byte order.
        for (int i = 0; i < 16; ++i)
            m[i] = static_cast<std::uint32_t>(p[i * 4]) |
                   static_cast<std::uint32_t>(p[i * 4 + 1]) << 8 |
                   static_cast<std::uint32_t>(p[i * 4 + 2]) << 16 |
                   static_cast<std::uint32_t>(p[i * 4 + 3]) << 24;
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d), g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d, g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d), g = (7 * i) % 16;
            }
            // The sums must wrap at 32 bits, which unsigned arithmetic guarantees. The four words
            // then move one place along, so each step replaces one of them.
            const std::uint32_t next = b + rotl(a + f + kSine[i] + m[g], kShift[i]);
            a = d, d = c, c = b, b = next;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d;
    }

    // The digest of `size` bytes, in the 16 bytes of `out`.
    void digest(const unsigned char* data, std::size_t size, unsigned char* out) {
        std::size_t done = 0;
        for (; size - done >= 64; done += 64) block(data + done);
        // The rest, a one bit, zeros and the length in bits: one or two blocks.
        unsigned char tail[128] = {};
        const std::size_t rest = size - done;
        for (std::size_t i = 0; i < rest; ++i) tail[i] = data[done + i];
        tail[rest] = 0x80;
        // The marker byte and the 8 length bytes must fit behind the rest: 55 + 1 + 8 = 64 fills
        // one block exactly, while a rest of 56 needs a second one. An empty input still gets one
        // block.
        const std::size_t tailSize = rest < 56 ? 64 : 128;
        const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8;
        for (int i = 0; i < 8; ++i)
            tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
        for (std::size_t i = 0; i < tailSize; i += 64) block(tail + i);
        for (int i = 0; i < 16; ++i) out[i] = static_cast<unsigned char>(h[i / 4] >> (8 * (i % 4)));
    }
};

}  // namespace

std::string md5Hex(const void* data, std::size_t size) {
    unsigned char digest[16];
    // A fresh Md5 for each call, because digest uses up the starting state.
    Md5().digest(static_cast<const unsigned char*>(data), size, digest);
    const unsigned int len = sizeof digest;
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

long long secondSpan(DateTime from, DateTime to) {
    // The difference is taken in days first and then scaled. A span that is not finite counts as
    // 0, since converting it to an integer would be undefined.
    double s = (to - from) * kSecondsPerDay;
    if (!std::isfinite(s)) return 0;
    // Days near 20000 carry about 1e-6 s of rounding; a small tolerance keeps
    // exact whole-second spans whole.
    return static_cast<long long>(std::floor(s + 1e-4));
}

DateTime dateTimeFromUnixSeconds(double seconds) {
    return seconds / kSecondsPerDay;
}

namespace {
// Days from 1970-01-01 to a date of the Gregorian calendar, negative before it. The caller must
// pass a real date; nothing is checked here.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day comes last, where it shifts no other month.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, always 146097 days. For 1970-01-01: year 1969, era 4, year of era 369,
    // day of year 306, day of era 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
}  // namespace

bool parseDateTime(const std::string& text, DateTime& out) {
    // Exactly YYYY-MM-DDTHH:MM:SS, digits where digits belong, a real date.
    static const char kForm[] = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != sizeof kForm - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // In the form a "d" asks for a digit and other characters must match exactly. num relies
        // on this, as it does not check its digits.
        if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
    }
    auto num = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2),
              s = num(17, 2);
    // The month is tested before daysInMonth sees it. On false, out keeps its old value.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 ||
        s > 59)
        return false;
    long long days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // Noon on 1970-01-02 becomes 1 + 43200 / 86400 = 1.5.
    out = static_cast<double>(days) + (h * 3600.0 + mi * 60.0 + s) / kSecondsPerDay;
    return true;
}

int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1-12 has no days, which also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string formatDateTime(DateTime t) {
    // Rounds to the nearest second, because a time stored as a fraction of a day may lie just
    // below it and cutting off would print one second too early.
    std::time_t secs = static_cast<std::time_t>(std::llround(t * kSecondsPerDay));
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

// The draws are made here from the engine's 64-bit outputs instead of by the
// standard library's distributions, whose algorithms each library chooses:
// with its own, the browser build (libc++) would draw other numbers from the
// same seed than the desktop (libstdc++), and a fixed run would not repeat.
int Rng::irandom(int n) {
    if (n <= 0) return 0;
    return irandomRange(0, n);
}

int Rng::irandomRange(int a, int b) {
    if (b < a) std::swap(a, b);
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a)) + 1;
    // Outputs below 2^64 mod span are drawn again, so every value is as likely.
    const std::uint64_t skip = (0 - span) % span;
    std::uint64_t x = engine_();
    while (x < skip) x = engine_();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % span));
}

double Rng::random(double a, double b) {
    if (!(b > a)) return a;
    // 53 random bits as a real in [0, 1).
    const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    const double r = a + (b - a) * unit;
    return r < b ? r : std::nextafter(b, a);
}

// "ko_KR.UTF-8" gives ko and KR, as the dot ends the scan; "en" leaves the region empty. Text that
// starts with no letter leaves the language empty too.
LocaleInfo parseLocale(const std::string& text) {
    LocaleInfo info;
    std::size_t i = 0;
    // The cast matters: the character functions are undefined for negative char values, which
    // bytes above 127 can be.
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        info.language.push_back(
            static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
        ++i;
    }
    // Subtags after the language: a four-letter script (zh-Hant-TW) is
    // skipped, the first other one is the region.
    std::string script;
    while (i < text.size() && (text[i] == '-' || text[i] == '_') && info.region.empty()) {
        ++i;
        std::string tag;
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) {
            tag.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
            ++i;
        }
        // "zh-Hant-TW" first sets the script to HANT and goes round again, then takes TW as the
        // region, which ends the loop.
        if (tag.size() == 4 && std::isalpha(static_cast<unsigned char>(tag[0])))
            script = tag;
        else
            info.region = tag;
    }
    // Traditional Chinese script without a region reads as Taiwan's.
    if (info.region.empty() && info.language == "zh" && script == "HANT") info.region = "TW";
    // The "C" and "POSIX" locales name no language, so they read as English; "C.UTF-8" arrives
    // here as "c".
    if (info.language == "c" || info.language == "posix") info.language = "en";
    return info;
}

LocaleInfo systemLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable that is set but empty is passed over like an unset one.
        if (v && *v) return parseLocale(v);
    }
    return LocaleInfo{"en", "US"};
}

}  // namespace purlo
