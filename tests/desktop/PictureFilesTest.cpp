/*
 * Encodes a small generated picture, writes it to the data folder and reads it back, whole or in
 * bands, to compare the pixels. PNG has to match exactly, while JPEG may differ a little and loses
 * its alpha. Damaged and missing files must fail, and the tests look for the file's name in the
 * error.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "desktop/PictureFiles.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using PictureFilesTest = EngineTest;

/// Every channel differs from the others and from pixel to pixel, so that a swap or a shift shows.
Picture Gradient() {
    // At 24 by 16 no channel overflows its byte: red reaches 230, green 225, blue falls to 85 and
    // alpha to 210.
    Picture picture({24, 16});
    for (int y = 0; y < picture.Size.y; ++y) {
        for (int x = 0; x < picture.Size.x; ++x) {
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 15),
                                static_cast<std::uint8_t>(200 - x * 5), static_cast<std::uint8_t>(255 - y * 3)};
        }
    }
    return picture;
}

Picture RoundTrip(const std::string& bytes, const char* name) {
    const FilePath file = Files::DataFolder() / name;
    Files::Write(file, bytes);
    return PictureFiles::Load(file);
}

TEST_F(PictureFilesTest, APngComesBackExactlyAndAJpegCloseWithoutItsTransparency) {
    const Picture picture = Gradient();
    const Picture png = RoundTrip(PictureFiles::EncodePng(picture), "picture.png");
    EXPECT_EQ(png.Size, picture.Size);
    EXPECT_TRUE(png.Pixels == picture.Pixels);

    const Picture jpeg = RoundTrip(PictureFiles::EncodeJpeg(picture, 95), "picture.jpg");
    // Stops the test on a wrong size, because the loop below indexes both pixel lists by one
    // count.
    ASSERT_EQ(jpeg.Size, picture.Size);
    int largestError = 0;
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
        const Pixel want = picture.Pixels[i];
        const Pixel got = jpeg.Pixels[i];
        // Alpha is left out of the error, since JPEG stores none and it comes back as 255
        // throughout.
        for (const auto& [a, b] : {std::pair(want.r, got.r), {want.g, got.g}, {want.b, got.b}})
            largestError = std::max(largestError, std::abs(a - b));
        EXPECT_EQ(got.a, 255);
    }
    EXPECT_LT(largestError, 24);
}

TEST_F(PictureFilesTest, APngReadInBandsIsThePictureRowForRow) {
    const Picture picture = Gradient();
    const FilePath file = Files::DataFolder() / "picture.png";
    Files::Write(file, PictureFiles::EncodePng(picture));
    Picture joined;
    std::vector<int> tops;
    // The size callback has to come before the first band, as it allocates the picture that the
    // bands are copied into.
    PictureFiles::LoadPngInBands(
        file, 5, [&](Vec2i size) { joined = Picture(size); },
        [&](Picture& band, int top) {
            tops.push_back(top);
            // A failure here leaves only this callback, but does so before the copy can run with a
            // wrong row length.
            ASSERT_EQ(band.Size.x, picture.Size.x);
            std::ranges::copy(band.Pixels, joined.Pixels.begin() + top * picture.Size.x);
        });
    // Sixteen rows in bands of five leave a last band with the single row 15.
    EXPECT_THAT(tops, testing::ElementsAre(0, 5, 10, 15));
    EXPECT_TRUE(joined.Pixels == picture.Pixels);
}

TEST_F(PictureFilesTest, AFileThatIsNoPictureFailsWithItsName) {
    Files::Write(Files::DataFolder() / "broken.png", "\x89PNG\r\n\x1a\n and then nothing");
    EXPECT_THAT([] { PictureFiles::Load(Files::DataFolder() / "broken.png"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("broken.png")));
    EXPECT_ANY_THROW(PictureFiles::Load(Files::DataFolder() / "missing.png"));
    const auto readInBands = [](const char* name) {
        PictureFiles::LoadPngInBands(
            Files::DataFolder() / name, 8, [](Vec2i) {}, [](Picture&, int) {});
    };
    EXPECT_THAT([&] { readInBands("broken.png"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("broken.png")));
    EXPECT_THAT([&] { readInBands("missing.png"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("missing.png")));
    // Cut off among the rows: the header reads, the pixels do not.
    const std::string whole = PictureFiles::EncodePng(Gradient());
    // Half of the file keeps the header intact, so the size callback can run before the error
    // comes.
    Files::Write(Files::DataFolder() / "cut.png", whole.substr(0, whole.size() / 2));
    EXPECT_THAT([&] { readInBands("cut.png"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("cut.png")));
}

}  // namespace
}  // namespace rz
