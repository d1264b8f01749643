/*
 * Checks JSON from single values up to whole files: the exact bytes written, what reads back, and
 * what must be refused. Small helpers wrap a lambda as a serializable object, turn it into text
 * and read a value back from it, so that a test states only the property it is about. Reading goes
 * through the loader, which yields an object, and then through typed accessors that convert or
 * throw. The file tests share the data folder of the fixture; background reads hand over their
 * error when the result is taken, while background writes answer false and report it.
 */
#include <gmock/gmock.h>

#include <bit>

#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFiles.h"
#include "platform/base/Enum.h"
#include "platform/system/Culture.h"
#include "platform/system/Disk.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::Pair;
using JsonTest = EngineTest;

// Only 0 and 5 have names, so the tests can also use values such as 77 and 12 that have none.
RZ_ENUM(Good, None = 0, Wood = 5);

/// Writes whatever it is told to.
struct Document final : IJsonSerializableObject {
    explicit Document(std::function<void(JsonWriter&)> write) : Write(std::move(write)) {}
    void WriteAsJson(JsonWriter& writer) const override { Write(writer); }
    void LoadFromJson(const JsonValue& json) override { Loaded = json; }

    std::function<void(JsonWriter&)> Write;
    JsonValue Loaded;
};

// The -1 marks a slot that no JSON has touched, which lets the populating test tell "left alone"
// from "set".
struct Slot {
    int Amount = -1;
    void WriteAsJson(JsonWriter& writer) const { WritePropertyNameAndValue(writer, "Amount", Amount); }
    // The current amount is passed as the fallback, so an object without this property leaves it
    // unchanged.
    void LoadFromJson(const JsonValue& json) { Amount = AsValue(json, "Amount", Amount); }
};

// The lambda runs between the braces of one object, so it must write properties and not bare
// values.
std::string TextOf(std::function<void(JsonWriter&)> write) {
    JsonWriter writer;
    WriteObject(writer, Document(std::move(write)));
    return writer.Finish();
}

// Goes through finished text and not just through a value in memory, so escaping, number
// formatting and parsing all take part. The result has the type that was put in.
template <class T>
T RoundTrip(const T& value) {
    const std::string text = TextOf([&](JsonWriter& writer) { WritePropertyNameAndValue(writer, "V", value); });
    return RequiredValue<T>(LoadFromText(text), "V");
}

TEST_F(JsonTest, ValuesSurviveUnderAGermanCulture) {
    // German writes a comma before decimals and points between thousands. A number formatted that
    // way would not be JSON, or would read back as another value.
    Culture::SetName("de_DE");
    // The added fraction makes sure that the moment does not fall on a whole second, so lost fine
    // digits would show.
    const DateTime moment = DateTime::Now().AddSeconds(0.1234567);
    EXPECT_EQ(RoundTrip(moment), moment);
    EXPECT_EQ(RoundTrip(INT64_MIN + 1), INT64_MIN + 1);
    // INT64_MAX leaves 1 when divided by 3, so the fraction can't be reduced. Its numerator has
    // more digits than a double holds and must be kept as an integer.
    EXPECT_EQ(RoundTrip(Rational(INT64_MAX, 3)).Numerator, INT64_MAX);
    EXPECT_EQ(RoundTrip(Good{77}), Good{77});
    EXPECT_EQ(RoundTrip(Vec2{1.5f, -1234.25f}), (Vec2{1.5f, -1234.25f}));
    // The NUL is appended separately because a string built from a plain literal ends at the first
    // one.
    const std::string awkward = std::string("Öde 島 😀 \"\\\n\x01") + '\0';
    EXPECT_EQ(RoundTrip(awkward), awkward);
    EXPECT_EQ(RoundTrip(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(RoundTrip(std::optional<std::string>("")), "");
    // The three bytes ED A0 80 encode a surrogate, which UTF-8 forbids, and become one replacement
    // character. C3 announces a second byte that never comes and becomes another.
    EXPECT_EQ(RoundTrip(std::string("a\xED\xA0\x80z\xC3")), "a\uFFFDz\uFFFD") << "bad bytes must not spoil the save";
}

TEST_F(JsonTest, TextsAreWrittenByteForByte) {
    // The written form is fixed: the same state must always come out as the same bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain ASCII ~\x7F", "\"plain ASCII ~\x7F\""},
        {R"({"s0":-6,"s1":14})", R"("{\"s0\":-6,\"s1\":14}")"},
        {"a\\b\n\r\t", R"("a\\b\n\r\t")"},
        {std::string("x\x01\x1F") + '\0' + "y", R"("x\u0001\u001f\u0000y")"},
        {"Öde 島 😀 end", "\"Öde 島 😀 end\""},
        {"bad\xC3", "\"bad\uFFFD\""},
        {"\xED\xA0\x80tail\xFF", "\"\uFFFDtail\uFFFD\""},
    };
    for (const auto& [text, written] : cases) {
        JsonWriter writer;
        writer.WriteValue(text);
        EXPECT_EQ(writer.Finish(), written) << text;
    }
    // Names are escaped like values when they need it.
    EXPECT_EQ(TextOf([](JsonWriter& writer) { WritePropertyNameAndValue(writer, "Na\"me", 1); }), R"({"Na\"me":1})");
}

TEST_F(JsonTest, ACharacterThatNeedsCareIsFoundAtEveryPlaceOfALongText) {
    // Plain stretches are checked several bytes at a time; the odd one out may stand anywhere among them.
    const std::pair<std::string, std::string> characters[] = {
        {"\"", R"(\")"},
        {"\\", R"(\\)"},
        {"\n", R"(\n)"},
        {"\x1F", R"(\u001f)"},
        {std::string(1, '\0'), R"(\u0000)"},
        {"\x7F", "\x7F"},
        {"é", "é"},
        {"\xFF", "\uFFFD"},
        {" ", " "},
    };
    // Lengths up to 18 reach past blocks of 8 and of 16 bytes, with a rest after them. They give
    // 171 pairs of length and place, each tried with every character of the table.
    for (std::size_t length = 1; length <= 18; ++length) {
        for (std::size_t place = 0; place < length; ++place) {
            for (const auto& [character, written] : characters) {
                // The length counts characters: the é brings two bytes, so its text is one byte
                // longer than the others.
                std::string text(length - 1, 'x');
                text.insert(place, character);
                JsonWriter writer;
                writer.WriteValue(text);
                // Both stretches of x must come out whole. For length 4 and place 1 the newline
                // gives "x\nxx", with the escape written as two characters.
                const std::string expected =
                    '"' + std::string(place, 'x') + written + std::string(length - 1 - place, 'x') + '"';
                ASSERT_EQ(writer.Finish(), expected) << "at " << place << " of " << length;
            }
        }
    }
}

TEST_F(JsonTest, NamesOfEveryLengthAreWrittenAsTheyStand) {
    // Names written out in the source are copied without a check, a few bytes at a time.
    const auto writeAll = [](JsonWriter& writer, auto nameOf) {
        // The value is the length of the name, so a name that was cut or overrun shows up beside
        // the number it should belong to.
        for (int length = 0; length <= 18; ++length) WritePropertyNameAndValue(writer, nameOf(length), length);
    };
    // Returning a JsonName made from a literal takes the path for names known at compile time. The
    // strings further down take the one for names that are only known at run time.
    const auto literal = [](int length) -> JsonName {
        constexpr JsonName NAMES[] = {"",
                                      "a",
                                      "ab",
                                      "abc",
                                      "abcd",
                                      "abcde",
                                      "abcdef",
                                      "abcdefg",
                                      "abcdefgh",
                                      "abcdefghi",
                                      "abcdefghij",
                                      "abcdefghijk",
                                      "abcdefghijkl",
                                      "abcdefghijklm",
                                      "abcdefghijklmn",
                                      "abcdefghijklmno",
                                      "abcdefghijklmnop",
                                      "abcdefghijklmnopq",
                                      "abcdefghijklmnopqr"};
        return NAMES[length];
    };
    std::vector<std::string> names;
    std::string expected = "{";
    for (int length = 0; length <= 18; ++length) {
        names.push_back(std::string("abcdefghijklmnopqr").substr(0, length));
        // Built by plain formatting, independently of the writer. Length 2, for example, adds a
        // comma, the name "ab" and the value 2.
        expected += fmt::format("{}\"{}\":{}", length == 0 ? "" : ",", names.back(), length);
    }
    expected += "}";
    EXPECT_EQ(TextOf([&](JsonWriter& writer) { writeAll(writer, literal); }), expected);
    // The same names as ordinary strings must give the same bytes, so the way a name is passed
    // never shows in the file.
    EXPECT_EQ(TextOf([&](JsonWriter& writer) { writeAll(writer, [&](int length) { return names[length]; }); }),
              expected);
}

TEST_F(JsonTest, FloatsAreWrittenInTheirShortestForm) {
    const std::pair<float, std::string_view> cases[] = {
        {1, "1.0"},         {0, "0.0"},          {-0.0f, "-0.0"},          {-7, "-7.0"},         {9999, "9999.0"},
        {-9999, "-9999.0"}, {10000, "10000.0"},  {1e6f, "1e+06"},          {123456, "123456.0"}, {0.5f, "0.5"},
        {-0.25f, "-0.25"},  {9999.5f, "9999.5"}, {16777216, "16777216.0"},
    };
    // Without the added .0, 10000 and 1e+04 are equally long and the plain form wins, while
    // 1000000 has seven characters against five for 1e+06. The .0 keeps a whole float recognisable
    // as a float, and the sign of -0.0 is kept.
    for (const auto& [value, written] : cases) {
        JsonWriter writer;
        writer.WriteValue(value);
        EXPECT_EQ(writer.Finish(), written) << value;
    }
}

TEST_F(JsonTest, EveryKindOfFloatComesBackBitForBit) {
    // Reading this by way of a double rounds twice, which can end on the neighbouring float.
    const float twiceRounded = 7.038531e-26f;
    for (const float value : {0.1f, -0.0f, 16777216.0f, 1e-45f, 3.4028235e38f, twiceRounded, INFINITY, -INFINITY}) {
        // The bits are compared because == takes -0.0 for 0.0. The list also holds the smallest
        // and the largest positive float.
        EXPECT_EQ(std::bit_cast<int>(RoundTrip(value)), std::bit_cast<int>(value)) << value;
    }
    // A NAN is checked only for being one, as it is unequal even to itself.
    EXPECT_TRUE(std::isnan(RoundTrip(NAN)));
}

TEST_F(JsonTest, AnArrayOfWholeNumbersIsWrittenAsItsValuesOneByOne) {
    // The numbers stand on both sides of each change in digit count up to 10000. INT_MIN is there
    // because its positive counterpart does not fit into an int.
    const std::vector<int> cases[] = {
        {}, {7}, {0, 9, 10, 99, 100, 101, 999, 1000, 1234, 9999, 10000, -1, -10, -100, INT_MAX, INT_MIN}};
    for (const std::vector<int>& values : cases) {
        // Indented output puts separators and line breaks between the values, so the fast path has
        // to match in both layouts.
        for (const bool indented : {false, true}) {
            JsonWriter together(indented);
            JsonWriter oneByOne(indented);
            // This call writes the brackets too, which is why only the other writer starts and
            // ends an array.
            together.WriteIntegers(values);
            oneByOne.WriteStartArray();
            for (const int value : values) oneByOne.WriteValue(value);
            oneByOne.WriteEndArray();
            EXPECT_EQ(together.Finish(), oneByOne.Finish()) << values.size() << " values, indented " << indented;
        }
    }
    EXPECT_EQ(TextOf([](JsonWriter& writer) {
                  WritePropertyNameAndValue(writer, "At", Vec2i{-3, 40});
              }),
              R"({"At":[-3,40]})");
}

TEST_F(JsonTest, CollectionsHaveTheirSavedForm) {
    const std::string text = TextOf([](JsonWriter& writer) {
        WritePropertyNameAndValue(writer, "Text", "yes");
        WritePropertyNameAndObject(writer, 12, Slot{1});
        WriteObjectList(writer, "List", std::vector{Slot{2}, Slot{3}});
        WriteObjectDictionary(writer, "Slots", Dictionary<Good, Slot>{{Good::Wood, {4}}});
        WriteCountDictionary(writer, "Pairs", CountDictionary<std::pair<Good, int>>{{{Good::Wood, 1}, 0}});
        WriteDictionary(writer, "Sets", Dictionary<Good, HashSet<Good>>{{Good::None, {Good::Wood}}});
        WriteArray(writer, "Empty", std::vector<float>());
    });
    // A dictionary becomes a list of key and value objects, since its keys need not be texts.
    // Enums are written as numbers, a pair as key is split into key and key2, and a stored count
    // of 0 is kept.
    EXPECT_EQ(text, R"({"Text":"yes","12":{"Amount":1},"List":[{"Amount":2},{"Amount":3}],)"
                    R"("Slots":[{"key":5,"value":{"Amount":4}}],"Pairs":[{"key":5,"key2":1,"value":0}],)"
                    R"("Sets":[{"key":0,"value":[5]}],"Empty":[]})");

    const JsonValue json = LoadFromText(text);
    // The list starts with one null entry. Finding 3 and not 2 at index 1 shows that the loaded
    // items replace it instead of following it.
    std::vector<std::unique_ptr<Slot>> list(1);
    DeserializeObjectList(json, "List", list);
    EXPECT_EQ(list.at(1)->Amount, 3);
    CountDictionary<std::pair<Good, int>> pairs;
    DeserializeCountDictionary(json, "Pairs", pairs);
    EXPECT_THAT(pairs, ElementsAre(Pair(Pair(Good::Wood, 1), 0)));
}

TEST_F(JsonTest, PopulatingNeitherAddsNorRemoves) {
    const JsonValue json = LoadFromText(R"({"List":[{"Amount":1},{"Amount":2}], "Floats":[1.5], "Half":[1,-2,9],
        "Slots":[{"key":5,"value":{"Amount":3}},{"key":6,"value":{"Amount":4}},{"key":0}]})");
    // One slot meets two objects: the first is filled, and the second is passed over instead of
    // making the list longer.
    std::vector<Slot> list(1);
    PopulateObjectList(json, "List", list);
    EXPECT_THAT(list, ElementsAre(testing::Field(&Slot::Amount, 1)));
    // One number meets two floats, so the second float keeps its 7.
    std::array floats{0.0f, 7.0f};
    PopulateArray(json, "Floats", floats);
    EXPECT_THAT(floats, ElementsAre(1.5f, 7));
    // Key 5 is filled with 3. Key 6 is not in the dictionary and is not added, and the entry for
    // key 0 brings no value, so that slot keeps its -1.
    Dictionary<Good, Slot> slots{{Good::None, {}}, {Good::Wood, {}}};
    PopulateObjectDictionary(json, "Slots", slots);
    EXPECT_EQ(std::tuple(slots.Count(), slots[Good::None].Amount, slots[Good::Wood].Amount), std::tuple(2, -1, 3));

    // Names are matched by case, so "list" does not find "List".
    EXPECT_FALSE(TryPopulateObject(json, "list", list[0]));
    // The third number is ignored, and the sign moves from the denominator to the numerator: 1
    // over -2 becomes -1/2.
    EXPECT_EQ(AsRational(json, "Half").ToString(), "-1/2");
    EXPECT_EQ(AsRational(json, "Absent").ToString(), "0/1");
}

TEST_F(JsonTest, WhatDoesNotFitThrows) {
    const JsonValue json = LoadFromText(R"({"Null":null, "Big":3000000000, "Huge":1e300, "Byte":256, "Short":[1],
        "Twice":[{"key":1,"value":1},{"key":1,"value":2}]})");
    // The fallback 0 is for a missing name only. A value that is there but does not fit must
    // throw, or damaged data would quietly turn into a default.
    for (const char* name : {"Null", "Big", "Huge", "Short"}) EXPECT_THROW(AsValue(json, name, 0), Error) << name;
    EXPECT_THROW(AsValue(json, "Huge", 0.0f), Error);
    // 256 is one more than a byte holds; it must not wrap round to 0.
    EXPECT_THROW(AsValue<std::uint8_t>(json, "Byte"), Error);
    EXPECT_THROW(AsVector2Int(json, "Short"), Error);
    EXPECT_THROW(AsObject(json, "Short"), Error);
    EXPECT_THROW(DeserializeArray(json, "Absent"), Error);
    CountDictionary<int> counts;
    EXPECT_THROW(DeserializeCountDictionary(json, "Twice", counts), Error);
    CountDictionary<std::pair<int, int>> pairs;
    // These entries also lack the key2 that the second half of a pair is read from.
    EXPECT_THROW(DeserializeCountDictionary(json, "Twice", pairs), Error);
}

TEST_F(JsonTest, AValueConvertsToTheTypeAskedForWhateverTheCulture) {
    // Under this culture the point in "2.5" would separate thousands, so the conversions must not
    // consult it.
    Culture::SetName("de_DE");
    const JsonValue json = LoadFromText(R"({"Digits":"12", "Number":3, "Spaced":" -7 ", "Fraction":"2.5",
        "Exponent":"1e3", "Quarter":0.25, "Exact":"9007199254740993", "Flag":true, "Word":" False ", "Zero":0,
        "At":["4","7"]})");
    EXPECT_EQ(AsValue<int>(json, "Digits"), 12);
    EXPECT_EQ(AsValue<std::uint8_t>(json, "Digits"), 12);
    EXPECT_EQ(AsValueCast<Good>(json, "Digits"), Good{12});
    EXPECT_EQ(AsValue<std::int64_t>(json, "Spaced"), -7);
    // This is 2^53 + 1, the first whole number that a double can't represent; on the way through
    // one it would become 9007199254740992.
    EXPECT_EQ(AsValue<std::int64_t>(json, "Exact"), 9007199254740993) << "not by way of a float";
    // A text with an exponent still counts as an int when its value is whole and in range.
    EXPECT_EQ(AsValue<int>(json, "Exponent"), 1000);
    EXPECT_EQ(AsValue<float>(json, "Fraction"), 2.5f);
    EXPECT_EQ(AsVector2Int(json, "At"), (Vec2i{4, 7}));
    EXPECT_EQ(AsValue<std::string>(json, "Number"), "3");
    EXPECT_EQ(AsValue<std::string>(json, "Quarter"), "0.25");
    EXPECT_EQ(AsValue<std::string>(json, "Flag"), "true");
    EXPECT_EQ(AsValue<int>(json, "Flag"), 1);
    // Spaces and capitals around the word do not matter, and a number other than 0, such as 3, is
    // true.
    EXPECT_EQ(std::tuple(AsValue<bool>(json, "Word"), AsValue<bool>(json, "Zero"), AsValue<bool>(json, "Number")),
              std::tuple(false, false, true));
}

TEST_F(JsonTest, WhatIsNoNumberOrOutOfRangeFailsAsItWould) {
    Culture::SetName("de_DE");
    const JsonValue json = LoadFromText(R"({"Word":"twelve", "Empty":"", "Infinite":"inf", "Hex":"0x10",
        "Comma":"2,5", "Signs":"+-1", "Big":"3000000000", "Byte":"256", "Negative":"-1", "Huge":"1e400",
        "Null":null, "List":[1], "Object":{}})");
    // "2,5" fails although the German culture is set. "3000000000" is a proper number but beyond
    // an int.
    for (const char* name :
         {"Word", "Empty", "Infinite", "Hex", "Comma", "Signs", "Big", "Huge", "Null", "List", "Object"}) {
        EXPECT_THROW(AsValue<int>(json, name), Error) << name;
    }
    // Both fit into an int and are therefore missing from the list above; only the narrower
    // unsigned type refuses them.
    for (const char* name : {"Byte", "Negative"}) EXPECT_THROW(AsValue<std::uint8_t>(json, name), Error) << name;
    // "1e400" is beyond even a double, so it must fail and not become infinity.
    for (const char* name : {"Word", "Huge", "Null", "Object"}) EXPECT_THROW(AsValue<float>(json, name), Error) << name;
    for (const char* name : {"Word", "Empty", "Null", "List"}) EXPECT_THROW(AsValue<bool>(json, name), Error) << name;
    for (const char* name : {"List", "Object"}) EXPECT_THROW(AsValue<std::string>(json, name), Error) << name;
}

TEST_F(JsonTest, OnlyObjectsAndNothingLoad) {
    for (const char* text : {"", " \r\n", "null", "\xEF\xBB\xBF", "\xEF\xBB\xBF{}"}) {
        // Blank text, null and a lone byte order mark all give an object without entries, so
        // callers need no separate case for nothing.
        EXPECT_EQ(LoadFromText(text).Count(), 0) << text;
    }
    // The brackets match, so only the depth is wrong. It must end in an ordinary error and not
    // exhaust the stack.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Each text breaks one rule, such as a root that is no object, a second root, a missing or
    // surplus comma, a leading zero or an unknown escape. The entry {0, 0} is a string of two NUL
    // bytes.
    for (const std::string& text : std::vector<std::string>{"[]",
                                                            "{\"a\":1",
                                                            "{}{}",
                                                            "{\"a\":\"\xFF\"}",
                                                            {0, 0},
                                                            deep,
                                                            "{\"a\":[1,2}",
                                                            "{\"a\":tru}",
                                                            "{\"a\":1}x",
                                                            "{\"a\":01}",
                                                            "{\"a\":\"\\q\"}",
                                                            "{\"a\" 1}",
                                                            "{\"a\":1,}",
                                                            "{\"a\":[1 2]}",
                                                            "{\"a\":-}",
                                                            "{\"a\":1e}",
                                                            "{\"a\":nul}"}) {
        // The message is cut to ten characters because the deep text has more than 200000.
        EXPECT_THROW(LoadFromText(text), Error) << text.substr(0, 10);
    }
    // Past the largest integer a number is read as a float.
    EXPECT_EQ(LoadFromText(R"({"a":18446744073709551615,"b":-9223372036854775808})")["a"].As<double>(),
              1.8446744073709552e19);
    // The least 64-bit integer has no positive counterpart of the same type, so reading the digits
    // first and negating them afterwards needs care.
    EXPECT_EQ(LoadFromText(R"({"b":-9223372036854775808})")["b"].As<std::int64_t>(), INT64_MIN);
}

TEST_F(JsonTest, ASaveKeptInUtf16OrUtf32LoadsByItsMark) {
    using namespace std::string_literals;
    const FilePath file = Files::DataFolder() / "slot.dat";
    // {"A":"Ö"}
    for (const std::string& bytes :
         {"\xFF\xFE{\0\"\0A\0\"\0:\0\"\0\xD6\0\"\0}\0"s, "\xFE\xFF\0{\0\"\0A\0\"\0:\0\"\0\xD6\0\"\0}"s,
          "\xFF\xFE\0\0{\0\0\0\"\0\0\0A\0\0\0\"\0\0\0:\0\0\0\"\0\0\0\xD6\0\0\0\"\0\0\0}\0\0\0"s}) {
        // The three forms are UTF-16 in both byte orders and UTF-32 with the low byte first. The
        // last one's mark begins with the same FF FE as the first one's, so the longer mark has to
        // be recognised before the shorter.
        Files::Write(file, bytes);
        EXPECT_EQ(AsValue<std::string>(LoadFromTextFileAsync(file).TakeResult(), "A"), "Ö") << bytes.size();
    }
    // A mark alone is an empty text, as the UTF-8 one is; a unit cut short is a damaged file.
    Files::Write(file, "\xFF\xFE");
    EXPECT_EQ(LoadFromTextFile(file).Count(), 0);
    // Five bytes: the mark, a complete brace, and only the first half of the closing one.
    Files::Write(file, "\xFF\xFE{\0}"s);
    EXPECT_THROW(LoadFromTextFileAsync(file).TakeResult(), Error);
}

TEST_F(JsonTest, TheTwoWritesDifferOnlyInTheByteOrderMark) {
    const Document document([](JsonWriter& writer) { WritePropertyNameAndValue(writer, "At", Vec2i{4, 7}); });
    const FilePath direct = Files::DataFolder() / "direct";
    const FilePath staged = Files::DataFolder() / "staged";
    WriteToTextFile(document, direct);
    // Serializing comes first and yields finished bytes, so the background write does not need the
    // document any more. Taking the result waits for the file, which the next line reads.
    EXPECT_TRUE(WriteToTextFileAsync(SerializeToMemoryStream(document), staged).TakeResult());
    EXPECT_EQ(Files::Read(staged), "\xEF\xBB\xBF" + Files::Read(direct));

    // Loading the staged file also shows that its mark is skipped. The last argument asks for
    // indented output: two spaces for each level and no line break at the end.
    SaveToTextFile(LoadFromTextFileAsync(staged).TakeResult(), direct, true);
    EXPECT_EQ(Files::Read(direct), "{\n  \"At\": [\n    4,\n    7\n  ]\n}");
    // The missing file is reported through the result and not by the call that starts the loading.
    EXPECT_ANY_THROW(LoadFromTextFileAsync(Files::DataFolder() / "missing").TakeResult());
}

TEST_F(JsonTest, ADocumentThatWouldNotParseNeverReachesAFile) {
    const FilePath file = Files::DataFolder() / "slot.tmp";
    // Earlier content makes it visible if a failed write so much as empties the file.
    Files::Write(file, "older");
    // The array is never ended, so the text would stop in the middle.
    const Document unclosed([](JsonWriter& writer) {
        writer.WritePropertyName("List");
        writer.WriteStartArray();
    });
    EXPECT_THROW(WriteToTextFile(unclosed, file), Error);
    // The direct write throws, but this path answers false. The serializing step and the writing
    // step each log an error, which is why two exceptions are taken below.
    EXPECT_FALSE(WriteToTextFileAsync(SerializeToMemoryStream(unclosed), file).TakeResult());
    EXPECT_EQ(Files::Read(file), "older");
    EXPECT_TRUE(Logged("Error in SerializeToMemoryStream!") && Logged("Error in WriteToTextFileAsync!"));
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(JsonTest, AFailedBackgroundWriteLeavesNoPartialFile) {
    // Leaves one byte behind before it fails, as a disk does that fills up halfway. Without that
    // byte there would be no partial file to remove.
    struct FullDisk : Disk {
        void Write(const FilePath& file, std::string_view bytes) override {
            Disk::Write(file, bytes.substr(0, 1));
            throw Error("The disk is full");
        }
    } disk;
    const FilePath file = Files::DataFolder() / "slot.bak";
    Files::UseDisk(&disk);
    // The text is valid JSON, so the disk is the only reason to fail.
    EXPECT_FALSE(WriteToTextFileAsync("{}", file).TakeResult());
    // The disk is a local object, so Files must let go of it before the test ends.
    Files::UseDisk(nullptr);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_THAT(TakeExceptions(), ElementsAre("The disk is full"));
}

}  // namespace
}  // namespace rz
