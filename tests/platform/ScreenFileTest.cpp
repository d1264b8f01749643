/*
 * Builds small screens from XML strings and checks the resulting tree, the frame in which lazy
 * parts appear, and the wording of errors. Each test goes through Show, which joins definitions
 * and content into one file called Test.xml, replaces the previous screen and runs a frame. After
 * that the tests look elements up by name.
 */
#include <gmock/gmock.h>

#include "platform/controls/Text.h"
#include "support/ScreenTest.h"

namespace rz {
namespace {

using ScreenFile = ScreenTest;

// Bare fills no parameter and no slot, Full fills both, and Nested reaches Card through a second
// template. Small declares no title, so the title given to it must go on to the Card at its root.
TEST_F(ScreenFile, TemplatesTakeParametersSlotsAndOverrides) {
    constexpr auto DEFINITIONS = R"(
        <Style name='Wide' width='500' height='70'/>
        <Template name='Card' title='' size='40'>
          <Column style='Wide' height='80'>
            <Text name='Title' if='$title' text='($title)' size='$(size*0.5)'/>
            <Slot><Box name='Default'/></Slot>
            <Row name='Foot' if-slot='foot'><Slot name='foot'/></Row>
          </Column>
        </Template>
        <Template name='Small'><Card size='10'><Slot/></Card></Template>)";
    constexpr auto USES = R"(
        <Card name='Bare'/>
        <Card name='Full' title='Hi' landscape.title='Ho' width='300'>
          <Box name='Last' slot='foot'/>
          <Box name='Upright' only='portrait'/>
        </Card>
        <Small name='Nested' title='On'/>)";
    Show(USES, DEFINITIONS);
    // The empty title drops Title and the unfilled slot drops Foot, which leaves the slot's
    // default box as the one child.
    EXPECT_EQ(Named("Bare").ChildCount(), 1);
    EXPECT_EQ(Named("Bare").Child(0).Name, "Default");
    // The template's root takes the name of its use. Its width comes from the style, while its own
    // height of 80 wins over the style's 70.
    EXPECT_EQ(Get<Element>("Bare").Size(), (Vec2{500, 80}));
    EXPECT_EQ(Get<Element>("Full").Size(), (Vec2{300, 80}));
    EXPECT_EQ(Get<Text>("Title").Content(), "(Hi)");
    // The default size of 40 goes through the expression: 40 * 0.5 = 20.
    EXPECT_EQ(Get<Text>("Title").Style().Size, 20);
    EXPECT_EQ(Named("Nested").FindInTree<Text>()->Content(), "(On)");
    EXPECT_EQ(Named("Last").Parent()->Name, "Foot");
    EXPECT_EQ(Named("Upright").Parent()->Name, "Full");

    // The same source is built again, so that the landscape title replaces the plain one and the
    // portrait box is not built.
    Show(USES, DEFINITIONS, Orientation::Landscape);
    EXPECT_EQ(Get<Text>("Title").Content(), "(Ho)");
    EXPECT_EQ(Screen->FindDescendant("Upright"), nullptr);
}

// Click runs no frame after the one for the release, so the children and their bound text must
// both be there by its end.
TEST_F(ScreenFile, ALazyElementIsCompleteInTheFrameThatShowsIt) {
    Node("Name").UpdateString("Ada");
    Show(
        "<Box name='Open' action='show Later'/><Box name='Later' hidden='true' lazy='true'><Text "
        "text='{Name}'/></Box>");
    EXPECT_EQ(Named("Later").ChildCount(), 0);
    Click("Open");
    EXPECT_EQ(Get<Text>("Text").Content(), "Ada");
}

TEST_F(ScreenFile, AMistakeNamesItsFileAndLine) {
    constexpr auto DEFINITIONS =
        "<Template name='Dot' tint=''><Box background='$tint'/></Template>"
        "<Template name='Loop'><Loop/></Template>\n";
    const std::pair<const char*, const char*> cases[] = {
        {"\n<Row>", "Test.xml:3: Start-end tags mismatch"},
        {"\n<Rwo/>", "Test.xml:3: there is no element <Rwo>"},
        {"<Row gpa='1'/>", "Test.xml:2: there is no attribute 'gpa'"},
        {"<Row gap='wide'/>", "Test.xml:2: 'wide' is not a number"},
        {"<Row style='Nice'/>", "Test.xml:2: there is no style 'Nice'"},
        {"\n\n<Dot tint='pink'/>", "Test.xml:4: there is no colour 'pink'"},
        {"<Dot><Box/></Dot>", "Test.xml:2: <Dot> has no slot for this"},
        {"<Loop/>", "Test.xml:1: this contains itself"},
        {"<Include file='Gone'/>", "Test.xml:2: there is no screen file Gone.xml"},
        {"<Row action='fly'/>", "Test.xml:2: there is no action 'fly'"},
        {"<Text text='{.Name}'/>", "Test.xml:2: '.Name' has no 'bind' or 'list' around it"},
        {"<Text color='{A ? #ffffff : pink}'/>", "Test.xml:2: there is no colour 'pink'"},
        {"<Row visible='A B'/>", "Test.xml:2: cannot read 'B' in the condition 'A B'"},
        {"<Row list='A'><Box/>\n<Box/></Row>", "Test.xml:3: a list holds only its item"},
    };
    for (const auto& [xml, message] : cases) {
        // A plain variable can be captured by the lambda under older standards too; a structured
        // binding only since C++20.
        const char* content = xml;
        EXPECT_THAT([&] { Show(content, DEFINITIONS); }, testing::ThrowsMessage<ScreenError>(testing::StrEq(message)));
    }
    // A missing picture is logged rather than thrown. The entry must not be of the exception kind,
    // or the fixture would fail the test at its end.
    Show("\n<Image sprite='no/such'/>");
    EXPECT_TRUE(Logged("Test.xml:2"));
}

}  // namespace
}  // namespace rz
