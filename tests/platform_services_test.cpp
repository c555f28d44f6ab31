// Platform services without a backend: container text, numbers, MD5, dates,
// key files, storage and script parsing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/script.h"
#include "platform/services.h"
#include "platform/util.h"
#include "platform/value.h"
#include "support/scenario.h"

namespace purlo {
namespace {

TEST(ContainerText, ListsAndMapsReadBackExactly) {
    // The elements are compared exactly after the trip, so each double must come back bit for bit
    // and not just close. The last string passes its length of 9 because the plain constructor
    // would stop at the zero byte and keep only "zero".
    List list = {0.0,
                 1.0,
                 -7.0,
                 0.1,
                 1e300,
                 123456789012345.0,
                 3.141592653589793,
                 std::string(""),
                 std::string("a\"b\\c"),
                 std::string("line\nbreak"),
                 std::string("\xED\x95\x9C\xEA\xB8\x80"),
                 std::string("zero\0byte", 9)};
    std::string text = listWrite(list);
    // The list holds a zero byte, yet the text may not, so the writer has to escape it. Code that
    // treats the text as a C string would otherwise cut it short.
    EXPECT_EQ(text.find('\0'), std::string::npos);
    auto back = listRead(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, list);

    // The second value is itself the text of a list, so a container nests inside another only as a
    // string, and its brackets must survive as plain characters. An empty key is valid too.
    Map map = {{"selectedBgRoom", 3.0},
               {"restRoom2State", listWrite({1.0, 0.0})},
               {"", std::string("empty key")}};
    auto mapBack = mapRead(mapWrite(map));
    ASSERT_TRUE(mapBack);
    EXPECT_EQ(*mapBack, map);
}

TEST(ContainerText, EmptyTextIsAnEmptyContainerAndJunkIsRejected) {
    // The results are dereferenced unchecked here: empty text must yield an empty container, not
    // an absent one.
    EXPECT_EQ(listRead("")->size(), 0u);
    EXPECT_EQ(mapRead("")->size(), 0u);
    EXPECT_EQ(listRead(listWrite({}))->size(), 0u);
    // Three of these are well-formed JSON and still fail: a list holds only numbers and strings,
    // so "[[1]]" and "[1,{}]" are refused for their nesting, and a map's text does not read as a
    // list.
    for (const char* junk : {"[", "{\"a\":1}", "[[1]]", "not json", "[1,{}]"})
        EXPECT_FALSE(listRead(junk)) << junk;
    EXPECT_FALSE(mapRead("[1,2]"));
}

TEST(ContainerText, NonFiniteNumbersAreWrittenAsZero) {
    // JSON has no spelling for NaN or infinity. Writing 0 keeps the rest of the list readable,
    // where a bare nan would make the reader reject the whole text.
    List list = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    auto back = listRead(listWrite(list));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (List{0.0, 0.0}));
}

TEST(Numbers, TextRoundTripsAndRejectsNonNumbers) {
    // 9007199254740992 is 2 to the 53rd, where doubles stop holding every integer, and 1.0 / 3.0
    // needs its full run of digits to come back equal.
    for (double v : {0.0, 1.0, -1.0, 42.0, 9007199254740992.0, 0.3, 1.0 / 3.0, 45678.123456789})
        EXPECT_EQ(parseNumber(numberText(v)), v) << numberText(v);
    EXPECT_EQ(numberText(1234567), "1234567");
    // Parsing is stricter than strtod: the whole text must be used, the spellings of NaN and
    // infinity are refused, and 1e999, which overflows a double, fails instead of becoming
    // infinity. Spaces around a number are allowed, but a space alone is not a number.
    for (const char* bad : {"", "abc", "1x", "nan", "NaN", "inf", "-inf", "1e999", " "})
        EXPECT_FALSE(parseNumber(bad)) << bad;
    EXPECT_EQ(parseNumber(" 12 "), 12.0);
    // The same rule holds for a value that already stores a double: NaN gives no number, while a
    // string is converted if it reads as one.
    EXPECT_FALSE(valueNumber(Value(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(valueNumber(Value(std::string("7"))), 7.0);
}

// The browser build reads and writes numbers with its own code (its library
// has no floating-point charconv); save records must hold the same bytes, so
// it is held to the library's forms here.
TEST(Numbers, PortableFormsMatchTheLibrary) {
    // The fixed seed repeats the same cases from run to run, so a mismatch can be reproduced.
    std::mt19937_64 rng(7);
    // Picked by hand for the edges: both zeros, sizes around the switch between plain and exponent
    // notation, the smallest subnormal (5e-324) and the largest finite double.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1,
                                  0.5,
                                  2.5,
                                  -0.001,
                                  1e-5,
                                  1.25e-7,
                                  100.25,
                                  12345.678,
                                  1e15,
                                  1.5e15,
                                  1e16,
                                  3e16,
                                  1e20,
                                  1e21,
                                  1e22,
                                  1e23,
                                  123456789012345678.0,
                                  5e-324,
                                  1.7976931348623157e308};
    // Three kinds of value take turns by i % 3: raw bit patterns, which cover the whole exponent
    // range; integers scaled by a power of two from -70 to 69; and quotients of ordinary size,
    // like those a program computes.
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // The shift by 11 leaves 53 random bits, the precision of a double, so the cast loses
        // nothing before the scaling.
        if (i % 3 == 1) v = std::ldexp(static_cast<double>(rng() >> 11), int(rng() % 140) - 70);
        if (i % 3 == 2)
            v = static_cast<double>(rng() % 100000000) / static_cast<double>(1 + rng() % 1000);
        // A raw pattern whose exponent bits are all set is NaN or infinity, which the number text
        // does not cover.
        if (std::isfinite(v)) values.push_back(v);
    }
    for (double v : values) {
        char buf[64];
        // Without a format argument to_chars gives the shortest text that reads back to the same
        // value. It writes no terminator, so the string is built from the end pointer.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_EQ(ec, std::errc());
        const std::string text(buf, end);
        // A failed ASSERT ends the test at the first mismatch; EXPECT could print one for each of
        // some 200,000 values.
        ASSERT_EQ(portableShortestText(v), text);
        double back = 0;
        ASSERT_TRUE(portableReadDouble(text.data(), text.data() + text.size(), back)) << text;
        ASSERT_EQ(back, v) << text;
    }
    // The reader must use up the whole range. from_chars would take the 1 of "1e" or "1e5x" and
    // stop there, and it accepts "inf" and "nan"; here all of these fail. Leading spaces fail as
    // well, unlike in parseNumber.
    for (const char* text : {"", "-", ".", "-.", "e5", "1e", "1e+", "+1", "1.2.3", "0x10", "1e5x",
                             " 1", "inf", "nan", "1..", "--1"}) {
        double v = 0;
        EXPECT_FALSE(portableReadDouble(text, text + std::strlen(text), v)) << text;
    }
    // Odd but accepted spellings: a point with digits on one side only, a capital E, and leading
    // zeros, which do not mean octal.
    for (const char* text : {"1.", ".5", "-0", "1E5", "2e-3", "007"}) {
        double mine = 0, theirs = 0;
        ASSERT_TRUE(portableReadDouble(text, text + std::strlen(text), mine)) << text;
        std::from_chars(text, text + std::strlen(text), theirs);
        EXPECT_EQ(mine, theirs) << text;
    }
}

TEST(Md5, KnownVectors) {
    struct Case {
        std::string in, hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(md5Hex(c.in.data(), c.in.size()), c.hex) << c.in;
    // Lengths around the padding's edges (the tail takes one block or two)
    // and several blocks, of the bytes (i * 7 + 3) mod 256.
    const std::pair<std::size_t, const char*> lengths[] = {
        {55, "52c0e574e1198de5fe3f8f11440dcb1b"},  {56, "46c9907fc908ee68b1e7b8e71286a518"},
        {57, "1c805dd236c35cab25fcb1bc73802c51"},  {63, "a62f6d59e837867693f042f5b8f5a236"},
        {64, "7160b8fb5e9e4023d549c3971fbaeead"},  {65, "70bd662e7aefbda85a0f7244167b7897"},
        {119, "e84905d4214f4d1ca56c2cdcc152b143"}, {120, "e3eb5a6c8669ea01a8c185b8abc8a5dc"},
        {128, "10b2da1a82f16d99a81a7203fe9f02cb"}, {1000, "10046f077f2082ac19676b8079f1cb1a"},
    };
    for (const auto& [n, hex] : lengths) {
        std::vector<unsigned char> bytes(n);
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<unsigned char>((i * 7 + 3) % 256);
        EXPECT_EQ(md5Hex(bytes.data(), n), hex) << n << " bytes";
    }
}

TEST(DateTimes, WholeSecondSpansAndParsing) {
    DateTime t;
    ASSERT_TRUE(parseDateTime("2026-01-01T09:00:00", t));
    EXPECT_EQ(formatDateTime(t), "2026-01-01T09:00:00");
    // A DateTime counts in days, so n seconds are n / kSecondsPerDay. An hour is 1/24 of a day,
    // which no double holds exactly, so secondSpan must absorb the rounding and not answer 3599.
    EXPECT_EQ(secondSpan(t, t + 3600 / kSecondsPerDay), 3600);
    // A part of a second does not count: 10.5 gives 10.
    EXPECT_EQ(secondSpan(t, t + 10.5 / kSecondsPerDay), 10);
    // The span runs from the first argument to the second, so an earlier second argument gives a
    // negative result.
    EXPECT_EQ(secondSpan(t, t - 1 / kSecondsPerDay), -1);
    // Sixty frames of a virtual clock make exactly one second.
    VirtualClock clock(t);
    // Each step may add a small rounding error, and a sum just short of a second must still count
    // as 1, not 0.
    for (int i = 0; i < 60; ++i) clock.advanceFrame();
    EXPECT_EQ(secondSpan(t, clock.now()), 1);
    // Refused in turn: no text, a month of 13, a date without a time, and a trailing zone letter.
    for (const char* bad : {"", "2026-13-01T00:00:00", "2026-01-01", "2026-01-01T00:00:00Z"})
        EXPECT_FALSE(parseDateTime(bad, t)) << bad;
}

TEST(Random, InclusiveRangesAndFixedSeeds) {
    // Both generators start from one seed and are drawn from once a round, so they must stay in
    // step.
    Rng a(5), b(5);
    bool sawZero = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        // The bound is included, so irandom(3) has four outcomes, 0 to 3. The two flags make sure
        // both ends do occur.
        int v = a.irandom(3);
        EXPECT_EQ(v, b.irandom(3));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        sawZero |= v == 0;
        sawTop |= v == 3;
    }
    EXPECT_TRUE(sawZero && sawTop);
}

TEST(Random, ShuffleIsAPermutationThatASeedRepeatsAndEveryOrderCanCome) {
    Rng a(9), b(9);
    std::set<std::vector<int>> orders;
    // With 24 possible orders, 300 rounds give each about 12 chances, enough for a fair shuffle to
    // show them all.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> x = {0, 1, 2, 3}, y = x;
        a.shuffle(x);
        b.shuffle(y);
        EXPECT_EQ(x, y);
        // A copy is sorted, because x must keep its shuffled order for the set below.
        std::vector<int> sorted = x;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
        orders.insert(x);
    }
    EXPECT_EQ(orders.size(), 24u) << "all 4! orders turn up";
    // Empty and single-element vectors have nothing to swap, and a bound of size - 1 must not wrap
    // around for the empty one.
    std::vector<int> none, one = {7};
    a.shuffle(none);
    a.shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Locales, ParsedFromFlagsAndEnvironmentForms) {
    struct Case {
        const char* in;
        const char* lang;
        const char* region;
    } cases[] = {{"ko-KR", "ko", "KR"},
                 {"zh_TW.UTF-8", "zh", "TW"},
                 {"pt_br", "pt", "BR"},
                 {"en", "en", ""},
                 {"C", "en", ""},
                 {"C.UTF-8", "en", ""},
                 {"zh-Hant-TW", "zh", "TW"},
                 {"zh-Hans-CN", "zh", "CN"},
                 {"zh-Hant", "zh", "TW"},
                 {"sr_Latn_RS", "sr", "RS"},
                 {"es-419", "es", "419"}};
    // The rules behind the table: "-" and "_" both separate, anything after a dot is dropped, and
    // a lower-case region is raised. C means English without a region. A script part such as Hant
    // is skipped when a region follows; alone, it supplies one, so zh-Hant gives TW.
    for (const auto& c : cases) {
        LocaleInfo l = parseLocale(c.in);
        EXPECT_EQ(l.language, c.lang) << c.in;
        EXPECT_EQ(l.region, c.region) << c.in;
    }
}

TEST(KeyFiles, DefaultsForMissingAndNonNumericValues) {
    KeyFile k;
    ASSERT_TRUE(KeyFile::parseText("[game]\nmoney=120\nbad=12abc\nnan=nan\nname=\"Purlo\"\n", k));
    EXPECT_EQ(k.readReal("game", "money", 0), 120);
    // Text that merely starts with a number counts as non-numeric, so the default comes back, not
    // 12. Using -1 tells the default apart from a zero.
    EXPECT_EQ(k.readReal("game", "bad", -1), -1);
    EXPECT_EQ(k.readReal("game", "nan", -1), -1);
    EXPECT_EQ(k.readReal("game", "absent", 5), 5);
    // The key exists in another section, but lookup does not cross sections.
    EXPECT_EQ(k.readReal("other", "money", 5), 5);
    EXPECT_EQ(k.readText("game", "name", ""), "Purlo");
}

// GoogleTest builds a new fixture for each test, so SetUp runs before every one and no files carry
// over between them.
class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder a test: ctest runs the tests of this suite in parallel.
        dir = scenario::freshTestDir();
    }
    // Root for the Storage objects, which each test creates itself.
    std::filesystem::path dir;
};

TEST_F(StorageTest, WholeFilesAndLines) {
    Storage s(dir.string());
    EXPECT_FALSE(s.exists("a.save"));
    // The zero byte and the newline check that content is kept as raw bytes: five go in, five come
    // back. The one newline splits them into two lines, and the last counts without a newline of
    // its own.
    EXPECT_TRUE(s.writeBytes("a.save", {'x', 0, 'y', '\n', 'z'}));
    EXPECT_TRUE(s.exists("a.save"));
    EXPECT_EQ(s.readBytes("a.save")->size(), 5u);
    EXPECT_EQ(s.readLines("a.save")->size(), 2u);
    EXPECT_TRUE(s.remove("a.save"));
    // A missing file reads as no result, which differs from an empty file.
    EXPECT_FALSE(s.readBytes("a.save"));
    // Names never leave the folder.
    EXPECT_FALSE(s.writeBytes("../escape.save", {'x'}));
    EXPECT_FALSE(s.exists(".."));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndReportsFailure) {
    Storage s(dir.string());
    ASSERT_TRUE(s.writeBytes("a.save", {'o', 'l', 'd'}));
    // Neither folder of this path exists, and writing does not create them, so the write must
    // report failure.
    Storage missing((dir / "no" / "such").string());
    EXPECT_FALSE(missing.writeBytes("a.save", {'n'}));
    if (geteuid() != 0) {  // root ignores folder permissions
        // Without write permission on the folder no file can be created or renamed in it, though
        // an existing one could still be overwritten in place. The failure expected here therefore
        // requires writes to go through a new file.
        chmod(dir.c_str(), 0555);
        EXPECT_FALSE(s.writeBytes("a.save", {'n', 'e', 'w'}));
        // Permission is given back so that the folder can be emptied later.
        chmod(dir.c_str(), 0755);
    }
    EXPECT_EQ(s.readBytes("a.save")->size(), 3u);
}

TEST(Scripts, GoodLinesParseAndBadLinesNameTheirLine) {
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(
        parseScript("# set-up\nframes 10\n\nclock +3600\ntap 10 20  # a tap\n"
                    "drag 1 2 3 4 5\nset money 100\nset animalState 3 unlocked 1\n"
                    "ad rewarded\ndump\nquit\n",
                    lines, error))
        << error;
    // Blank lines and comments produce no entry, so only the nine commands count.
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2].line, 5);
    struct Bad {
        const char* text;
        const char* fragment;
    } bad[] = {
        {"frames\n", "line 1"},
        {"frames 1\nframes x\n", "line 2"},
        {"jump 1\n", "unknown command"},
        {"tap 1\n", "wrong number"},
        {"frames -1\n", "whole count"},
        {"frames 1.5\n", "whole count"},
        {"ad exploded\n", "unknown ad event"},
        {"set a b c\n", "set takes"},
        {"drag 1 2 3 4 2.5\n", "whole count"},
        {"\n\n\nquit now\n", "line 4"},
    };
    // Only a fragment of each message is checked, leaving the rest of the wording free to change.
    // The last case shows that blank lines count towards the reported number.
    for (const auto& b : bad) {
        EXPECT_FALSE(parseScript(b.text, lines, error)) << b.text;
        EXPECT_NE(error.find(b.fragment), std::string::npos) << b.text << " -> " << error;
    }
}

TEST(CommandLine, BadFlagsAndScriptsExitWithAStatus) {
    const std::filesystem::path tmp = scenario::freshTestDir();
    // The first line is valid, so the failure comes from the second.
    const auto bad = scenario::writeScript(tmp, "bad.script", "frames 1\nfly away\n");
    const auto ok = scenario::writeScript(tmp, "ok.script", "frames 2\nquit\n");
    // Saves go into the test's own folder, which keeps these runs away from real ones.
    std::string save = " --headless --save-dir " + (tmp / "save").string();
    using scenario::runPurlo;
    EXPECT_EQ(runPurlo("--frobnicate"), 2);
    EXPECT_EQ(runPurlo("--platform windows"), 2);
    EXPECT_EQ(runPurlo("--seed"), 2);
    EXPECT_EQ(runPurlo("--help"), 0);
    EXPECT_EQ(runPurlo(save + " --script " + (tmp / "missing.script").string()), 2);
    // A script that exists but does not parse only has to give some non-zero status, while bad
    // flags and a missing script must give exactly 2.
    EXPECT_NE(runPurlo(save + " --script " + bad.string()), 0);
    EXPECT_EQ(runPurlo(save + " --script " + ok.string()), 0);
}

}  // namespace
}  // namespace purlo
