/*
 * Drives the shell as a player would, by moving the pointer and pressing. Click looks its target
 * up through Reach, so a control that is covered, disabled or absent fails the test instead of
 * being triggered behind the scenes. Tests also use Reach alone to state that something can or
 * cannot be clicked.
 */
#include <gmock/gmock.h>

#include "app/screens/Clickables.h"
#include "core/islands/Island.h"
#include "core/save/SavegameManager.h"
#include "platform/controls/Control.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Element.h"
#include "platform/input/Input.h"
#include "platform/system/Display.h"
#include "support/BlankRenderer.h"
#include "support/TestGame.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

/// The shipped screens on the fixture's content, used only through the pointer.
class ShellScreens : public TestGame {
protected:
    // Several controls may share a path, so the search goes on until one can really be hit.
    // Scrolling comes first because it moves the control, and with it the centre that is returned.
    static std::optional<Vec2> Reach(std::string_view path) {
        for (const Clickable& control : FindClickables()) {
            if (control.Path != path || !control.Target->Control()->Interactable) continue;
            Controls::ScrollIntoView(*control.Target);
            const Vec2 point = Controls::ScreenRect(*control.Target).Center();
            if (Controls::IsReachableAt(*control.Target, point)) return point;
        }
        return std::nullopt;
    }

    static void Click(std::string_view path) {
        const std::optional<Vec2> point = Reach(path);
        if (!point) throw Error("{} cannot be clicked", path);
        // The pointer has to be over the control before the button goes down, and the release
        // completes the click.
        Input::Current().Post(Input::MouseMove{*point});
        for (const bool isDown : {true, false}) Input::Current().Post(Input::MouseButton{0, isDown});
        RunFrames(3);
    }

    // Swaps width and height, so a second call restores the first orientation.
    static void Turn() {
        std::swap(Display::Current().Size.x, Display::Current().Size.y);
        RunFrames(2);
    }

    static std::vector<FileInfo> Saves() { return Files::List(Files::DataFolder(), ".dat"); }
};

TEST_F(ShellScreens, ADamagedSaveLeavesAWayToPlay) {
    StartWithoutTutorial();
    Restart();
    Kill();
    const FilePath damaged = Saves().at(0).Path;
    // Staged files go too, so that none of them can stand in for the damaged save.
    for (const FileInfo& staged : Files::List(Files::DataFolder(), ".tmp")) Files::Delete(staged.Path);
    Files::Write(damaged, "{\"SaveFileVersion\":20,");
    Reopen();
    TakeExceptions();
    RunFrames();

    Click("Savegame/OnRefresh");
    EXPECT_EQ(Node("Savegame/Savegames/0/State").LastIntValue, 2);
    Click("Savegame/OnStartNewGame");
    RunUntilLive();
    EXPECT_TRUE(SavegameManager::Instance()->IsRunning());
    EXPECT_FALSE(UIManager::Instance()->ErrorDialog().IsActive());
    EXPECT_FALSE(UIManager::Instance()->SavegameFallbackDialog().IsActive());
    // Starting anew must not overwrite the damaged file.
    EXPECT_EQ(Files::Read(damaged), "{\"SaveFileVersion\":20,");
}

TEST_F(ShellScreens, AnOutsideLinkIsOfferedOnlyWhenItHasAnAddress) {
    StartWithoutTutorial({"[Game.Links]\nWikiAddress = 'https://example.org/wiki'"});
    Fire("Dialogs/OpenSettingsDialog");
    RunFrames(3);
    // Only the wiki has an address in the settings above, so the other two links must not be
    // clickable.
    EXPECT_FALSE(Reach("ExternalLinks/OnOpenDiscord"));
    EXPECT_FALSE(Reach("ExternalLinks/OnSendMail"));
    Click("ExternalLinks/OnOpenWiki");
    EXPECT_THAT(Device().OpenedLinks, testing::ElementsAre("https://example.org/wiki"));
}

TEST_F(ShellScreens, DeletingASlotNeverLeavesItsSuccessorUnlocked) {
    StartWithoutTutorial();
    Restart();
    Click("CornerMenu/OnExpand");
    Click("Dialogs/OpenSavegameDialog");
    for (int i = 0; i < 3; ++i) Click("Savegame/Savegames/0/OnClone");
    ASSERT_EQ(Saves().size(), 4u);

    // The paths of the delete buttons that can be found at the moment; none while the slots are
    // locked.
    const auto armed = [] {
        std::vector<std::string> paths;
        for (const Clickable& control : FindClickables()) {
            if (control.Path.ends_with("/OnDelete")) paths.push_back(control.Path);
        }
        return paths;
    };
    EXPECT_THAT(armed(), testing::IsEmpty());
    Click("UnlockDeleteSlot");
    Click(armed().at(0));
    EXPECT_EQ(Saves().size(), 3u);
    // The next slot moves up into the place of the deleted one and must not inherit its unlocking.
    EXPECT_THAT(armed(), testing::IsEmpty());
}

TEST_F(ShellScreens, TheDockYieldsToADialogOnlyInPortraitAndComesBackAfterATurn) {
    constexpr std::string_view BUILD = "Dialogs/OpenConstructionDialog";
    StartWithoutTutorial();
    Click(BUILD);
    // The test begins in portrait, where the open dialog takes the place of the dock. Each turn
    // then flips the expectation, until the dialog is closed in landscape and the dock stays in
    // portrait too.
    EXPECT_FALSE(Reach(BUILD));
    Turn();
    EXPECT_TRUE(Reach(BUILD));
    Turn();
    EXPECT_FALSE(Reach(BUILD));
    Turn();
    Click("Dialogs/OnCloseDialog");
    Turn();
    EXPECT_TRUE(Reach(BUILD));
}

TEST_F(ShellScreens, AnSTypedIntoANameTakesNoScreenshot) {
    StartWithoutTutorial();
    ActiveIsland().Name = UIManager::Instance()->DeveloperIslandName;
    BlankRenderer renderer;
    // Makes an attempted screenshot fail and leave a line in the log, which is what the last check
    // looks for.
    renderer.FailsToEncode = true;
    Click("CornerMenu/OnExpand");
    Click("Dialogs/OpenSavegameDialog");
    Click("Savegame/Savegames/0/OnNameChange");
    ASSERT_TRUE(Controls::HasTextFocus());
    // A keystroke arrives both as a key change and as typed text, so both are posted.
    for (const bool isDown : {true, false}) Input::Current().Post(Input::KeyChange{Key::S, isDown});
    Input::Current().Post(Input::Typed{"s"});
    RunFrames(2);
    EXPECT_FALSE(Logged("Could not save the screenshot"));
}

}  // namespace
}  // namespace rz
