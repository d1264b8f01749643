/*
 * Runs the art baker on small drawings in a temporary folder and checks what comes out. Write puts
 * an SVG file into the art folder, and Bake composes the drawings, paints them through the cache
 * and writes the atlas. Tests then look at the returned images, or read the written index back
 * with ReadIndex and ReadPages, which need a Bake before them. Art and cache last for one test, so
 * a second Bake meets what the first one left.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

#include "Atlas.h"
#include "Composer.h"
#include "Support.h"

namespace rz::art {
namespace {

namespace fs = std::filesystem;

// Opaque colours with alpha in the top byte, then red, green and blue.
constexpr uint32_t RED = 0xffff0000;
constexpr uint32_t GREEN = 0xff00ff00;
constexpr uint32_t BLUE = 0xff0000ff;
constexpr uint32_t WHITE = 0xffffffff;

class BakerTest : public testing::Test {
protected:
    ~BakerTest() override { fs::remove_all(Folder); }

    // Wraps the body in a frame of 128 by 128. Writing the same file again replaces it, which the
    // tests of the cache and the faults rely on.
    void Write(const std::string& file, const std::string& body) const {
        fs::create_directories((Folder / "art" / file).parent_path());
        std::ofstream(Folder / "art" / file) << R"(<svg data-frame="0 0 128 128">)" << body << "</svg>";
    }

    std::map<std::string, Bitmap> Bake() const {
        const std::vector<Drawing> drawings = Compose(Library(Folder / "art"));
        const std::vector<Painting> paintings = PaintCached(drawings, Folder / "cache");
        WriteAtlas(paintings, Folder / "atlas");
        std::map<std::string, Bitmap> images;
        for (const Painting& painting : paintings) images[painting.Source->Name] = painting.Image;
        return images;
    }

    /// The numbers of each sprite's line in the atlas.
    std::map<std::string, std::vector<double>> ReadIndex() const {
        std::map<std::string, std::vector<double>> sprites;
        std::ifstream in(Folder / "atlas/atlas.txt");
        // The stream takes the first two words and getline the rest, so lines of another kind are
        // read to their end and skipped.
        for (std::string kind, name, rest; in >> kind >> name && std::getline(in, rest);) {
            if (kind == "sprite") sprites[name] = Split<double>(rest);
        }
        return sprites;
    }

    /// The sprites listed on each page of the atlas, by the page's group and look.
    std::map<std::string, std::set<std::string>> ReadPages() const {
        std::map<std::string, std::set<std::string>> pages;
        std::ifstream in(Folder / "atlas/atlas.txt");
        std::string page;
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> words = Split(line);
            if (words.at(0) == "page") {
                // The group is the page's file name up to its first hyphen. A fifth word, if there
                // is one, is the look and is added after a space, as in "town.orc orc".
                page = words.at(1).substr(0, words.at(1).find('-')) + (words.size() > 4 ? " " + words.at(4) : "");
                // Creates the entry, so that a page without sprites shows up too.
                pages[page];
            } else {
                pages[page].insert(words.at(1));
            }
        }
        return pages;
    }

    // The name holds only the process id, so tests in one process share the path, and the
    // destructor has to clear it for the next.
    const fs::path Folder = fs::temp_directory_path() / fmt::format("art-baker-test-{}", getpid());
};

// The hut takes the plain red and the house the green of its kit. In the orc look, blue replaces
// even the kit's green, but the chapel's own style still wins with white. The icon shows the house
// together with its kit.
TEST_F(BakerTest, LookHoldsOverKitAndStyleOverBoth) {
    Write("kit/walls.svg", R"-(
        <defs style="--wall:#f00"><rect id="wall" x="8" y="8" width="8" height="8" fill="var(--wall)"/></defs>
        <defs data-name="Brick" style="--wall:#0f0"/>
        <defs data-look="orc" style="--wall:#00f"/>)-");
    Write("town.svg", R"(<g data-looks="orc">
        <use id="hut" href="#wall"/><use id="house" href="#wall" data-kit="Brick"/>
        <use id="chapel" href="#wall" style="--wall:#fff"/><use id="icon" href="#house"/></g>)");
    const auto images = Bake();
    const std::map<std::string, uint32_t> expected{
        {"hut", RED}, {"house", GREEN}, {"house.orc", BLUE}, {"chapel.orc", WHITE}, {"icon", GREEN}};
    // Images are cut to what is drawn, so 0,0 is a pixel of the wall and not the empty corner of
    // the frame.
    for (const auto& [name, colour] : expected) EXPECT_EQ(images.at(name).At(0, 0), colour) << name;
}

TEST_F(BakerTest, EachLookHasPagesWithAllThatItDraws) {
    Write("kit/walls.svg", R"-(
        <defs style="--wall:#f00"><rect id="wall" x="8" y="8" width="8" height="8" fill="var(--wall)"/></defs>
        <defs data-look="orc" style="--wall:#00f"/>)-");
    Write("town.svg", R"(<g data-looks="orc"><use id="hut" href="#wall"/></g><use id="well" href="#wall"/>
        <g data-page="terrain"><use id="grass" href="#wall"/></g>)");
    Bake();
    // The well has no orc look, so the orc look draws the plain one; the terrain has no look of its own.
    using Names = std::set<std::string>;
    EXPECT_THAT(ReadPages(), testing::ElementsAre(testing::Pair("terrain", Names{"grass"}),
                                                  testing::Pair("town", Names{"hut", "well"}),
                                                  testing::Pair("town.orc orc", Names{"hut.orc", "well"})));
}

TEST_F(BakerTest, AnIconCutToItsInkIsDrawnWhereItsFrameHadIt) {
    Write("icons.svg", R"(<g data-page="icons" data-fit="frame" data-pivot="64 64">
        <rect id="icon" x="37" y="70" width="30" height="21" fill="#f00" opacity=".5"/></g>)");
    const Bitmap frame = Bake().at("icon");
    const std::vector<double> line = ReadIndex().at("icon");
    ASSERT_EQ(line.size(), 15U) << "the frame and where in it the part begins follow the borders";
    // The line begins with the part's place and size on the page, followed by the pivot. The
    // frame's size is at 11 and 12, and the part's offset in the frame at 13 and 14.
    const int x = static_cast<int>(line[0]), y = static_cast<int>(line[1]);
    const int width = static_cast<int>(line[2]), height = static_cast<int>(line[3]);
    const int left = static_cast<int>(line[13]), top = static_cast<int>(line[14]);
    EXPECT_THAT(std::vector(line.begin() + 11, line.end()), testing::ElementsAre(128, 128, left, top));
    // The part must take less than an eighth of the frame, 2048 pixels; the rectangle itself
    // covers 630.
    EXPECT_LT(width * height, 128 * 128 / 8);
    // Drawn over its place in the frame, the part shows the frame's pixels, and the frame has none elsewhere.
    fs::path page;
    // The page is found by the start of its name, which is its group.
    for (const auto& entry : fs::directory_iterator(Folder / "atlas")) {
        if (entry.path().filename().string().starts_with("icons-")) page = entry.path();
    }
    const Surface surface(cairo_image_surface_create_from_png(page.c_str()), cairo_surface_destroy);
    const auto* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < 128; ++row) {
        for (int column = 0; column < 128; ++column) {
            const bool isDrawn = column >= left && column < left + width && row >= top && row < top + height;
            const uint32_t alpha = frame.At(column, row) >> 24;
            // Moves from the frame to the page: subtracting left and top gives the place within
            // the part, adding x and y the place on the page. The stride counts bytes, and a pixel
            // has four. It is read only where isDrawn holds.
            const auto* shown = pixels + (y + row - top) * stride + (x + column - left) * 4;
            EXPECT_EQ(isDrawn ? reinterpret_cast<const uint32_t*>(shown)[0] >> 24 : 0, alpha) << column << "," << row;
        }
    }
    // The pivot, given from the part's bottom left, is still the middle of the frame.
    EXPECT_NEAR(line[4] * width + left, 64, 0.01);
    // The pivot counts upwards, so the empty strip of the frame below the part is added. A part of
    // exactly 30 by 21 at 37,70 would leave 128 - 70 - 21 = 37 below it.
    EXPECT_NEAR(line[5] * height + (128 - top - height), 64, 0.01);
}

TEST_F(BakerTest, BlobQuartersFollowTheMask) {
    Write("sea.svg", R"(<defs>
        <rect id="b-fill" width="99" height="99" fill="#fff"/><rect id="b-top" width="99" height="99" fill="#f00"/>
        <rect id="b-side" width="99" height="99" fill="#0f0"/><rect id="b-inner" width="99" height="99" fill="#00f"/>
        <rect id="b-outer" width="99" height="99"/></defs><g id="sea" data-blob="b" data-fit="tile"/>)");
    const auto images = Bake();
    // A corner matters only when both sides next to it are filled, which leaves 47 of the 256
    // masks.
    EXPECT_EQ(images.size(), 47U);
    const auto quarters = [&](const char* name) {
        const Bitmap& tile = images.at(name);
        // The four pixels around the middle, one from each quarter: top left, top right, bottom
        // left, bottom right.
        return std::array{tile.At(63, 63), tile.At(64, 63), tile.At(63, 64), tile.At(64, 64)};
    };
    // 208 is 128 + 64 + 16: right, bottom and the corner between them are filled. So the bottom
    // right quarter is plain fill, the top left is an outer corner, and the other two are edges.
    // The outer piece has no fill attribute and is black, as SVG prescribes.
    EXPECT_THAT(quarters("sea.208"), testing::ElementsAre(0xff000000, RED, GREEN, WHITE));
    // 223 is 255 - 32: only the bottom left neighbour is absent, which gives that quarter the
    // inner corner.
    EXPECT_THAT(quarters("sea.223"), testing::ElementsAre(WHITE, WHITE, BLUE, WHITE));
}

TEST_F(BakerTest, TrimmingKeepsThePivotAndTwinsShareTheirPlace) {
    Write("a.svg", R"(<g data-pivot="20 50" data-scale="2">
        <rect id="a" x="10" y="20" width="40" height="40"/><rect id="twin" x="20" y="10" width="40" height="40"/></g>)");
    Bake();
    const auto index = ReadIndex();
    // At scale 2, the side of 40 becomes 80 pixels. The pivot is a share of the size from the
    // bottom left: (20 - 10) / 40 and (60 - 50) / 40 are both 0.25.
    EXPECT_THAT(index.at("a"), testing::ElementsAre(4, 4, 80, 80, 0.25, 0.25, 256, 0, 0, 0, 0));
    // The twin's bottom left corner is the pivot itself, hence 0 and 0. Its pixels equal those of
    // the first, so both lines name the same place.
    EXPECT_THAT(index.at("twin"), testing::ElementsAre(4, 4, 80, 80, 0, 0, 256, 0, 0, 0, 0));
}

TEST_F(BakerTest, SpritesAreAlignedAndKeepTheirGutters) {
    std::string body;
    for (int i = 1; i <= 120; ++i) {
        // The widths run from 1 to 120 without repeating, so no two sprites are twins that share a
        // place, which would break the check of the gaps.
        body += fmt::format(R"(<rect id="r{0}" x="1" y="1" width="{0}" height="{1}"/>)", i, i * 37 % 101 + 1);
    }
    Write("a.svg", body);
    Bake();
    const auto index = ReadIndex();
    ASSERT_EQ(index.size(), 120U);
    for (const auto& [name, a] : index) {
        EXPECT_EQ(static_cast<int>(a[0]) % 4 + static_cast<int>(a[1]) % 4, 0) << name;
        for (const auto& [other, b] : index) {
            // The widest distance on any of the four sides; it is negative when two sprites
            // overlap. One at x 4 with width 10 ends at 14, so a neighbour to its right may start
            // at 22, or at 24 once aligned to 4.
            const double gap =
                std::max({b[0] - a[0] - a[2], a[0] - b[0] - b[2], b[1] - a[1] - a[3], a[1] - b[1] - b[3]});
            EXPECT_TRUE(name == other || gap >= 8) << name << " and " << other;
        }
    }
}

TEST_F(BakerTest, CacheSeesAChangedKitAndSurvivesACutFile) {
    Write("a.svg", R"-(<rect id="a" x="8" y="8" width="8" height="8" fill="var(--paint)"/>)-");
    Write("kit/paint.svg", R"(<defs style="--paint:#f00"/>)");
    Bake();
    Write("kit/paint.svg", R"(<defs style="--paint:#0f0"/>)");
    // Only the kit has changed, not the drawing that uses it, so the cache must take the kit's
    // colours into account.
    EXPECT_EQ(Bake().at("a").At(7, 7), GREEN);
    // Cuts the cached files short, as an interrupted write would; they must be painted anew.
    for (const auto& entry : fs::directory_iterator(Folder / "cache")) fs::resize_file(entry, 40);
    EXPECT_EQ(Bake().at("a").At(7, 7), GREEN);
    // Three bakes with different colours must not leave old pages lying about.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder / "atlas"), {}), 2) << "one page and the index";
}

TEST_F(BakerTest, FaultsAreNamed) {
    const std::map<std::string, std::string> cases{
        {R"(<use id="a" href="#gone"/>)", "a.svg: a: no piece or sprite gone"},
        {R"(<use id="a" href="#a"/>)", "#a contains itself"},
        {R"-(<g id="a" fill="var(--gone)"/>)-", "no colour --gone"},
        {R"(<g id="a" data-kit="Gone"/>)", "no kit Gone"},
        {R"(<g id="a"/><g id="a"/>)", "a is already drawn"},
        {R"(<g id="a"/>)", "a: nothing is drawn"},
        {R"(<circle id="a" r="9"/>)", "a: the drawing runs out of its frame"}};
    for (const auto& [body, message] : cases) {
        // Each case overwrites the drawing of the one before, so only its own fault is present.
        // The circle is centred on 0,0 and reaches 9 beyond the frame.
        Write("a.svg", body);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace rz::art
