/*
 * Checks the engine's services for files, preferences, text encodings, dates, frame time, random
 * numbers and input. Most tests run on EngineTest's temporary data folder and simulated clock,
 * while the input test drives an Input of its own. Tests that swap the disk or the time zone
 * change state of the whole process, so they put it back before they end.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "platform/base/ScopeExit.h"
#include "platform/input/Input.h"
#include "platform/system/Disk.h"
#include "platform/system/Preferences.h"
#include "platform/system/RandomGenerator.h"
#include "platform/system/Time.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using SystemTest = EngineTest;
using namespace std::string_literals;

// Leaves half of the bytes in the file before it throws, so a caller that writes straight over its
// target would be caught with a damaged file.
struct FullDisk : Disk {
    void Write(const FilePath& file, std::string_view bytes) override {
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        throw Error("full");
    }
};

TEST_F(SystemTest, PreferencesSurviveARestartAndAFailedWrite) {
    const FilePath file = Files::DataFolder() / "preferences.txt";
    // The value holds the characters that a line-based key=value format has to escape: the equals
    // sign, a line break, and backslashes both before an n and at the end.
    const std::string awkward = "a=b\nc\\n\\";
    Preferences::Open(file);
    Preferences::SetString("slot", awkward);
    Preferences::SetInt("size", -3);
    ASSERT_TRUE(Preferences::Save());

    // The disk is a local object, so it must be taken out of use before the test returns.
    FullDisk disk;
    Files::UseDisk(&disk);
    Preferences::SetInt("size", 4);
    EXPECT_FALSE(Preferences::Save());
    Files::UseDisk(nullptr);

    // Opening again drops the 4 that was held in memory, so the values that follow come from the
    // file of the successful save.
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("slot"), awkward);
    EXPECT_EQ(Preferences::GetInt("size"), -3);
    // One file in the folder means that the failed save left no partial file beside the old one.
    EXPECT_EQ(Files::List(Files::DataFolder()).size(), 1u);
}

// The order makes a replacement survive a crash. The new bytes are flushed before the rename, so
// the name cannot come to point at unwritten content, and the folder is flushed afterwards so that
// the rename itself lasts.
TEST_F(SystemTest, AReplacedFileIsOnTheDiskBeforeItsNameMovesAndTheNameAfter) {
    // Each call is noted and then carried out, so the file can also be read back at the end.
    struct RecordingDisk : Disk {
        void Write(const FilePath& file, std::string_view bytes) override {
            Steps.push_back("write " + file.filename().string());
            Disk::Write(file, bytes);
        }
        void Flush(const FilePath& fileOrFolder) override {
            Steps.push_back("flush " + fileOrFolder.filename().string());
            Disk::Flush(fileOrFolder);
        }
        void Rename(const FilePath& from, const FilePath& to) override {
            Steps.push_back("rename " + from.filename().string() + " " + to.filename().string());
            Disk::Rename(from, to);
        }
        std::vector<std::string> Steps;
    } disk;
    const FilePath folder = Files::DataFolder() / "slots";
    Files::CreateFolder(folder);
    // The old content is written before the recording disk is in use, which keeps this write out
    // of the steps.
    Files::Write(folder / "game.dat", "old");
    Files::UseDisk(&disk);
    Files::Replace(folder / "game.dat", "new");
    Files::UseDisk(nullptr);
    EXPECT_THAT(disk.Steps, testing::ElementsAre("write game.dat.part", "flush game.dat.part",
                                                 "rename game.dat.part game.dat", "flush slots"));
    EXPECT_EQ(Files::Read(folder / "game.dat"), "new");
}

/// The text behind its byte-order mark, in 16-bit or 32-bit units of either byte order.
template <class Unit>
std::string Encoded(const std::basic_string<Unit>& text, bool isBigEndian) {
    std::string bytes;
    // The mark goes through the same loop as the text, so its bytes follow the chosen order: in
    // 16-bit units FF FE for little-endian and FE FF for big-endian.
    for (const Unit unit : std::basic_string<Unit>(1, 0xFEFF) + text) {
        for (std::size_t i = 0; i < sizeof(Unit); ++i) {
            // Picks the byte to write next. For a 32-bit unit in big-endian order the shifts run
            // 24, 16, 8, 0, and in little-endian order 0, 8, 16, 24.
            const std::size_t shift = 8 * (isBigEndian ? sizeof(Unit) - 1 - i : i);
            bytes += static_cast<char>(unit >> shift & 0xFF);
        }
    }
    return bytes;
}

// The sample holds characters of one, two, three and four UTF-8 bytes. The last needs a surrogate
// pair in 16-bit units. The line end is CR LF and must come back unchanged.
TEST_F(SystemTest, AByteOrderMarkSelectsTheEncodingOfATextFile) {
    const std::string text = "{\"Name\":\"Öde 島 😀\"}\r\n";
    const std::u16string wide = u"{\"Name\":\"Öde 島 😀\"}\r\n";
    const std::u32string wider = U"{\"Name\":\"Öde 島 😀\"}\r\n";
    const FilePath file = Files::DataFolder() / "text";
    const std::string encodings[] = {text,
                                     "\xEF\xBB\xBF" + text,
                                     Encoded(wide, false),
                                     Encoded(wide, true),
                                     Encoded(wider, false),
                                     Encoded(wider, true)};
    for (const std::string& bytes : encodings) {
        Files::Write(file, bytes);
        EXPECT_EQ(Files::ReadText(file), text) << bytes.size() << " bytes";
    }
    // A mark alone is an empty text; bytes without a mark of these encodings stand as they are, even where another
    // encoding's mark begins them.
    for (const std::string& mark : {"\xEF\xBB\xBF"s, "\xFF\xFE"s, "\xFE\xFF"s, "\xFF\xFE\0\0"s, "\0\0\xFE\xFF"s}) {
        Files::Write(file, mark);
        EXPECT_EQ(Files::ReadText(file), "") << mark.size() << " bytes";
    }
    for (const std::string& bytes : {""s, "\xFE"s, "\xFF{}"s, "+/v8-"s, "\xEF\xBB"s, "\xFB\xEE\x28"s}) {
        Files::Write(file, bytes);
        EXPECT_EQ(Files::ReadText(file), bytes);
    }
}

TEST_F(SystemTest, BytesThatTheirMarkedEncodingDoesNotAllowThrow) {
    // In the case beyond the last code point, the bytes 00 00 11 00 make 0x110000 in little-endian
    // order, one more than the highest code point 0x10FFFF. In the one after it, 00 00 D8 00 makes
    // 0xD800 in big-endian order, which is a surrogate.
    const std::string damaged[] = {
        "\xFF\xFE{\0}"s,            // an odd number of bytes
        "\xFE\xFF\0{\0"s,           // the same, big-endian
        "\xFF\xFE\x3D\xD8{\0"s,     // a high surrogate without its low one
        "\xFF\xFE{\0\x3D\xD8"s,     // the same, at the end
        "\xFE\xFF\xDC\0\0{"s,       // a low surrogate alone
        "\xFF\xFE\0\0\0\0\x11\0"s,  // beyond the last code point
        "\0\0\xFE\xFF\0\0\xD8\0"s,  // a surrogate as a code point
        "\xFF\xFE\0\0{\0\0"s,       // a 32-bit unit cut short
    };
    const FilePath file = Files::DataFolder() / "text";
    for (const std::string& bytes : damaged) {
        Files::Write(file, bytes);
        EXPECT_THROW(Files::ReadText(file), Error) << testing::PrintToString(bytes);
    }
}

TEST_F(SystemTest, DatesKeepEveryTickInTheirSavedForm) {
    // The added 0.0000001 seconds are a single tick, so a saved form that rounds to anything
    // coarser fails the comparison below.
    const DateTime moment = DateTime::FromLocal({2031, 2, 3, 4, 5, 6}).AddSeconds(0.0000001);
    // The sign bit marks a local time, which makes the saved number negative.
    EXPECT_LT(moment.ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(moment.ToBinary()), moment);
    EXPECT_EQ(moment.Format("_yy_MM_dd_HH_mm_ss yyyy"), "_31_02_03_04_05_06 2031");
    // The number has no kind bit set, so it counts as plain ticks: 4e18 of them are 4e11 seconds,
    // over 12,000 years and out of range.
    EXPECT_THROW(DateTime::FromBinary(4'000'000'000'000'000'000), Error);
    // Steps far beyond the range must stop at its ends instead of overflowing; the second one ends
    // at the earliest moment, which equals a default DateTime.
    EXPECT_EQ(moment.AddSeconds(1e300).AddSeconds(-1e300), DateTime());
}

TEST_F(SystemTest, DatesWrittenElsewhereWithoutTheLocalMarkAreReadAsTheirKindSays) {
    // The value is copied because the setenv calls below may invalidate the pointer that getenv
    // returns. An empty TZ counts as unset and is removed at the end.
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    // Runs on every way out of the test, exceptions included. The C library takes up a changed TZ
    // for local time with tzset.
    const ScopeExit restoreZone([&] {
        zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
        tzset();
    });
    // Masks the lower 62 bits, which hold the ticks. The two bits above them tell the kind of
    // time.
    constexpr std::int64_t TICKS = (1ll << 62) - 1;
    // Under UTC0 the local and the universal reading agree, so the ticks are those of the reading
    // itself. It leaves the clock on EAST-3, which the checks in the loop rely on. POSIX counts
    // west as positive, so that zone is three hours ahead of UTC.
    const auto ticksOf = [](LocalTime reading) {
        setenv("TZ", "UTC0", 1);
        tzset();
        const std::int64_t ticks = DateTime::FromLocal(reading).ToBinary() & TICKS;
        setenv("TZ", "EAST-3", 1);
        tzset();
        return ticks;
    };

    // The readings cover a leap day, the day after one in a century year that has it, and a moment
    // before 1970.
    for (const LocalTime reading : {LocalTime{2031, 2, 3, 4, 5, 6}, LocalTime{2028, 2, 29, 23, 59, 59},
                                    LocalTime{2000, 3, 1, 0, 0, 0}, LocalTime{1900, 12, 31, 12, 30, 0}}) {
        const std::int64_t ticks = ticksOf(reading);
        const std::string shown = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", reading.Year, reading.Month,
                                              reading.Day, reading.Hour, reading.Minute, reading.Second);
        // Without a zone, what the clock showed; marked UTC, the moment three hours later on this clock.
        EXPECT_EQ(DateTime::FromBinary(ticks).Format("yyyy-MM-dd HH:mm:ss"), shown);
        // The shift binds tighter than the or, so this sets bit 62, the UTC mark. A stored
        // 04:05:06 shows as 07:05:06 in this zone, and taking off three hours gives the reading
        // again.
        EXPECT_EQ(DateTime::FromBinary(ticks | 1ll << 62).AddSeconds(-3 * 3600).Format("yyyy-MM-dd HH:mm:ss"), shown);
        EXPECT_DOUBLE_EQ(DateTime::FromBinary(ticks + 1).SecondsSince(DateTime::FromBinary(ticks)), 1e-7);
    }
    EXPECT_EQ(DateTime::FromBinary(0), DateTime());
}

// The hour passes between two frames, and the second frame's delta must be cut to the maximum.
TEST_F(SystemTest, AnAbsenceIsNotCountedAsFrameTime) {
    RunFrames();
    Time::Pass(3600);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::Delta(), Time::MAX_FRAME_SECONDS);
}

// The number repeats with the same start, but the identifier must not, or replaying a seed would
// hand out the same identifier twice. The pattern is that of a version 4 UUID: a 4 opens the third
// group and 8, 9, a or b the fourth.
TEST_F(SystemTest, ARandomScopeRepeatsItsDrawsAndLeavesTheSequenceAlone) {
    const RandomState state = RandomGenerator::State();
    const auto drawFrom = [](RandomState start) {
        const RandomScope scope(start);
        return std::pair(RandomGenerator::Range(MIN_INT, MAX_INT), RandomGenerator::NewUuid());
    };
    const auto first = drawFrom({{1, -2, 3, -4}});
    const auto second = drawFrom({{1, -2, 3, -4}});
    EXPECT_EQ(first.first, second.first);
    EXPECT_NE(first.second, second.second);
    EXPECT_THAT(first.second,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // The scope has ended here, so the state from before both draws must be back.
    EXPECT_EQ(RandomGenerator::State(), state);
}

// All the events are queued before the first frame. Press and release need a frame each, or a
// quick click would go unseen. The move to 50, 60 comes after the release in the queue, so the
// release still reports 5, 6. The touch likewise shows its beginning and its end in separate
// frames and is gone in the next.
TEST(InputTest, TheQuickestClickAndTapTakeTwoFramesAndKeepTheirPlaces) {
    Input input;
    input.Post(Input::MouseMove{{5, 6}});
    input.Post(Input::MouseButton{0, true});
    input.Post(Input::MouseButton{0, false});
    input.Post(Input::MouseMove{{50, 60}});
    input.Post(Touch{7, {1, 2}, TouchPhase::Began});
    input.Post(Touch{7, {1, 2}, TouchPhase::Ended});

    input.BeginFrame();
    EXPECT_TRUE(input.WasMousePressed(0));
    input.BeginFrame();
    EXPECT_TRUE(input.WasMouseReleased(0));
    EXPECT_EQ(input.MousePosition(), (Vec2{5, 6}));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].Phase, phase);
    }
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace rz
