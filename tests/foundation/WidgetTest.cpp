/*
 * Puts binding widgets on the objects of a small screen, pushes values into binding nodes by path,
 * and checks what the controls then show. A widget registers when frames run, so the tests set it
 * up before their first RunFrames. Later updates reach the controls at once, except in the list,
 * where frames run after each resize.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "foundation/binding/LiveBindingBoolean.h"
#include "foundation/binding/LiveBindingEvent.h"
#include "foundation/binding/LiveBindingFloat.h"
#include "foundation/binding/LiveBindingInt.h"
#include "foundation/binding/LiveBindingList.h"
#include "foundation/binding/LiveBindingListItem.h"
#include "foundation/binding/LiveBindingSprite.h"
#include "foundation/binding/LiveBindingString.h"
#include "platform/controls/Button.h"
#include "platform/controls/CanvasGroup.h"
#include "platform/controls/Image.h"
#include "platform/controls/Text.h"
#include "platform/graphics/Sprite.h"
#include "support/ScreenTest.h"

namespace rz {
namespace {

class Widget : public ScreenTest {
protected:
    Widget() { Show("<Text name='It' background='#000000' opacity='1' button='normal'/><Box name='Bare'/>"); }

    template <class T>
    T& Add(const char* identifier, std::string_view object = "It") {
        auto& widget = Named(object).AddComponent<T>();
        widget.Identifier = identifier;
        return widget;
    }
    [[nodiscard]] const std::string& Shown() const { return Get<Text>("It").Content(); }

    const Sprite First{}, Second{};
};

TEST_F(Widget, AFlagStartsFalseAndKeepsDrivingItsHiddenControls) {
    auto& flag = Add<LiveBindingBoolean>("Flag");
    flag.ControlsText = flag.TranslateText = flag.ControlsButton = flag.ControlsCanvasGroup = flag.ControlsImage = true;
    // Negate turns round the visibility alone: text and button still follow the flag itself.
    flag.Negate = true;
    flag.TrueText = "Yes";
    flag.FalseText = "No";
    flag.TrueImage = &First;
    RunFrames();
    EXPECT_EQ(Shown(), "No");
    EXPECT_FALSE(Get<Button>("It").Interactable);
    EXPECT_EQ(Get<CanvasGroup>("It").Alpha, 0.65f);

    // The text of the hidden object must still change, so hiding must not end the subscription, or
    // the next false could not show the object again.
    Node("Flag").UpdateBool(true);
    EXPECT_FALSE(Named("It").IsActive());
    EXPECT_EQ(Shown(), "Yes");
    Node("Flag").UpdateBool(false);
    EXPECT_TRUE(Named("It").IsActive());
    EXPECT_EQ(Get<Image>("It").Sprite, &First);
}

TEST_F(Widget, ANumberGoesThroughItsTables) {
    auto& number = Add<LiveBindingInt>("Number");
    number.ControlsImageColor = number.ControlsImage = number.ControlsButton = true;
    // The doubled backslash leaves a six-character escape in the table, which the widget decodes
    // to A.
    number.IntToText = {{0, "\\u0041"}};
    number.IntToColor = {{0, Color::Black()}};
    // The first entry for 0 holds no sprite, so the second must supply it.
    number.IntToSprite = {{0, nullptr}, {0, &First}};
    number.IntToBool = {{0, false}};
    Node("Number").UpdateInt(0);
    RunFrames();
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(Get<Button>("It").Interactable);

    // No table holds 5: the text falls back to the number, the tint to white and the button to
    // enabled, while the sprite given for 0 stays.
    Node("Number").UpdateInt(5);
    EXPECT_EQ(Shown(), "5");
    EXPECT_EQ(Get<Image>("It").Tint, Color::White());
    EXPECT_EQ(Get<Image>("It").Sprite, &First);
    EXPECT_TRUE(Get<Button>("It").Interactable);
}

TEST_F(Widget, NotANumberIsIgnoredAndNoSpriteBringsBackTheAuthoredOne) {
    Add<LiveBindingFloat>("A.B").ControlsFillAmount = true;
    Add<LiveBindingSprite>("A.B");
    // Set before the first frames, this is the sprite that a later null brings back.
    Get<Image>("It").Sprite = &First;
    RunFrames();
    Node("A.B").UpdateFloat(0.5f).UpdateFloat(NAN).UpdateSprite(&Second).UpdateSprite(nullptr);
    EXPECT_EQ(Get<Image>("It").FillAmount, 0.5f);
    EXPECT_TRUE(Logged("OnFloatChange for A.B is NaN!"));
    EXPECT_EQ(Get<Image>("It").Sprite, &First);
}

TEST_F(Widget, ATextIsReplacedWhateverItsCaseUntilItsWidgetGoes) {
    auto& text = Add<LiveBindingString>("Answer");
    text.StringToText = {{"yes", "a<br>b"}};
    RunFrames();
    // Registration keeps the path it was made with: updates still arrive through Answer, and
    // destruction must unsubscribe there.
    text.Identifier = "Elsewhere";
    Node("Answer").UpdateString("YES");
    EXPECT_EQ(Shown(), "a\nb");
    text.DestroyComponent();
    EXPECT_FALSE(Node("Answer").StringEvent.HasSubscribers());
}

TEST_F(Widget, BadAuthoringIsLoggedAndTheWidgetStillRegisters) {
    // The leading dot makes the path relative to a list item; without a valid one the widget
    // registers under the bare name.
    auto& orphan = Add<LiveBindingInt>(".Count");
    orphan.Parent = &Named("It");
    Add<LiveBindingEvent>("OnGo", "Bare");
    RunFrames();
    EXPECT_TRUE(Logged("Invalid parent in /Test/It"));
    EXPECT_TRUE(Logged("Missing parent in /Test/It"));
    EXPECT_TRUE(Logged("Did not found Button on /Test/Bare to register event!"));
    EXPECT_EQ(orphan.RegisteredPathText(), "Count");
}

TEST_F(Widget, AListFillsRowsAndHidesItsSurplus) {
    SceneObject& object = Named("Bare");
    object.AddChild("Placeholder");
    auto& list = Add<LiveBindingList>("List", "Bare");
    list.Columns = 3;
    list.RowPrefab = Template("Row", [](SceneObject& row) { row.AddChild("Placeholder"); });
    list.ListItemPrefab = Template("Item", [](SceneObject& item) {
        item.AddComponent<LiveBindingListItem>();
        item.AddComponent<LiveBindingInt>().Identifier = ".Count";
        item.AddComponent<LiveBindingFloat>().Identifier = "Global";
    });
    const auto resize = [&](int count) {
        Node("List").UpdateProceduralList(count, [](LiveBindingNode&, int) {});
        RunFrames();
    };
    resize(4);
    resize(7);
    resize(5);
    // Seven items needed three rows of up to 3, the last holding index 6 alone. Shrinking to 5
    // keeps those objects and deactivates the surplus, such as index 5 in row 1, column 2. The
    // placeholders must be gone, or the counts would be higher.
    ASSERT_EQ(object.ChildCount(), 3);
    EXPECT_EQ(object.Child(2).ChildCount(), 1);
    EXPECT_FALSE(object.Child(1).Child(2).IsActive());
    const SceneObject& fifth = object.Child(1).Child(1);
    EXPECT_TRUE(fifth.IsActive());
    // Row 1, column 1 is index 1 * 3 + 1 = 4.
    EXPECT_EQ(fifth.Require<LiveBindingInt>().RegisteredPathText(), "List.4.Count");
    EXPECT_EQ(fifth.Require<LiveBindingFloat>().RegisteredPathText(), "Global");
}

}  // namespace
}  // namespace rz
