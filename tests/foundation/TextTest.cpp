/*
 * Checks how numbers, durations, placeholders, escapes and CSV tables turn into text and back. The
 * tests run on the engine fixture, because some of them reach the culture, the files, the
 * clipboard or the device. Several helpers depend on the current culture, so a switch of culture
 * inside a test changes the expectations after it. The table tests load text or files into rows,
 * then either compare the rows or read them cell by cell through a cursor.
 */
#include <gmock/gmock.h>

#include "foundation/Helper.h"
#include "foundation/translation/CSV.h"
#include "platform/base/Utf8.h"
#include "platform/system/Culture.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using namespace Helper;
using testing::ElementsAre;
using TextTest = EngineTest;

RZ_ENUM(Side, None = 0, Left = 1, Right = 2);

// A failure is reported from this loop and not from the caller, so the printed texts have to tell
// which row it was.
void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Percentages are cut, not rounded: 0.53f lies just below 0.53 and gives 52%. Amounts pick their
// unit before they round, so 999999 gives 1000k and not 1M, and 1048575 bytes give 1024 KB.
TEST_F(TextTest, RatesAndAmounts) {
    ExpectTexts({{FloatToRateString(-1), "0"},
                 {FloatToRateString(0.05f), "<0.1"},
                 {FloatToRateString(1.26f), "1.3"},
                 {FloatToPreciseRateString(4.0f / 3), "1.33"},
                 {FloatToPreciseRateString(-0.001f), "0"},
                 {Percentage(0.53f), "52%"},
                 {Percentage(Rational(2, 3)), "66%"},
                 {IntToTextWithSeparators(INT64_MIN), "-9,223,372,036,854,775,808"},
                 {IntToTextWithUnits(999), "999"},
                 {IntToTextWithUnits(-2500), "-2.5k"},
                 {IntToTextWithUnits(9950), "9.9k"},
                 {IntToTextWithUnits(10500), "10k"},
                 {IntToTextWithUnits(11500), "12k"},
                 {IntToTextWithUnits(999999), "1000k"},
                 {IntToTextWithUnits(INT64_MIN), "-9.2E"},
                 {ByteSizeToTextWithUnits(1023), "1023 B"},
                 {ByteSizeToTextWithUnits(1536), "1.5 KB"},
                 {ByteSizeToTextWithUnits(1048575), "1024 KB"},
                 {IntToRomanNumeral(1994), "MCMXCIV"},
                 {IntToRomanNumeral(4000), ""},
                 {Pluralize(0, "ship", "ships", "none"), "none"}});
    EXPECT_EQ(RomanNumeralToInt("MCMXCIV"), 1994);
    EXPECT_THROW(RomanNumeralToInt("Xi"), Error);
}

// Seconds round up, so 65.2 gives 01:06, and -0.5 becomes zero. The short form shows the largest
// unit and the one right below it: 86460 is a day, no hours and a minute, which leaves 1d. Huge
// values stop at 2147483647 seconds, or 24855 days and 3 hours.
TEST_F(TextTest, Durations) {
    ExpectTexts({{SecondsToTimeString(65.2f), "01:06"},
                 {SecondsToTimeString(90061), "25:01:01"},
                 {SecondsToTimeString(-5), "-00:05"},
                 {SecondsToTimeString(-0.5f), "0s"},
                 {SecondsToShortHumanTimeString(61), "1m 1s"},
                 {SecondsToShortHumanTimeString(3661), "1h 1m"},
                 {SecondsToShortHumanTimeString(86460), "1d"},
                 {SecondsToShortHumanTimeString(1e20f), "24855d 3h"}});
}

TEST_F(TextTest, PlaceholdersFollowTheCulture) {
    const DateTime moment = DateTime::FromLocal({2030, 3, 5, 17, 42, 9});
    // Doubled braces print one brace. The width counts characters and not bytes: ä takes two bytes
    // but still gets three spaces to fill four columns.
    EXPECT_EQ(FormatText("{0:n1} {1:d4} {{{2,4}|{3,-6}}} {4}", 1234.56f, 7, "ä", Side::Left, 0.1f),
              "1,234.6 0007 {   ä|Left  } 0.1");
    EXPECT_EQ(FormatValue(INFINITY, "N2"), "∞");
    Culture::SetName("de_DE");
    EXPECT_EQ(FormatText("{0:N2} {0:0.#} {1:G}", 1234.5f, moment), "1.234,50 1234,5 05.03.30, 17:42:09");
    // The dot stays a decimal point in parsing, even though German text groups thousands with it.
    EXPECT_EQ(StrToFloat("1.5"), 1.5f);
    EXPECT_LT(Culture::Compare("Äpfel", "Birnen"), 0);
}

TEST_F(TextTest, BrokenPlaceholdersFail) {
    // The only argument is a float, so index 1 is out of range and the integer format d2 does not
    // apply.
    for (const char* format : {"{1}", "{0", "0}", "{}", "{a}", "{-1}", "{0,x}", "{0,99999999}", "{0:d2}", "{0:N100}",
                               "{0:{0}}", "{99999999999}"}) {
        EXPECT_EQ(TryFormatText(format, MakeFormatArguments(1.5f)), std::nullopt) << format;
    }
}

TEST_F(TextTest, EscapesNeverGiveInvalidText) {
    ExpectTexts({{ParseUnicodeChars(R"(a\nb<br>\u00e9\u00E9\u12)"), "a\nb\né\\u00E9\\u12"},
                 {ParseUnicodeChars(R"(\ud83d\ude00)"), "😀"},
                 {ParseUnicodeChars(R"(\u0000\ud800\u0041\udc00)"), "\uFFFD\uFFFDA\uFFFD"},
                 {CapitalizeFirstLetter("čeština"), "Čeština"},
                 {std::string(Utf8::Prefix("aé😀", 3)), "aé"}});
    EXPECT_THAT(Chunks("äöüß!", 2), ElementsAre("äö", "üß", "!"));
}

TEST_F(TextTest, NumbersParseTolerantly) {
    EXPECT_EQ(StrToFloat(" -1,5e1 "), -15);
    // With both separators present the number is ambiguous, so the fallback is returned.
    EXPECT_EQ(StrToFloat("1.000,5", 7), 7);
    EXPECT_EQ(StrToInt(" +12 "), 12);
    EXPECT_EQ(StrToInt("3000000000", 7), 7);
}

TEST_F(TextTest, AFolderLinkEscapesWhatWouldEndThePath) {
    // A bare # would start the fragment of the link and cut the path off.
    OpenExplorer("/data/Isle #2 Backups");
    EXPECT_THAT(Device().OpenedLinks, ElementsAre("file:///data/Isle%20%232%20Backups"));
}

TEST_F(TextTest, TablesParseAndPrintBack) {
    // Text without a single line break gives no rows.
    EXPECT_TRUE(CSV().LoadFromString("no,line,break").Data.empty());
    CSV table;
    // Empty lines and carriage returns vanish, but a line holding one space is a row.
    table.LoadFromString("a,\"b,\"\"c\"\"\",\r\n\n\r \n");
    ASSERT_THAT(table.Data, ElementsAre(ElementsAre("a", "b,\"c\"", ""), ElementsAre(" ")));
    EXPECT_EQ(CSV().LoadFromString(table.ToString()).Data, table.Data);

    CSV wiki;
    wiki.AddLine("Name", "Cost");
    wiki.AddToLine(3, "-");
    wiki.CommitLine();
    // The dash cell gets a space after its bar, because |- would start a new row.
    EXPECT_EQ(wiki.ToFandomTable(), "{| class=\"fandom-table\"\n!Name\n!Cost\n|-\n|3\n| -\n|-\n|}");
    wiki.SaveToClipboard();
    EXPECT_EQ(CSV().LoadFromClipboard().Data, wiki.Data);
}

TEST_F(TextTest, ATableSavedInUtf16ReadsAsTheSameRows) {
    using namespace std::string_literals;
    const FilePath file = Files::DataFolder() / "Strings.csv";
    // key,en / A,Ö as spreadsheets write them, with CR LF; and as this game's tools write them.
    for (const std::string& bytes :
         {"\xFF\xFEk\0e\0y\0,\0e\0n\0\r\0\n\0A\0,\0\xD6\0\r\0\n\0"s, "\xFE\xFF\0k\0e\0y\0,\0e\0n\0\n\0A\0,\0\xD6"s,
          "\xEF\xBB\xBFkey,en\nA,Ö"s, "key,en\nA,Ö"s}) {
        // The literals carry the s suffix because they contain zero bytes, at which a plain C
        // string would end.
        Files::Write(file, bytes);
        EXPECT_THAT(CSV().LoadFromFile(file).Data, ElementsAre(ElementsAre("key", "en"), ElementsAre("A", "Ö")))
            << bytes.size();
    }
    // Ends in the unpaired surrogate U+DC00, which fails the whole load.
    Files::Write(file, "\xFF\xFEk\0e\0y\0\n\0\0\xDC"s);
    EXPECT_THROW(CSV().LoadFromFile(file), Error);
}

TEST_F(TextTest, TheTableCursorReadsTypedCells) {
    CSV table;
    ASSERT_TRUE(table.LoadFromString("abc,,\"1,5\", TRUE ,right,maybe\n").NextLine());
    int number = 1;
    // True means that the cell held text, not that it held a number: abc gives true, the empty
    // cell false. Both calls move the cursor on.
    EXPECT_TRUE(table.TryPopInt(number));
    EXPECT_FALSE(table.TryPopInt(number));
    EXPECT_EQ(table.PopFloat(), 1.5f);
    EXPECT_TRUE(table.PopBool());
    EXPECT_EQ(table.PopEnum<Side>(), Side::Right);
    // The failed read still consumes the cell, so the Peek after it is past the end of the row.
    EXPECT_THROW(table.PopBool(), Error);
    EXPECT_THROW(table.Peek(), Error);
    EXPECT_FALSE(table.NextLine());
}

}  // namespace
}  // namespace rz
