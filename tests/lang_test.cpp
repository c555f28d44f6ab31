// Language.json reading and the choice of language from the device locale.
#include "text/lang.h"

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"

namespace purlo {
namespace {

// Checks that a device locale gives the expected language code and that language fixtures fill the
// text tables in the global game state. The fixture tests start from a fresh GameState, load a
// JSON file by name and read the tables through text(entry, column), where column 0 holds the id
// and columns 1 to 11 hold the texts by language code. The refusal tests read the error string as
// well, and check that tables loaded earlier are still there.
const std::string kFixtures = std::string(PURLO_SCENARIO_DIR) + "/../fixtures/";

struct LocaleCase {
    const char* language;
    const char* region;
    int expected;
};

// Letter case does not matter: ZH with tw gives 11, as zh with TW does. The region decides for a
// few languages only. Spanish gives 5 just for US and Portuguese gives 6 just for BR, and
// otherwise both fall back to 2, like the unlisted fr, de and th. Chinese gives 4 unless the
// region is TW or HK.
TEST(LangChoice, DeviceLanguageAndRegionGiveTheLanguageCode) {
    const LocaleCase cases[] = {
        {"ko", "KR", 1}, {"ko", "", 1},    {"en", "US", 2}, {"en", "GB", 2},  {"ja", "JP", 3},
        {"zh", "CN", 4}, {"zh", "SG", 4},  {"zh", "", 4},   {"zh", "TW", 11}, {"zh", "HK", 11},
        {"es", "US", 5}, {"es", "ES", 2},  {"es", "MX", 2}, {"es", "", 2},    {"pt", "BR", 6},
        {"pt", "PT", 2}, {"pt", "", 2},    {"ru", "RU", 7}, {"ru", "UA", 7},  {"vi", "VN", 8},
        {"ms", "MY", 9}, {"id", "ID", 10}, {"fr", "FR", 2}, {"de", "DE", 2},  {"th", "TH", 2},
        {"", "", 2},     {"ZH", "tw", 11}, {"Es", "us", 5},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(chooseLangCode(c.language, c.region), c.expected)
            << c.language << "-" << c.region;
}

class LangFile : public ::testing::Test {
  protected:
    void SetUp() override { gs() = GameState{}; }
    // A failed ASSERT_TRUE returns from this helper only, so the calling test is marked as failed
    // but still runs the lines after load.
    void load(const std::string& name) {
        std::string error;
        ASSERT_TRUE(loadLanguageFile(kFixtures + name, error)) << error;
    }
};

TEST_F(LangFile, FillsEveryTableWithIdAndElevenTexts) {
    load("lang_small.json");
    const TextTable& t = gs().langData;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t.text(0, 0), "7");  // a numeric id is kept as its text
    const char* expected[] = {"L0-korean", "L0-english",   "L0-japan",   "L0-chinese",
                              "L0-es_us",  "L0-pt_br",     "L0-russian", "L0-viet",
                              "L0-malay",  "L0-indonesia", "L0-taiwan"};
    // Language codes start at 1 and the array at 0, so code 11 is compared with expected[10],
    // L0-taiwan.
    for (int lang = 1; lang <= 11; ++lang) EXPECT_EQ(t.text(0, lang), expected[lang - 1]);
    EXPECT_EQ(gs().facil_langData.size(), 2u);
    EXPECT_EQ(gs().facil_langData.text(1, 2), "F1-english");
    EXPECT_EQ(gs().repu_langData.text(0, 11), "R0-taiwan");
    EXPECT_EQ(gs().facil3_langData.text(0, 7), "F30-russian");
}

TEST_F(LangFile, AStringBrokenOverTwoLinesIsJoinedDirectly) {
    load("lang_small.json");
    EXPECT_EQ(gs().langData.text(1, 2), "L1-english");
    EXPECT_EQ(gs().langData.text(1, 3), "L1-japan");
}

TEST_F(LangFile, EntryOrderNotIdDecidesTheIndex) {
    load("lang_small.json");
    const TextTable& a = gs().animal_langData;
    ASSERT_EQ(a.size(), 3u);
    // The ids run 2, 1, 0 but text N is the N-th entry of the array.
    EXPECT_EQ(a.text(0, 0), "2");
    EXPECT_EQ(a.text(0, 2), "A0-english");
    EXPECT_EQ(a.text(2, 0), "0");
    EXPECT_EQ(a.text(2, 2), "A2-english");
    EXPECT_EQ(gs().langData.text(1, 0), "2");
    EXPECT_EQ(gs().langData.text(1, 1), "L1-korean");
}

TEST_F(LangFile, MissingOrNonTextValuesAreEmpty) {
    load("lang_small.json");
    const TextTable& t = gs().langData;
    EXPECT_EQ(t.text(2, 0), "x");
    EXPECT_EQ(t.text(2, 1), "");  // member missing
    EXPECT_EQ(t.text(2, 2), "");  // a number
    EXPECT_EQ(t.text(2, 3), "");  // null
    EXPECT_EQ(t.text(2, 4), "");  // an object
    EXPECT_EQ(t.text(2, 5), "");  // an array
    EXPECT_EQ(t.text(2, 6), "");  // a boolean
    EXPECT_EQ(t.text(2, 7), "L2-russian");
    // Entry 3 still counts towards the table's size of 4, so a bad entry keeps its index and reads
    // as empty in each column.
    for (int lang = 0; lang <= 11; ++lang) EXPECT_EQ(t.text(3, lang), "");  // not an object
}

TEST_F(LangFile, MissingShortOrNonArrayMembersLeaveTextsEmpty) {
    load("lang_small.json");
    EXPECT_EQ(gs().tube_langData.size(), 0u);   // member absent
    EXPECT_EQ(gs().cloth_langData.size(), 0u);  // not an array
    EXPECT_EQ(gs().tube_langData.text(0, 2), "");
    EXPECT_EQ(gs().langData.text(123, 2), "");  // beyond the array
    EXPECT_EQ(gs().langData.text(-1, 2), "");
    EXPECT_EQ(gs().langData.text(0, 12), "");
}

TEST_F(LangFile, LangTextReadsTheLanguageOfTheRun) {
    load("lang_small.json");
    // The code is set after loading and still takes effect, so the language is picked when a text
    // is read, not when the file is loaded.
    gs().langCode = 8;
    EXPECT_EQ(langText(0), "L0-viet");
    EXPECT_EQ(langText(99), "");
}

struct BadFileCase {
    const char* file;
    const char* mustContain[3];
};

TEST_F(LangFile, MissingOrBadFilesAreRefusedWithAMessageAndChangeNothing) {
    // The good load comes first so that the tables hold something a refused file could wrongly
    // clear or half replace.
    load("lang_small.json");
    const BadFileCase cases[] = {
        {"no_such_file.json", {"no_such_file.json", "missing", ""}},
        {"lang_bad.json", {"lang_bad.json", "not valid JSON", "line 3, column"}},
        {"lang_not_object.json", {"lang_not_object.json", "JSON object", ""}},
    };
    for (const BadFileCase& c : cases) {
        // A new string for each case keeps the last case's message from satisfying this one.
        std::string error;
        EXPECT_FALSE(loadLanguageFile(kFixtures + c.file, error)) << c.file;
        for (const char* part : c.mustContain)
            EXPECT_NE(error.find(part), std::string::npos) << error;
        EXPECT_EQ(gs().langData.text(0, 2), "L0-english") << c.file;
        EXPECT_EQ(gs().animal_langData.size(), 3u) << c.file;
    }
}

TEST_F(LangFile, TheBadJsonPositionIsTheOneInTheFile) {
    std::string error;
    ASSERT_FALSE(loadLanguageFile(kFixtures + "lang_bad.json", error));
    // The stray comma stands on line 3 of the file, although the parser saw one joined line.
    EXPECT_NE(error.find("line 3, column 29"), std::string::npos) << error;
    // The JSON library starts its exception texts with this tag, which must not reach the reported
    // message.
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
}

}  // namespace
}  // namespace purlo
