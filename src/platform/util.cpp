#include "platform/util.h"

#include <openssl/evp.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace purlo {

std::string md5Hex(const void* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, data, size) == 1 && EVP_DigestFinal_ex(ctx, digest, &len) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return std::string(32, '0');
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
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
}  // namespace

bool parseDateTime(const std::string& text, DateTime& out) {
    // Exactly YYYY-MM-DDTHH:MM:SS, digits where digits belong, a real date.
    static const char kForm[] = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != sizeof kForm - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
    }
    auto num = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2),
              s = num(17, 2);
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 ||
        s > 59)
        return false;
    long long days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    out = static_cast<double>(days) + (h * 3600.0 + mi * 60.0 + s) / kSecondsPerDay;
    return true;
}

int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string formatDateTime(DateTime t) {
    std::time_t secs = static_cast<std::time_t>(std::llround(t * kSecondsPerDay));
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

int Rng::irandom(int n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> dist(0, n);
    return dist(engine_);
}

int Rng::irandomRange(int a, int b) {
    if (b < a) std::swap(a, b);
    std::uniform_int_distribution<int> dist(a, b);
    return dist(engine_);
}

double Rng::random(double a, double b) {
    if (!(b > a)) return a;
    std::uniform_real_distribution<double> dist(a, b);
    return dist(engine_);
}

LocaleInfo parseLocale(const std::string& text) {
    LocaleInfo info;
    std::size_t i = 0;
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
        if (tag.size() == 4 && std::isalpha(static_cast<unsigned char>(tag[0])))
            script = tag;
        else
            info.region = tag;
    }
    // Traditional Chinese script without a region reads as Taiwan's.
    if (info.region.empty() && info.language == "zh" && script == "HANT") info.region = "TW";
    if (info.language == "c" || info.language == "posix") info.language = "en";
    return info;
}

LocaleInfo systemLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return parseLocale(v);
    }
    return LocaleInfo{"en", "US"};
}

}  // namespace purlo
