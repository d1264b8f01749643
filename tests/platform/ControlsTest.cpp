/*
 * Drives a bound screen with simulated mouse, touch and key input and checks what reaches the data
 * nodes. The fixture fills the nodes first and shows the interface last. Most commands append a
 * word to the shared list Fired, so a test reads from it both which commands ran and in what
 * order. Node updates go the other way, and the tests check that controls show the node's value
 * and not the player's last move.
 */
#include <gmock/gmock.h>

#include "foundation/binding/LiveBindingEvent.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/InputField.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/input/Input.h"
#include "support/ScreenTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public ScreenTest {
protected:
    ControlsTest() {
        Node("Test").UpdateEvent(Note("buy"), "OnBuy").UpdateEvent(Note("more"), "OnMore");
        Node("Test.Option").UpdateEvent(Note("toggle"), "OnToggle");
        // This node carries two handlers: one without arguments that notes the submit, and one
        // that writes the text to Test.Name, from where the tests read it back.
        Node("Test.OnName").UpdateEvent(Note("submit")).UpdateEventWithStringParameter([](const std::string& name) {
            Node("Test.Name").UpdateString(name);
        });
        // Each row starts with its own index as Number and 40 as Max, so row 2 stands at 2 of 40.
        Node("Test.Rows").UpdateProceduralList(20, [this](LiveBindingNode& row, int index) {
            row.UpdateInt(index, "Number")
                .UpdateInt(40, "Max")
                .UpdateEvent(Note(fmt::format("row {}", index)), "OnSelect");
            row.UpdateEventWithIntParameter([this](int number) { Fired.push_back(std::to_string(number)); },
                                            "OnNumber");
        });
        ShowEverything();
    }

    // The closure copies the word but keeps a pointer to the fixture, so it must not be called
    // after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { Fired.push_back(what); };
    }
    [[nodiscard]] SceneObject& Row(int index) const { return Named("Rows").Child(index); }
    [[nodiscard]] float Scrolled() const { return Get<ScrollView>("Rows").Offset().y; }

    std::vector<std::string> Fired;
};

TEST_F(ControlsTest, AButtonFiresOnlyWhenReleasedOnItAndEnabled) {
    const auto sound = Note("sound");
    // OnClick outlives this test while the function object is a local, so the subscription has to
    // be removed before the test ends, with the same object.
    LiveBindingEvent::OnClick.Subscribe(Delegate<>::Refer(sound));
    Click("Buy");
    LiveBindingEvent::OnClick.Unsubscribe(Delegate<>::Refer(sound));
    // The sound is expected ahead of the command. Taking the list also empties it, so the last
    // check covers only the later presses.
    EXPECT_THAT(std::exchange(Fired, {}), ElementsAre("sound", "buy"));

    // Three presses must stay silent: one released away from the button, one touch that is
    // cancelled, and one click while Test.IsPoor is true.
    Drag(CenterOf(Named("Buy")), {0, -130});
    Input::Current().Post(Touch{1, CenterOf(Named("Buy")), TouchPhase::Began});
    Input::Current().Post(Touch{1, CenterOf(Named("Buy")), TouchPhase::Canceled});
    RunFrames(3);
    Node("Test.IsPoor").UpdateBool(true);
    Click("Buy");
    EXPECT_THAT(Fired, IsEmpty());
}

TEST_F(ControlsTest, AFailingCommandIsLoggedAndTheControlsGoOn) {
    Node("Test.OnBuy").UpdateEvent([] { throw Error("sold out"); });
    Click("Buy");
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("sold out")));
    // The second click shows that the exception ended only its own command and not the handling of
    // input.
    Click("More");
    EXPECT_THAT(Fired, ElementsAre("more"));
}

TEST_F(ControlsTest, APressThatBeganOnTheInterfaceNeverReachesTheWorld) {
    constexpr Vec2 OUTSIDE{5, 5};
    EXPECT_FALSE(Controls::IsOverControl(OUTSIDE));
    // The press starts on the field and moves, still held, to a point that belongs to no control.
    // That point counts as covered until the button is released.
    SetMouse(CenterOf(Named("Name")), true);
    SetMouse(OUTSIDE, true);
    EXPECT_TRUE(Controls::IsOverControl(OUTSIDE));
    SetMouse(OUTSIDE, false);
    EXPECT_FALSE(Controls::IsOverControl(OUTSIDE));
}

TEST_F(ControlsTest, HoldingRepeatsAndABoundSwitchWaitsForItsNode) {
    // One press held for a second must give more than three entries, so the command repeats while
    // the button is down.
    SetMouse(CenterOf(Named("More")), true);
    RunSeconds(1);
    SetMouse(CenterOf(Named("More")), false);
    EXPECT_GT(Fired.size(), 3u);

    Click("Switch");
    EXPECT_EQ(Fired.back(), "toggle");
    // The click runs the command but leaves the switch off, because IsOn follows the node. It
    // turns on once Test.Option becomes true.
    EXPECT_FALSE(Get<Toggle>("Switch").IsOn);
    Node("Test.Option").UpdateBool(true);
    EXPECT_TRUE(Get<Toggle>("Switch").IsOn);
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingAndCoastsUntilTouched) {
    // The drag begins on the row's slider but runs vertically, so the list takes it. The slider
    // must not report a number, which the empty Fired below confirms.
    Drag(CenterOf(Row(3).Child(1)), {0, 300});
    const float atRelease = Scrolled();
    EXPECT_GE(atRelease, 300);
    RunFrames(3);
    EXPECT_GT(Scrolled(), atRelease);

    // This click lands on a list that is still coasting. It stops the motion and must not select
    // the row under it.
    Click("Rows");
    const float stopped = Scrolled();
    RunFrames(5);
    EXPECT_EQ(Scrolled(), stopped);
    EXPECT_THAT(Fired, IsEmpty());

    // Hiding and showing the list takes it back to the top.
    Named("Rows").SetActive(false);
    Named("Rows").SetActive(true);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ControlsTest, ARowOutOfViewIsReachedByWheelOrByScrollingToIt) {
    const Element& last = Row(19).Require<Element>();
    // The centre is computed anew on each call because scrolling moves the row.
    const auto label = [&] { return CenterOf(Row(19).Child(0)); };
    EXPECT_FALSE(Controls::IsReachableAt(Row(5).Require<Element>(), CenterOf(Row(5).Child(0))));
    Controls::ScrollIntoView(last);
    EXPECT_TRUE(Controls::IsReachableAt(last, label()));

    // The pointer is placed over the list without a press, so that the wheel has a target. The
    // second of frames lets the motion settle at the top.
    SetMouse(label(), false);
    Input::Current().Post(Input::Wheel{100});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ControlsTest, ASliderReportsOnlyThePlayersMovesAndReturnsWhenRefused) {
    const SceneObject& slider = Row(2).Child(1);
    // Max drops to 1 before Number becomes 30 and then returns to 40. The 30 must survive the
    // narrow range, and none of these updates may count as a move by the player.
    Node("Test.Rows.2").UpdateInt(1, "Max").UpdateInt(30, "Number").UpdateInt(40, "Max");
    EXPECT_THAT(Fired, IsEmpty());

    // The centre of a range up to 40 gives 20. The drag then passes the right end and gives 40,
    // and being mostly horizontal it leaves the list where it was.
    Click(slider);
    EXPECT_THAT(Fired, ElementsAre("20"));
    Drag(CenterOf(slider), {400, 30});
    EXPECT_EQ(Fired.back(), "40");
    EXPECT_EQ(Scrolled(), 0);
    // OnNumber only notes the value and does not write it to the node, so the slider falls back to
    // the node's 30.
    EXPECT_EQ(slider.Require<Slider>().ShownValue(), 30);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndKeepsWhatWasTyped) {
    const auto name = [] { return Node("Test.Name").LastStringValue; };
    Node("Test.Name").UpdateString("Old");
    Click("Field");
    Type("Größe");
    // The caret steps back over the e, and the deletion then takes the whole two-byte ß, leaving
    // Gröe.
    Press(Key::LeftArrow);
    Press(Key::Backspace);
    EXPECT_EQ(name(), "Gröe");

    // The node receives the same text from outside while the caret stands before the e. What is
    // typed next must still land there.
    Node("Test").ClearStringCache("Name").UpdateString("Gröe", "Name");
    // The backslash and the n stay as two characters, the real line break is dropped, and the
    // third euro sign no longer fits after the text has reached eight characters.
    Type("\\n\n€€€");
    EXPECT_EQ(name(), "Grö\\n€€e");
    EXPECT_EQ(Get<InputField>("Field").Content(), "Grö\\n€€e");

    // Frames run one at a time because the focus must outlast the frame that handles the key and
    // be gone after the next.
    Input::Current().Post(Input::KeyChange{Key::Escape, true});
    RunFrames();
    EXPECT_TRUE(Controls::HasTextFocus()) << "the game must not take this Escape for its back key";
    RunFrames();
    EXPECT_FALSE(Controls::HasTextFocus());
    EXPECT_THAT(Fired, ElementsAre("submit"));
}

TEST_F(ControlsTest, TheLanguageListCoversTheScreenAndAppliesItsChoice) {
    const auto& dropdown = Get<Dropdown>("Language");
    EXPECT_THAT(dropdown.Entries(),
                ElementsAre(testing::StartsWith("Device: "), "English", "Deutsch", "Français (25%)"));
    EXPECT_EQ(dropdown.SelectedIndex(), 1);

    Click("Language");
    // With the list open, a click on the button closes the list and does not reach the button.
    Click("Buy");
    EXPECT_THAT(Fired, IsEmpty());
    EXPECT_EQ(dropdown.Popup(), nullptr);

    Click("Language");
    // Entries are found by their index as a name. Index 0 is the device's language, so 2 is
    // Deutsch.
    Click(*dropdown.Popup()->FindDescendant("2"));
    EXPECT_EQ(TranslationManager::Instance()->CurrentLanguage(), "de");
}

}  // namespace
}  // namespace rz
