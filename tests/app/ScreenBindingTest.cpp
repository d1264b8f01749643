/*
 * Checks how the markup of a screen reads live bindings: formatted values, conditions, translated
 * keys and nested lists. Each test fills nodes, shows a snippet of markup and compares the texts
 * that come out.
 */
#include <gmock/gmock.h>

#include "foundation/translation/TranslationManager.h"
#include "platform/controls/Text.h"
#include "support/ScreenTest.h"

namespace rz {
namespace {

using ScreenBinding = ScreenTest;

TEST_F(ScreenBinding, ValuesAndConditionsReadTheKindThatIsAskedFor) {
    Node("Port")
        .UpdateString("Quay", "Name")
        .UpdateInt(12000, "Count")
        .UpdateFloat(0.5f, "Share")
        .UpdateBool(true, "On");
    // "and" binds tighter than "or": the fifth case reads as On or (Off and Off) and gives Yes,
    // while the brackets of the sixth turn it into No. A comma lists alternatives, and a node that
    // was never set equals the empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"{#.Count}/{#.Count:short} {%.Share} {.Share:raw}", "12000/12k 50% 0.5"},
        {"@Ships .Name #.Count", "Quay has 12000"},
        {"{.Off ? a : .On ? {.Name}! : c}", "Quay!"},
        {"[{.Off ? a}]", "[]"},
        {"{.On or .Off and .Off ? @Yes : @No}", "Yes"},
        {"{(.On or .Off) and .Off ? @Yes : @No}", "No"},
        {"{.Count=1,12000 and !.Count>12000 and .Share>0.25 and .Unset='' and .Name='Quay' ? @Yes : @No}", "Yes"},
    };
    for (const auto& [value, shown] : cases) {
        Show(fmt::format(R"(<Text bind="Port" text="{}"/>)", value));
        EXPECT_EQ(Get<Text>("Text").Content(), shown) << value;
    }
}

TEST_F(ScreenBinding, AFormulaFollowsItsNodesAndTheLanguageEvenWhileHidden) {
    Show(
        "<Box name='Both' visible='A and !B'><Text name='Choice' text='{A ? @Yes : @No}'/><Text name='Key' "
        "text='@No'/></Box>");
    EXPECT_FALSE(Named("Both").IsActive());
    Node("A").UpdateBool(true);
    RunFrames();
    EXPECT_EQ(Get<Text>("Choice").Content(), "Yes");

    Node("B").UpdateBool(true);
    EXPECT_FALSE(Named("Both").IsActive());
    // The box is hidden by now, and no frame runs before the check, so the texts must change at
    // once.
    TranslationManager::Instance()->SetCurrentLanguage("de", false);
    EXPECT_EQ(Get<Text>("Choice").Content(), "Ja");
    EXPECT_EQ(Get<Text>("Key").Content(), "Nein");

    Screen->Destroy();
    // A subscription left behind would call into destroyed elements.
    EXPECT_FALSE(Node("A").BoolEvent.HasSubscribers());
}

TEST_F(ScreenBinding, IdentifiersInNestedListsFindTheirScopes) {
    // The text is bound to the crew, so "..Name" is the name of its ship, "^" leads to the island
    // and "^^" to the sea. Isle1 is sunk, which leaves islands 0 and 2.
    Show(R"(<Column bind='Sea' list='.Islands'>
              <Column visible='!.IsSunk'>
                <Row list='.Ships'><Text bind='.Crew' text='{^^.Name} {^.Name} {..Name} {#.}'/></Row>
              </Column>
            </Column>)");
    Node("Sea").UpdateString("Deep", "Name").T("Islands").UpdateProceduralList(3, [](LiveBindingNode& island, int i) {
        island.UpdateString(fmt::format("Isle{}", i), "Name").UpdateBool(i == 1, "IsSunk");
        island.UpdateProceduralList(
            1, [&](LiveBindingNode& ship, int) { ship.UpdateString("Gull", "Name").UpdateInt(i, "Crew"); }, "Ships");
    });
    RunFrames();
    std::vector<std::string> shown;
    for (Element* island : Get<Element>("Column").Children())
        shown.push_back(island->Object().FindInTree<Text>()->Content());
    EXPECT_THAT(shown, testing::ElementsAre("Deep Isle0 Gull 0", "Deep Isle2 Gull 2"));
}

}  // namespace
}  // namespace rz
