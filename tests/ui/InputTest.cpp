/*
 * Drives the game with posted mouse, touch, wheel and key events and checks what becomes of them:
 * a selection, a pan, a zoom or nothing. Play posts an event and runs a frame before the next one,
 * so a gesture unfolds over time as it would for a player. SetUp puts a well under the middle of
 * the screen, which is why a tap that gets through by mistake shows up as an open selection.
 */
#include "foundation/math/Vectors.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "ui/InterfaceTest.h"
#include "ui/input/InputManager.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr Vec2i WELL{5, 5};
// Half of a screen of 1080 by 1920.
constexpr Vec2 MIDDLE{540, 960};

class InputTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Build("Well", WELL);
        View().SetCameraPosition(Field(WELL)->Position());
        Play({Input::MouseMove{MIDDLE}});
        // A control lying over the middle would swallow the taps that the tests aim at the well.
        ASSERT_FALSE(Controls::IsOverControl(MIDDLE));
    }

    static InputManager& View() { return *InputManager::Instance(); }
    static Vec2 WellOnScreen() { return Camera::Main().WorldToScreen(Field(WELL)->Position()); }

    /// One happening a frame.
    static void Play(std::initializer_list<Input::Happening> happenings) {
        for (const Input::Happening& happening : happenings) {
            Input::Current().Post(happening);
            RunFrames();
        }
    }
    // The well's place on screen is worked out at each call, so this still hits after the view has
    // moved.
    static void ClickTheWell() { Play({Input::MouseMove{WellOnScreen()}, DOWN, UP}); }

    static constexpr Input::MouseButton DOWN{0, true};
    static constexpr Input::MouseButton UP{0, false};
};

using enum TouchPhase;

TEST_F(InputTest, ASmallSlipIsStillATapAndALargerOneAPan) {
    // A slip of 15 still counts as a tap; the 16 below starts a pan.
    Play({Touch{1, MIDDLE, Began}, Touch{1, MIDDLE + Vec2{15, 0}, Moved}, Touch{1, MIDDLE + Vec2{15, 0}, Ended}});
    EXPECT_EQ(UI().SelectedField(), Field(WELL));
    Fire("FieldMenu/OnClose");

    const Vec2 grabbed = MIDDLE + Vec2{16, 0};
    const Vec2 dropped = grabbed + Vec2{200, -100};
    Play({Touch{1, MIDDLE, Began}, Touch{1, grabbed, Moved}, Touch{1, dropped, Moved}, Touch{1, dropped, Ended}});
    EXPECT_FALSE(UI().IsSelectionOpen());
    // The pan counts from where it was recognised, not from the first touch. The finger ends at
    // {756, 860}, so the well belongs at {740, 860}.
    EXPECT_LT(DistanceTo(WellOnScreen(), MIDDLE + dropped - grabbed), 0.1f);
}

TEST_F(InputTest, ALongPressShowsItsProgressFiresOnceAndIsNoClick) {
    // The second well is there to expose a second selection: a hold picks one well, and a tap
    // after it would widen that to both.
    Build("Well", {8, 8});
    Play({DOWN});
    RunSeconds(0.1);
    EXPECT_FALSE(View().HoldIndicator->IsActive());
    RunSeconds(0.5);
    EXPECT_TRUE(View().HoldIndicator->IsActive() && !UI().IsSelectionOpen());
    // The hold has to fire while the button is still down, so that the release that follows has
    // nothing left to do.
    RunSeconds(2);
    Play({UP});
    EXPECT_THAT(UI().SelectedFields(), testing::ElementsAre(Field(WELL))) << "a further tap would select both wells";
}

TEST_F(InputTest, TheClickAfterAPanCountsHoweverThePanEnded) {
    const Input::MouseMove aside{MIDDLE + Vec2{50, 0}};
    Play({Input::MouseButton{1, true}, aside, Input::MouseButton{1, false}});
    ClickTheWell();
    EXPECT_TRUE(UI().IsSelectionOpen());
    Fire("FieldMenu/OnClose");

    Play({DOWN, aside});
    // Moving the camera by code cuts the drag short while the button is held. The release then
    // comes after a pan that is already over.
    View().MoveCameraToCoordinate(WELL);
    Play({UP});
    // Lets the glide finish, because ClickTheWell aims at a position taken before its own frames
    // run.
    RunSeconds(0.5);
    ClickTheWell();
    EXPECT_TRUE(UI().IsSelectionOpen());
}

TEST_F(InputTest, APinchZoomsByTheSpreadOfTheFingersAndLiftingThemIsNoTap) {
    const auto fingers = [](float spread, TouchPhase phase) {
        Input::Current().Post(Touch{1, MIDDLE - Vec2{spread, 0}, phase});
        // Both fingers are posted before the frame runs, so the view sees them move together.
        Input::Current().Post(Touch{2, MIDDLE + Vec2{spread, 0}, phase});
        RunFrames(2);
    };
    fingers(10, Began);
    fingers(40, Moved);
    fingers(50, Moved);
    // The first move only sets the spread to measure from, so the height is 16 * 40 / 50 = 12.8
    // and the step from 10 to 40 does not count.
    EXPECT_NEAR(View().CameraSize().y, 16 * 40.0f / 50, 0.01f);
    Play({Touch{1, MIDDLE - Vec2{50, 0}, Ended}});
    // The finger left behind rests long enough for a hold, which must not fire either.
    RunSeconds(1);
    Play({Touch{2, MIDDLE + Vec2{50, 0}, Ended}});
    EXPECT_FALSE(UI().IsSelectionOpen());
}

TEST_F(InputTest, AClickOnTheInterfaceNeverReachesTheIsland) {
    UI().OpenDialog(EnumDialog::Garrison);
    RunFrames();
    Play({DOWN});
    UI().CloseDialog();
    // The press belonged to the dialog, so its release must not select the well, although nothing
    // covers the well any more.
    Play({UP, Input::Wheel{0}});
    EXPECT_FALSE(UI().IsSelectionOpen());
}

TEST_F(InputTest, TheViewStaysWithinTheZoomLimitsAndTheMap) {
    const Rect map = MapManager::Instance()->GetMapBounds();
    for (const auto& [steps, height] : {std::pair{100.0f, 10.0f}, std::pair{-100.0f, 21.0f}}) {
        Play({Input::Wheel{steps}});
        EXPECT_FLOAT_EQ(View().CameraSize().y, height);
    }
    View().SetCameraPosition({-1000, 1000});
    // Values that are not finite must leave the view as it was; the edges checked below would show
    // a change.
    View().SetCameraPosition({NAN, 0});
    View().SetCameraSize({INFINITY, 1});
    EXPECT_NEAR(Camera::Main().VisibleArea().xMin, map.xMin, 1e-3f);
    EXPECT_NEAR(Camera::Main().VisibleArea().yMax(), map.yMax(), 1e-3f);

    UI().UnlimitedZoom.SetValue(true);
    Play({Input::Wheel{-100}});
    EXPECT_FLOAT_EQ(View().CameraSize().y, map.height);
    Turn();
    View().ResetCameraSize();
    // After the turn the width is the long side, and it gets the 21 that limited the height
    // before.
    EXPECT_FLOAT_EQ(View().CameraSize().x, 21);
}

TEST_F(InputTest, KeysMoveTheViewExceptDuringAGlide) {
    const Vec2 start = View().CameraPosition();
    Play({Input::KeyChange{Key::RightShift, true}, Input::KeyChange{Key::D, true}});
    // The frame that Play ran for D already moved the view, so it is taken off. Half a second
    // gives 2 units, a speed of 4 a second.
    RunSeconds(0.5 - FRAME_SECONDS);
    EXPECT_NEAR(View().CameraPosition().x - start.x, 2, 0.01f);

    View().MoveCameraTo(Field(WELL)->Position(), {0.5f, 0.75f});
    RunSeconds(0.3);
    // D stays down for the first part of the glide. If it still moved the view, the well would
    // miss its target, {0.5, 0.75} of the screen or {540, 1440}.
    Play({Input::KeyChange{Key::D, false}});
    RunSeconds(0.2);
    EXPECT_LT(DistanceTo(WellOnScreen(), {540, 1440}), 0.1f);
}

}  // namespace
}  // namespace rz
