/*
 * Shows small pieces of interface markup and checks the behaviour that helper components add to
 * the elements around them: locks that guard a button, a grid that fits its cells and a panel that
 * keeps to the unobstructed screen. Each test loads its own markup, acts on elements by name and
 * reads back counters or sizes.
 */
#include "platform/controls/Text.h"
#include "platform/system/Display.h"
#include "support/ScreenTest.h"

namespace rz {
namespace {

using ViewComponent = ScreenTest;

TEST_F(ViewComponent, ALockGuardsItsButtonAndClosesWhenShownAgain) {
    int sunk = 0;
    Node("OnSink").UpdateEvent([&] { ++sunk; });
    Show(R"(<Row name='Both'>
              <Text name='Lock' width='100'><ButtonLock guards='Sink' hint='Hint'/></Text>
              <Box name='Sink' size='100' background='#ff0000' command='OnSink'/>
              <Box name='Hint'/>
            </Row>)");
    // The count tells the lock's state: this press is stopped and leaves 0, the one after opening
    // gives 1, and the last one is stopped again because hiding and showing the row closed the
    // lock.
    Click("Sink");
    EXPECT_EQ(sunk, 0);
    Click("Lock");
    EXPECT_EQ(Get<Text>("Lock").Content(), "\uf09c");
    EXPECT_TRUE(Named("Hint").IsActive());
    Click("Sink");
    Named("Both").SetActive(false);
    Named("Both").SetActive(true);
    Click("Sink");
    EXPECT_EQ(sunk, 1);
}

TEST_F(ViewComponent, ALockInPlaceTakesTwoPressesForEveryUse) {
    int deleted = 0;
    Node("OnDelete").UpdateEvent([&] { ++deleted; });
    Show(R"(<Box name='Place'>
              <ButtonLockWrapper toggle='Lock' guards='Delete' in-place='true'/>
              <Text name='Lock'/>
              <Box name='Delete' background='#ff0000' command='OnDelete' action='relock'/>
            </Box>)");
    // The presses alternate between opening the lock and deleting, because each use locks the
    // button again: 0, 1, 1, 2.
    for (const int expected : {0, 1, 1, 2}) {
        Click("Place");
        EXPECT_EQ(deleted, expected);
    }
}

TEST_F(ViewComponent, GridCellsWidenToFillWholeColumns) {
    // At 390 wide, three columns of 100 with two gaps of 10 leave 70, shared as 70 / 3 each. At
    // 310 two columns fit, (310 - 10) / 2 = 150. At 80 not even one cell fits, so it shrinks to
    // the width. The height keeps the 100 to 50 ratio.
    for (const auto [width, cell] : {Vec2{390, 100 + 70.0f / 3}, Vec2{310, 150}, Vec2{80, 80}}) {
        Show(
            fmt::format("<Grid width='{}' cell='100 50' gap='10'><GridLayoutHelper/><Box name='Cell'/></Grid>", width));
        EXPECT_FLOAT_EQ(Get<Element>("Cell").Size().x, cell);
        EXPECT_FLOAT_EQ(Get<Element>("Cell").Size().y, cell / 2);
    }
}

TEST_F(ViewComponent, APanelFollowsTheSafeArea) {
    Show("<Box name='Safe'><SafeAreaPadding/></Box>");
    // The rectangle is measured from the lower edge and the box from the upper one. On a height of
    // 1920, 90 free below gives a bottom of 1830, and 90 + 1770 = 1860 leaves 60 at the top.
    Display::Current().Unobstructed = Rect{0, 90, 1080, 1770};
    RunFrames();
    const Box box = Get<Element>("Safe").CanvasBox();
    EXPECT_FLOAT_EQ(box.Top, 60);
    EXPECT_FLOAT_EQ(box.Bottom, 1830);
}

}  // namespace
}  // namespace rz
