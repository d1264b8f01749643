#include <gmock/gmock.h>

#include "desktop/Window.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture.h"

namespace rz {
namespace {

constexpr std::uint8_t COVERED[] = {0, 51, 128, 255};
constexpr int WIDTH = static_cast<int>(std::size(COVERED));

/// One row of white that covers its pixels by the amounts above.
Texture Letters() {
    Texture texture;
    texture.Contents = Coverage({WIDTH, 1});
    std::ranges::copy(COVERED, texture.Contents.Values.begin());
    return texture;
}

/// Drawn from a texture whose pixels each hold their coverage alone, white comes out as the premultiplied white of
/// that coverage, tinted as a picture would be, also in a picture drawn after another.
TEST(SdlRendererTest, CoverageDrawsAsPremultipliedWhite) {
    Window window("test", Vec2i{320, 320}, Window::Kind::OffScreen);
    const Texture first = Letters();
    const Texture second = Letters();
    const Texture third = Letters();
    DrawList list;
    const Rect row{0, 0, WIDTH, 1};
    const Rect whole{0, 0, 1, 1};
    list.AddQuad(&first, row, whole, Color::White());
    ASSERT_EQ(Renderer::Current().Render(list, {WIDTH, 1}, Color::Clear()).Pixels.back(), (Pixel{255, 255, 255, 255}));
    list.AddQuad(&second, {0, 1, WIDTH, 1}, whole, Color::Rgb(0xff0000));
    list.AddQuad(&third, {0, 2, WIDTH, 1}, whole, Color::White().Faded(0.5f));
    const Picture picture = Renderer::Current().Render(list, {WIDTH, 3}, Color::Clear());

    // Rows of the picture run from the top, the list's from the bottom.
    for (int x = 0; x < WIDTH; ++x) {
        const int c = COVERED[x];
        SCOPED_TRACE(c);
        const Pixel white = picture.Pixels[static_cast<size_t>(2 * WIDTH + x)];
        EXPECT_EQ(white, (Pixel{COVERED[x], COVERED[x], COVERED[x], COVERED[x]}));
        const Pixel red = picture.Pixels[static_cast<size_t>(WIDTH + x)];
        EXPECT_EQ(red, (Pixel{COVERED[x], 0, 0, COVERED[x]}));
        const Pixel faded = picture.Pixels[static_cast<size_t>(x)];
        for (const std::uint8_t channel : {faded.r, faded.g, faded.b, faded.a}) EXPECT_NEAR(channel, c / 2.0, 1);
    }
}

}  // namespace
}  // namespace rz
