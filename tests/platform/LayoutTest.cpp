/*
 * Shows short pieces of markup on a canvas of 1080 by 1920 and checks where elements land, how
 * text is fitted and what is drawn. Expected places are written as text and compared with the
 * rounded box of the element named It. Boxes count downwards from the top edge, while drawn
 * vertices count upwards from the bottom.
 */
#include <gmock/gmock.h>

#include "platform/controls/Controls.h"
#include "platform/controls/Image.h"
#include "platform/controls/Text.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Texture.h"
#include "support/ScreenTest.h"

namespace rz {
namespace {

class Layout : public ScreenTest {
protected:
    /// Left, top, width and height.
    [[nodiscard]] std::string Place(std::string_view name) const {
        // Rounding to whole units lets a place be compared as a plain string, which also reads
        // well when a case fails.
        const Box box = Get<Element>(name).CanvasBox();
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", box.Left, box.Top, box.Width(), box.Height());
    }
};

TEST_F(Layout, PlacesElementsByTheirRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Box name='It' margin='10 20'/>", "20 10 1040 1900"},
        {"<Box name='It' at='bottom right' size='100 50' x='-5' y='5'/>", "975 1865 100 50"},
        {"<Box name='It' at='top' height='10%' max-width='600'/>", "240 0 600 192"},
        {"<Box name='It' anchor-top='0.25' anchor-left='0.5'/>", "540 1440 540 480"},
        {"<Row name='It' at='top left' padding='5' gap='10'><Box size='20'/><Box size='30'/></Row>", "0 0 70 40"},
        {"<Row gap='10' at='top'><Box size='60'/><Box grow='1'/><Box name='It' grow='3' height='20'/></Row>",
         "330 20 750 20"},
        {"<Row at='top'><Box grow='1' min-width='900'/><Box name='It' grow='1' height='20'/></Row>", "900 0 180 20"},
        {"<Row at='top' justify='between'><Box size='10'/><Box name='It' size='10'/></Row>", "1070 0 10 10"},
        {"<Column><Box size='99' hidden='true'/><Box at='top' size='99'/><Box name='It' height='5'/></Column>",
         "0 0 1080 5"},
        {"<Wrap gap='10'><Box size='600 40'/><Box name='It' size='600 20'/></Wrap>", "0 50 600 20"},
        {"<Grid columns='2' gap='80'><Box/><Box aspect='2'/><Box name='It' height='7'/></Grid>", "0 330 500 7"},
        {"<Grid cell='500 100' gap='80'><Box/><Box name='It'/></Grid>", "580 0 500 100"},
        {"<Column at='top'><Scroll name='It'><Box height='5000'/></Scroll><Box height='120'/></Column>",
         "0 0 1080 1800"},
        {"<Column at='top'><Scroll name='It'><Box height='50'/></Scroll><Box height='120'/></Column>", "0 0 1080 50"},
    };
    for (const auto& [xml, place] : cases) {
        Show(xml);
        EXPECT_EQ(Place("It"), place) << xml;
    }
}

TEST_F(Layout, FollowsChangesMadeWhileHidden) {
    Show(
        "<Column name='Outer' at='top left'><Box name='Fold'><Text name='Words' text='one' "
        "size='100'/></Box></Column>");
    const Vec2 oneLine = Get<Element>("Outer").Size();
    Named("Fold").SetActive(false);
    RunFrames();
    // The outer column has no size of its own, so it collapses to nothing once its only child is
    // hidden.
    EXPECT_EQ(Get<Element>("Outer").Size(), Vec2());

    // The text changes while nothing lays it out. Showing it again must measure the new content:
    // the same width and twice the height.
    Get<Text>("Words").SetContent("one\none");
    Named("Fold").SetActive(true);
    RunFrames();
    EXPECT_EQ(Get<Element>("Outer").Size(), (oneLine * Vec2{1, 2}));
}

TEST_F(Layout, TextWrapsThenShrinksThenIsCutOff) {
    // At 300 wide, three words take a line each. A word that cannot be broken, or two words held
    // to one line, are shrunk to fit. Four words on one line are too long even then and lose their
    // end.
    const struct {
        const char* Attributes;
        int Lines;
        bool IsCutOff;
    } cases[] = {{"text='mmm mmm mmm'", 3, false},
                 {"text='mmmmm'", 1, false},
                 {"text='mm mm' lines='1'", 1, false},
                 {"text='mmm mmm mmm mmm' lines='1'", 1, true}};
    for (const auto& [attributes, lines, isCutOff] : cases) {
        Show(fmt::format("<Text name='It' at='top left' width='300' size='100' {}/>", attributes));
        // The height is reckoned from the full size of 100 even in the cases where the letters are
        // shrunk.
        EXPECT_NEAR(Get<Element>("It").Size().y, 100 * ShapedText::LINE_HEIGHT * float(lines), 0.1) << attributes;
        EXPECT_EQ(Get<Text>("It").IsCutOff(), isCutOff) << attributes;
    }
}

TEST_F(Layout, MarkupLeavesOnlyItsGlyphs) {
    // Known tags vanish, but <0.1 and <x> are no tags and stay as text. The stray byte is not
    // valid UTF-8 and becomes the replacement character.
    const ShapedText text("<color=#ff0000>5</color> <font=\"Font Awesome 6 Pro\">\uf004</font><0.1 <x>\xff",
                          FontFace::Regular, true);
    std::u32string characters;
    for (const TextGlyph& glyph : text.Glyphs()) characters += glyph.Character;
    EXPECT_EQ(characters, U"5 \uf004<0.1 <x>\ufffd");
    EXPECT_EQ(text.Glyphs()[0].Tint, Color::Rgb(0xff0000));
    // The space after the closing tag has no tint of its own, so the colour ends with its tag.
    EXPECT_EQ(text.Glyphs()[1].Tint, std::nullopt);
    EXPECT_EQ(text.Glyphs()[2].Face, FontFace::Icons);
    // Index 0 is a font's glyph for missing characters, so any other index means the icon was
    // found.
    EXPECT_NE(text.Glyphs()[2].Index, 0u);
}

TEST_F(Layout, AListOfCardsIsClippedAndDrawnInThreeBatches) {
    const Texture page;
    const Sprite picture{.Name = "picture", .Page = &page, .Uv = {0, 0, 1, 1}, .Border = {}};
    Show(R"(<Scroll at='top' height='550' gap='40'><For each='n' in='1 2 3 4 5 6 7 8'>
              <Row background='#334455' radius='20'><Image size='100'><Text text='$n'/></Image><Text text='Card'/></Row>
            </For></Scroll>)");
    // The markup names no picture, so each image gets the sprite here, before drawing.
    for (Image* image : Screen->FindAllInTree<Image>()) image->Sprite = &picture;
    DrawList list;
    Controls::Draw(list);

    // Panels, pictures on them, and numbers on those.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[1].Source, &page);
    // Pictures are 100 high and cards 40 apart, so a fifth card starts at 560 or lower, outside
    // the 550 of the view. Four pictures of four vertices remain.
    EXPECT_EQ(list.Batches()[1].VertexCount, 4 * 4);
    // Clipping cuts the geometry itself: no vertex may lie below 1920 - 550 = 1370.
    for (const DrawList::Vertex& vertex : list.Vertices()) ASSERT_GE(vertex.Position.y, 1920 - 550);
}

}  // namespace
}  // namespace rz
