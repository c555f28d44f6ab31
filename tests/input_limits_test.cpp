// Every number of the command line and of the script has its range checked,
// dates must be real calendar dates, and inputs are bounded: out-of-range
// values are refused with a message naming them, never converted out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script.h"
#include "platform/util.h"
#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;

// Feeds one-line scripts to parseScript and checks the verdict, the reason given and the line
// named. The cases pair values on either side of an edge, so moving a limit in the parser means
// changing both here.
TEST(InputLimits, ScriptNumbersOutOfRangeAreRefusedWithTheirRange) {
    struct Case {
        // A std::string and not a char pointer because the last case is built at run time: 7
        // characters and 5000 spaces make 5007 bytes, over the 4096 allowed to a line.
        std::string line;
        bool ok;
        const char* fragment;  // in the message when refused
    };
    // 9223372036854775808 is 2^63, one more than a signed 64-bit count holds. 166666 seconds at 60
    // frames a second are 9999960 frames, just inside the 10000000 that "frames" accepts; one
    // second more would pass it. "nan" needs its own refusal, since it compares false with both
    // ends of a range.
    const std::vector<Case> cases = {
        {"frames 1e300", false, "out of range"},
        {"frames 9223372036854775808", false, "out of range"},
        {"frames 10000001", false, "0 to 10000000"},
        {"frames 10000000", true, ""},
        {"frames 0.5", false, "whole count"},
        {"frames -1", false, "whole count"},
        {"seconds 1e17", false, "out of range"},
        {"seconds 166666", true, ""},
        {"seconds -1", false, "out of range"},
        {"clock 1e300", false, "out of range"},
        {"clock -1e300", false, "out of range"},
        {"clock -3600", true, ""},
        {"clock +86400.5", true, ""},
        {"clock nan", false, "not a number"},
        {"tap 1e10 5", false, "out of range"},
        {"press 5 -1e300", false, "out of range"},
        {"move -1e9 1e9", true, ""},
        {"drag 0 0 10 10 1e10", false, "out of range"},
        {"drag 0 0 10 10 10000", true, ""},
        {"drag 0 0 10 10 2.5", false, "whole count"},
        {"drag 0 0 inf 10", false, "not a number"},
        {"tap 1 2" + std::string(5000, ' '), false, "longer than 4096"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier refusal cannot satisfy the searches
        // below.
        std::vector<ScriptLine> lines;
        std::string error;
        EXPECT_EQ(parseScript(c.line + "\n", lines, error), c.ok) << c.line << " -> " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.fragment), std::string::npos) << c.line << " -> " << error;
            EXPECT_NE(error.find("line 1"), std::string::npos) << error;
        }
    }
    std::vector<ScriptLine> lines;
    std::string error;
    // The script is nothing but empty lines, so its total size is the one thing left to refuse.
    EXPECT_FALSE(parseScript(std::string(kMaxScriptBytes + 1, '\n'), lines, error));
}

TEST(InputLimits, DatesMustBeRealCalendarDates) {
    DateTime t;
    // 29 February 2024 exists because 2024 divides by 4; the other two sit at the end of a year
    // and at the first moment of 1970.
    for (const char* good : {"2024-02-29T00:00:00", "2026-12-31T23:59:59", "1970-01-01T00:00:00"})
        EXPECT_TRUE(parseDateTime(good, t)) << good;
    // 2100 divides by 100 but not by 400, so it has no 29 February. "+2026-01-01T00:00:0" has the
    // same 19 characters as a good date, so a check of the length alone would let it through.
    for (const char* bad : {"2026-02-30T00:00:00", "2023-02-29T00:00:00", "2100-02-29T12:00:00",
                            "2026-04-31T00:00:00", "2026-01-01T24:00:00", "2026-01-01T23:60:00",
                            "2026-01-01T23:59:60", "0000-01-01T00:00:00", "+2026-01-01T00:00:0",
                            "2026-1-01T00:00:00", " 2026-01-01T00:00:00"})
        EXPECT_FALSE(parseDateTime(bad, t)) << bad;
    // The century rule from both sides: 2000 divides by 400 and is a leap year, 1900 does not and
    // is none.
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
}

// Starts the real program with a chosen set of flags and compares its exit status and what it
// printed. The runs of one test share a save folder.
class CommandLineLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp = scenario::freshTestDir("save");
        quit = scenario::writeScript(tmp, "quit.script", "quit\n");
    }
    // Without a script of its own a run gets the one that quits, so its status depends on the
    // flags alone. The flags go in unquoted because one string holds both a flag and its value.
    int run(const std::string& flags, const std::string& script = "") {
        return scenario::runPurlo("--headless --save-dir '" + (tmp / "save").string() + "' " +
                                      flags + " --script '" +
                                      (script.empty() ? quit.string() : script) + "'",
                                  tmp / "log.txt");
    }
    std::string log() { return scenario::readText(tmp / "log.txt"); }
    fs::path tmp, quit;
};

TEST_F(CommandLineLimits, FlagsOutOfRangeAreUsageErrors) {
    struct Case {
        const char* flags;
        int status;
    };
    // 18446744073709551615 is 2^64 - 1, the highest unsigned 64-bit number. As a double it would
    // round to the same value as its refused neighbour, so the seed has to be read as an integer.
    const Case cases[] = {
        {"--seed 1e300", 2},
        {"--seed 0.5", 2},
        {"--seed -1", 2},
        {"--seed 18446744073709551616", 2},
        {"--seed 18446744073709551615", 0},
        {"--now 2026-02-30T00:00:00", 2},
        {"--now 1969-12-31T23:59:59", 2},
        {"--now 2026-01-01T24:00:00", 2},
        {"--now 2024-02-29T08:00:00", 0},
        {"--now 9999-12-31T23:58:59", 0},
        {"--now 9999-12-31T23:59:59", 7},  // a real date, but no save could follow the first
        {"--profile ../up", 2},
        {"--profile a/b", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.flags), c.status) << c.flags << "\n" << log();
}

TEST_F(CommandLineLimits, EndlessOrHugeInputsEndWithAMessage) {
    // This input has no end, so the reader must stop at its size limit instead of looking for the
    // end of the file.
    EXPECT_EQ(run("", "/dev/zero"), 2);
    EXPECT_NE(log().find("longer than"), std::string::npos) << log();
    // Run-time limits name the line: the clock cannot leave the years 1970-9999,
    // and start-up cannot be run a second time.
    std::string farText = "frames 1\n";
    // A single step is within the range of "clock", so the lines parse and the sum is what fails:
    // 30 steps of 317 years are about 9500, which passes 9999 even from 1970.
    for (int i = 0; i < 30; ++i) farText += "clock 9999999999\n";  // 317 years each
    const auto far = scenario::writeScript(tmp, "far.script", farText);
    EXPECT_EQ(run("", far.string()), 1);
    EXPECT_NE(log().find("the clock would leave"), std::string::npos) << log();
    // Eleven digits: this step is too large in itself, whatever the clock shows.
    const auto back = scenario::writeScript(tmp, "back.script", "clock -99999999999\n");
    EXPECT_EQ(run("", back.string()), 1);
    EXPECT_NE(log().find("out of range"), std::string::npos) << log();
    // One digit fewer is an acceptable step, but 317 years back from a date before about 2287 lies
    // before 1970, so the refusal comes from the clock.
    const auto before = scenario::writeScript(tmp, "before.script", "clock -9999999999\n");
    EXPECT_EQ(run("", before.string()), 1);
    EXPECT_NE(log().find("script line 1: the clock would leave"), std::string::npos) << log();
    // The first line is valid, which shows that the message counts lines and does not just name
    // the first.
    const auto again = scenario::writeScript(tmp, "again.script", "frames 2\ngoto rm_start\n");
    EXPECT_EQ(run("", again.string()), 1);
    EXPECT_NE(log().find("script line 2: goto rm_start is not allowed"), std::string::npos)
        << log();
}

TEST_F(CommandLineLimits, HelpDocumentsEveryLimit) {
    ASSERT_EQ(scenario::runPurlo("--help", tmp / "help.txt"), 0);
    const std::string help = scenario::readText(tmp / "help.txt");
    // These are the edges the tests above rely on, among others, so a limit changed in the program
    // must also change in its help text.
    for (const char* part :
         {"18446744073709551615", "9999-12-31T23:59:59", "0 to 10000000", "0 to 166666", "clock -S",
          "10000000000", "1000000000", "0 to 10000", "4096 bytes", "16 MiB", "--export-save",
          "--import-save", "Exit status", "rm_start"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace purlo
