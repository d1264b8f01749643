/*
 * Exercises the frame around the game: dialogs, prompts, help sheets, messages, the error screen,
 * display options and developer commands. The interface keeps one set of roots for portrait and
 * one for landscape, and many tests turn the screen midway to check that state moves to the other
 * set without leaving remains. Input goes in as fired commands or posted key changes, and frames
 * must run before their effect is read. Settings that are read at the start are tested by ending
 * the game, changing preferences or display, and opening it again.
 */
#include "core/clock/GameTimeManager.h"
#include "core/entities/GameEntity.h"
#include "core/resources/AnyItem.h"
#include "core/resources/ResourceStorage.h"
#include "core/save/SavegameManager.h"
#include "economy/production/Portal.h"
#include "foundation/TypeExtensions.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Image.h"
#include "platform/controls/Text.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "support/BlankRenderer.h"
#include "ui/InterfaceTest.h"
#include "ui/graphics/GraphicsManager.h"
#include "ui/shell/ErrorManager.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ShellTest : public InterfaceTest {
protected:
    /// The names of the children that can be seen.
    static std::string Shown(const SceneObject& parent) {
        // Joins the names of all visible children with commas, so a comparison with one name also
        // proves that nothing else is showing, and an empty string means that nothing is.
        return Join(SelectF(WhereF(Children(parent), &SceneObject::IsActiveInTree), &SceneObject::Name), ",");
    }
    // Reads the text box of the roots in use, which after a turn is a different box from the one
    // before.
    static std::string ErrorText() { return UI().Roots().ErrorTextBox->FindInTree<Text>()->Content(); }
};

TEST_F(ShellTest, EveryDialogOpensAndRefreshesInBothOrientations) {
    // The turn sits in the loop's step, so the second pass runs in the other orientation and the
    // screen ends as it began.
    for (int turn = 0; turn < 2; ++turn, Turn()) {
        for (const EnumDialog dialog : Helper::EnumToArrayWithoutFirst<EnumDialog>()) {
            // Opened first by its command and then directly, so the second call meets a dialog
            // that is already open and has to refresh it.
            Fire("Dialogs/Open" + EnumName(dialog) + "Dialog");
            // The exceptions are taken after each dialog, so a failure is reported with the name
            // of the dialog that caused it.
            EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << EnumName(dialog);
            UI().OpenDialog(dialog);
            EXPECT_EQ(Shown(UI().Dialogs()), EnumName(dialog) + "Dialog");
        }
        // A value without a dialog hides them all and changes nothing else.
        Fire("Dialogs/OpenNoneDialog");
        EXPECT_EQ(Shown(UI().Dialogs()), "");
        EXPECT_FALSE(UI().IsDialogOpen());
        // The last dialog of the loop remains the current identifier even though nothing is
        // visible. Whether a dialog is open therefore cannot be told from the identifier alone.
        EXPECT_EQ(UI().OpenDialogIdentifier, EnumValues<EnumDialog>().back());
    }
}

TEST_F(ShellTest, ClosingLeadsBackToTheParentDialog) {
    using enum EnumDialog;
    // What is visible and what the identifier says are listed apart, because they can differ:
    // closing Ship over Garrison shows nothing yet keeps Ship as the identifier. A parent is
    // returned to when it lies below, as with Ship over Ships. Some dialogs lead to theirs even if
    // another one was below, as Route over Garrison does with Routes.
    const struct {
        EnumDialog Below, Top;
        bool ClosesAll;
        std::string_view Shown;
        EnumDialog Current;
    } cases[] = {
        {Settings, Garrison, false, "", None},
        {Ships, Ship, false, "ShipsDialog", Ships},
        {Route, Ship, false, "RouteDialog", Route},
        {Garrison, Ship, false, "", Ship},
        {Ships, Ship, true, "", Ship},
        {Garrison, Route, true, "RoutesDialog", Routes},
        {Garrison, IslandSell, true, "IslandsDialog", Islands},
        {Garrison, Difficulty, true, "SettingsDialog", Settings},
        {Settings, Savegame, false, "SettingsDialog", Settings},
        {Settings, Savegame, true, "", Savegame},
    };
    for (const auto& [below, top, closesAll, shown, current] : cases) {
        SCOPED_TRACE(EnumName(top) + " over " + EnumName(below));
        UI().OpenDialog(below);
        UI().OpenDialog(top);
        // CloseAll does not mean the same for every dialog: Savegame over Settings closes both,
        // while Difficulty over Garrison still ends at the settings.
        closesAll ? UI().CloseAll() : UI().CloseDialog();
        EXPECT_EQ(Shown(UI().Dialogs()), shown);
        EXPECT_EQ(UI().OpenDialogIdentifier, current);
    }
}

TEST_F(ShellTest, BackClosesOneThingAtATimeAndAtLastAsksToQuit) {
    UI().OpenFieldMenu(Field({5, 5}));
    UI().OpenDialog(EnumDialog::Garrison);
    // The callback fails the test when it is called, so closing the prompt with the back key must
    // not count as a choice.
    UI().OpenGoodPrompt([](EnumResource) { ADD_FAILURE() << "nothing was picked"; });
    Fire("Dialogs/OnOpenHelpDialog");

    // Each state is three digits for sheet, dialog and selection, followed by the visible prompt.
    // From everything open, the presses remove the sheet, the dialog, the selection and the prompt
    // in turn: "011 GoodPrompt", "001 GoodPrompt", "000 GoodPrompt", "000 ". The fifth finds
    // nothing left and brings up the question about quitting.
    std::vector<std::string> states;
    for (int press = 0; press < 5; ++press) {
        Input::Current().Post(Input::KeyChange{Key::Escape, true});
        // The release is posted as well, so that the next round counts as a new press of the key.
        Input::Current().Post(Input::KeyChange{Key::Escape, false});
        RunFrames(2);
        states.push_back(fmt::format("{:d}{:d}{:d} {}", TutorialManager::Instance()->IsSheetOpen(), UI().IsDialogOpen(),
                                     UI().IsSelectionOpen(), Shown(UI().Prompts())));
    }
    EXPECT_THAT(states, ElementsAre("011 GoodPrompt", "001 GoodPrompt", "000 GoodPrompt", "000 ", "000 QuitPrompt"));
    Fire("Prompts/OnSubmit");
    EXPECT_TRUE(Application::Current().IsQuitRequested());
}

TEST_F(ShellTest, TurningTheScreenKeepsWhatIsOpen) {
    // Opens and closes a prompt in landscape before anything else happens. When the screen later
    // comes back to landscape, that old prompt must not reappear beside the one opened in
    // portrait.
    Turn();
    UI().OpenQuitPrompt();
    UI().ClosePrompt();
    Turn();
    UI().OpenDialog(EnumDialog::Garrison);
    UI().OpenGoodPrompt([](EnumResource) {});
    TutorialManager::Instance()->ShowHelpSheet(EnumDialog::Garrison, false);

    // The third turn ends in landscape. Dialog, prompt and sheet were all opened in portrait, so
    // their names can appear here only if the turn carried them over.
    Turn();
    EXPECT_FALSE(Flag("UI/IsPortrait") || UI().Portrait.Canvas->IsActive());
    EXPECT_EQ(Shown(*UI().Landscape.Dialogs), "GarrisonDialog");
    EXPECT_EQ(Shown(*UI().Landscape.Prompts), "GoodPrompt");
    EXPECT_EQ(Shown(*UI().Landscape.Sheets), "GarrisonHelp");
}

TEST_F(ShellTest, MessagesWaitTheirTurnAndAreNotRepeated) {
    // An open prompt keeps the messages waiting, so all three calls are queued or dropped before
    // the first message can show.
    UI().OpenQuitPrompt();
    UI().TellPlayer("Disk full", "No room");
    UI().TellPlayer("Not a save", "Unreadable");
    UI().TellPlayer("Disk full", "No room");
    RunFrames();
    EXPECT_EQ(Shown(UI().Prompts()), "QuitPrompt");

    std::vector<std::string> shown;
    // The first close ends the quit prompt and shows "Disk full", the second shows "Not a save",
    // and the third leaves nothing. Neither the repeated call above nor the one made during the
    // loop adds another "Disk full".
    for (int close = 0; close < 3; ++close) {
        Fire("Prompts/OnClose");
        RunFrames();
        // Title and text keep their last values after a message closes, so they are read only
        // while a message is the open prompt.
        const bool isMessage = UI().OpenPromptIdentifier == EnumPrompt::Message;
        shown.push_back(isMessage
                            ? *Node("Prompts/Title").LastStringValue + ": " + *Node("Prompts/Text").LastStringValue
                            : Shown(UI().Prompts()));
        // Told again while it shows, it is not queued behind itself.
        if (close == 0) UI().TellPlayer("Disk full", "No room");
    }
    EXPECT_THAT(shown, ElementsAre("Disk full: No room", "Not a save: Unreadable", ""));

    // While the absence is replayed nothing is shown; the message waits for the live game.
    GameTimeManager::IsOffline = true;
    UI().TellPlayer("Later", "Once live");
    RunFrames();
    EXPECT_FALSE(UI().IsPromptOpen());
    // The flag is static and was set by hand, so it has to be put back before the live game can
    // show the message.
    GameTimeManager::IsOffline = false;
    RunFrames();
    EXPECT_EQ(Node("Prompts/Text").LastStringValue, "Once live");
}

TEST_F(ShellTest, AMessageStandsInFrontOfTheSheetsAndTheBackKeyClosesItFirst) {
    TutorialManager& tutorial = *TutorialManager::Instance();
    tutorial.ShowHelpSheet(EnumDialog::Garrison, false);
    UI().TellPlayer("Not a save", "Unreadable");
    RunFrames();
    ASSERT_TRUE(UI().IsMessageOpen());
    // The sheet counts as open the whole time. Just its container is hidden, so nothing has to be
    // opened again when the message goes.
    EXPECT_TRUE(tutorial.IsSheetOpen());
    EXPECT_FALSE(UI().SheetContainer().IsActive());
    // A sheet that comes meanwhile waits behind the message too.
    tutorial.ShowHelpSheet(EnumDialog::Research, false);
    EXPECT_FALSE(UI().SheetContainer().IsActive());

    Input::Current().Post(Input::KeyChange{Key::Escape, true});
    Input::Current().Post(Input::KeyChange{Key::Escape, false});
    RunFrames(2);
    EXPECT_FALSE(UI().IsPromptOpen());
    EXPECT_TRUE(UI().SheetContainer().IsActive());
    // The sheet for research came second and took the place of the garrison's, so it alone appears
    // once the message is closed.
    EXPECT_EQ(Shown(UI().Sheets()), "ResearchHelp");
}

TEST_F(ShellTest, APickerAnswersOnceAndOnlyWithAChoice) {
    std::vector<AnyItem> picked;
    // The callback writes to the list by reference, so the list gathers the answers of both
    // openings and shows any answer too many.
    const auto open = [&] {
        UI().OpenItemPrompt([&](const AnyItem& item) { picked.push_back(item); });
        RunFrames();
    };
    open();
    const std::size_t available = Rows("Prompt/Item/IslandStorage/Resources").size();
    // The first tab lists more goods than the picker shows on opening, so the count has to grow.
    Fire("Prompt/Item/IslandStorage/Tabs/0/OnSelect");
    EXPECT_GT(Rows("Prompt/Item/IslandStorage/Resources").size(), available);
    Fire("Prompt/Item/Tabs/1/OnSelect");
    Fire("Prompt/Item/IslandUnits/0/OnClick");
    // The first click answers and closes the prompt. The second reaches a row that is still bound
    // and must not answer again.
    Fire("Prompt/Item/IslandUnits/0/OnClick");
    EXPECT_FALSE(UI().IsPromptOpen());

    open();
    // The picker was left on the units, and a new opening has to start with the storage again.
    EXPECT_TRUE(Flag("Prompt/Item/Tab/Storage"));
    Fire("Prompts/OnClose");
    // A click that arrives after the prompt was closed gives no answer, so the list still holds
    // the single militia from the first opening.
    Fire("Prompt/Item/IslandStorage/Resources/0/OnClick");
    EXPECT_THAT(picked, ElementsAre(AnyItem(EnumUnit::Militia, 1)));
}

TEST_F(ShellTest, ThePickerOfAPortalListsWhatTheNetworkHolds) {
    ActiveIsland().ResetResources();
    // Wood and planks are both in stock, but the portal carries planks alone, so the picker has
    // one row.
    for (const EnumResource good : {EnumResource::Wood, EnumResource::Plank}) ActiveIsland().Storage->Transact(good, 7);
    Build("PortalIn0", {5, 5}).TryGetComponent<Portal>()->ChangeTeleportedItem({EnumResource::Plank, 1});
    std::optional<AnyItem> picked;
    // The second argument makes this the picker of a portal, which lists goods by what the network
    // carries and not by all the island holds.
    UI().OpenItemPrompt([&](const AnyItem& item) { picked = item; }, true);
    RunFrames();
    ASSERT_EQ(Rows("Prompt/Item/IslandStorage/Resources").size(), 1u);
    EXPECT_EQ(Node("Prompt/Item/IslandStorage/Resources/0/Balance").LastIntValue, 7);

    Fire("Prompt/Item/Tabs/1/OnSelect");
    EXPECT_GT(ActiveIsland().UnitCount(), 0);
    // The island does have units, as the check before proves, so the zero comes from the network
    // and not from an empty garrison.
    EXPECT_EQ(TextAt("Prompt/Item/IslandUnits/0/Text"), "0") << "no portal sends units";
    Fire("Prompt/Item/IslandStorage/Resources/0/OnClick");
    // The choice names the good with an amount of 1, not the balance of 7.
    EXPECT_EQ(picked, AnyItem(EnumResource::Plank, 1));
}

TEST_F(ShellTest, TheMaterialsPreferWhatTheIslandHoldsOrIsAboutToPay) {
    using enum EnumResource;
    Kill();
    // The game is started with content that gives this tier five used materials in a known order,
    // so the expected rows follow from the list and the stock alone.
    Start({"[Tier.Homesteaders]\nUse = 'Homesteaders'\nUsedMaterials = ['Coin', 'Wood', 'Plank', 'Sail', 'Marble']"});
    Fire("Tutorial/OnSkip");
    MakeMeadow(MEADOW);
    // Runs frames first, since the rows follow stock, selection and orientation when the interface
    // updates.
    const auto shown = [] {
        RunFrames();
        return SelectF(Rows("Island/Current/Material"),
                       [](LiveBindingNode* row) { return EnumResource{*row->T("Type").LastIntValue}; });
    };
    ActiveIsland().ResetResources();
    for (const EnumResource good : {Sail, Marble}) ActiveIsland().Storage->Transact(good, 1);
    // Three rows fit before the turn. Sail and Marble are in stock and go first, and the place
    // left over falls to Wood. The rows still keep the order of the list, and Coin has no row in
    // any of these checks.
    EXPECT_THAT(shown(), ElementsAre(Wood, Sail, Marble));

    Build("Storehouse", {5, 5});
    Click({5, 5});
    // With the storehouse selected, the rows narrow to the planks that are about to be paid.
    EXPECT_THAT(shown(), ElementsAre(Plank));
    Turn();
    // After the turn there is room for all four, so neither stock nor selection leaves one out.
    EXPECT_THAT(shown(), ElementsAre(Wood, Plank, Sail, Marble));
}

TEST_F(ShellTest, AnExceptionStopsTheGameAndItsSavingUntilAnotherIsLoaded) {
    // An error that is merely logged must not stop anything, which the successful save after it
    // shows.
    Log::Error("only a line");
    ASSERT_TRUE(SavegameManager::Instance()->SaveGame());
    Log::Guard([] { throw Error("first"); });
    // The faces test the cutting of long texts, and the 3000 characters after them make sure that
    // the limit is reached.
    Log::Guard([] { throw Error("😀😀😀" + std::string(3000, '!')); });
    EXPECT_EQ(TakeExceptions().size(), 2u);

    const int tick = GameTimeManager::CurrentTick;
    RunSeconds(1);
    Turn();
    // Neither a second of frames nor a turn may move the game on once an exception was caught.
    // Saving is refused as well, so the last good save is not overwritten.
    EXPECT_EQ(GameTimeManager::CurrentTick, tick);
    EXPECT_FALSE(SavegameManager::Instance()->SaveGame());
    EXPECT_TRUE(UI().ErrorDialog().IsActiveInTree());
    EXPECT_THAT(ErrorText(), StartsWith("first;"));
    // The limit counts units and size() counts bytes. The three faces take 4 bytes but 2 units
    // each, so the text is 3 * (4 - 2) = 6 bytes longer than the limit.
    EXPECT_EQ(ErrorText().size(), ErrorManager::MAX_MESSAGE_LENGTH + 6) << "each face is two units and four bytes";

    Fire("Error/OnSend");
    EXPECT_EQ(Device().Shared.at(0).Subject, "Unexpected Error");
    EXPECT_THAT(Device().Shared.at(0).Text, StartsWith("Error message:\n\nfirst;"));

    // Loading runs over several frames, so a second has to pass before the game is checked. It
    // then runs again, with the dialog closed and the message gone.
    SavegameManager::Instance()->LoadSavegameAsync();
    RunSeconds(1);
    EXPECT_TRUE(SavegameManager::IsRunning());
    EXPECT_FALSE(UI().ErrorDialog().IsActive());
    EXPECT_EQ(ErrorManager::Instance()->ErrorMessage(), "");
    for (const InterfaceRoots* roots : {&UI().Portrait, &UI().Landscape}) {
        EXPECT_EQ(roots->ErrorTextBox->FindInTree<Text>()->Content(), "") << "a turn must not bring the text back";
    }
}

TEST_F(ShellTest, TheBlankFadesInAndOut) {
    // The blank takes half a second to fade in and one second to fade out. It is full at 0.5 s,
    // half gone at 1.0 s and finished at 1.5 s, which the last check at about 1.6 s confirms.
    UI().ShowBlank(Color::White(), 0.5f, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(UI().Roots().BlankImage->Tint.a, 1, 0.01f);
    Turn();
    // The turn itself takes up a frame, so one frame is left out of the half second.
    RunSeconds(0.5 - FRAME_SECONDS);
    EXPECT_NEAR(UI().Roots().BlankImage->Tint.a, 0.5f, 0.01f);
    EXPECT_TRUE(UI().Blank().IsActiveInTree());
    RunSeconds(0.6);
    EXPECT_FALSE(UI().Blank().IsActive());
}

TEST_F(ShellTest, ATabletStartsWithASmallerInterface) {
    for (const auto& [size, dpi, shown, width] :
         {std::tuple{Vec2i{1080, 2400}, 400.0f, "100%", 1080}, std::tuple{Vec2i{1600, 2560}, 320.0f, "87%", 1350}}) {
        // The default scale is worked out at the start and only where none is saved. The game
        // therefore has to be ended, and the preference removed, before the display changes.
        Kill();
        Preferences::Remove("Settings.UIScaling");
        Display::Current() = {.Size = size, .Dpi = dpi};
        Reopen();
        EXPECT_EQ(TextAt("Settings/UIScaling/Value"), shown);
        // A larger reference width makes everything on the canvas smaller: 1350 units across the
        // tablet against 1080 across the phone.
        EXPECT_EQ(UI().Portrait.CanvasScaler->ReferenceResolution().x, width);
        EXPECT_EQ(Display::Current().MayRotateToLandscape, GraphicsManager::IsTablet);
    }
    // Landscape has a scale and a canvas scaler of its own, so setting it is checked on that side.
    UI().UIScalingLandscape.SetValue(5);
    EXPECT_EQ(UI().Landscape.CanvasScaler->ReferenceResolution().x, 4538);
}

TEST_F(ShellTest, GraphicsOptionsReachTheDisplay) {
    Kill();
    Preferences::Remove("Graphics.PerformanceMode");
    // Set before the game opens again, so the first frame rate comes from the saved battery saver
    // and not from a toggle.
    Preferences::SetInt("Graphics.BatterySaver", 1);
    Reopen();
    Display& display = Display::Current();
    EXPECT_EQ(display.TargetFrameRate, 15);
    // An uneven rate shows the rounding: 59.94 becomes a target of 60, with vertical sync off.
    display.RefreshRate = 59.94f;
    Fire("Graphics/OnToggleHighPerformanceMode");
    EXPECT_EQ(std::pair(display.TargetFrameRate, display.VerticalSync), std::pair(60, false));
    Fire("Graphics/OnToggleHighPerformanceMode");
    // Switching the mode off does not bring back the 15 of the battery saver. The target is
    // cleared to -1 and vertical sync sets the pace.
    EXPECT_EQ(std::pair(display.TargetFrameRate, display.VerticalSync), std::pair(-1, true));
    RunSeconds(1);
    EXPECT_THAT(TextAt("FPS"), testing::MatchesRegex("Frames a second: [0-9]+\\.[0-9] / 30"));

    Fire("Graphics/EnableNiceWater/OnToggle");
    Fire("Graphics/EnableBloom/OnToggle");
    EXPECT_TRUE(display.Bloom && Camera::Main().UsesPostProcessing && Flag("Graphics/EnableNiceWater"));
    // Bloom goes together with the nice water: switching the water off also clears the bloom
    // option, the display's bloom and the camera's post-processing.
    Fire("Graphics/EnableNiceWater/OnToggle");
    EXPECT_FALSE(display.Bloom || Camera::Main().UsesPostProcessing || Flag("Graphics/EnableBloom"));
}

TEST_F(ShellTest, TheLanguageOfferSwitchesToEnglishForGood) {
    TranslationManager::Instance()->SetCurrentLanguage("de", true);
    // With the mark removed beforehand, the 1 found at the end must have been written by the
    // choice of English.
    Preferences::Remove("Translation.CheckedDeviceLanguage");
    UI().ShowLanguageIncompleteDialog();
    Fire("Translation/OnUseEnglish");
    EXPECT_FALSE(UI().LanguageIncompleteDialog().IsActive());
    EXPECT_EQ(Preferences::GetString("lang"), "en");
    EXPECT_EQ(Preferences::GetInt("Translation.CheckedDeviceLanguage"), 1);
}

TEST_F(ShellTest, TheIslandPictureIsSharedOrItsFailureOnlyLogged) {
    BlankRenderer renderer;
    renderer.FailsToEncode = true;
    Fire("UI/ShareScreenshot");
    // A failed picture leaves a line in the log but shares nothing and does not stop the game,
    // unlike an exception.
    EXPECT_TRUE(Device().Shared.empty() && SavegameManager::IsRunning() && Logged("Could not save the island picture"));

    renderer.FailsToEncode = false;
    Fire("UI/ShareScreenshot");
    // The failed attempt shared nothing, so the first entry belongs to the second attempt.
    const FilePath file = Device().Shared.at(0).File;
    EXPECT_EQ(file.filename(), "screenshot_30_06_15_12_00_00.jpg");
    // The renderer of the test writes a short text in place of image data, so format and size can
    // be compared as a string.
    EXPECT_EQ(Files::Read(file), "JPEG 95 2048x2048");
}

TEST_F(ShellTest, OnlyTheDeveloperGetsThePanelAndTheScreenshotKey) {
    BlankRenderer renderer;
    // Since encoding fails, a key press that is accepted leaves a line in the log, and that line
    // is how the test notices it.
    renderer.FailsToEncode = true;
    // The names differ in the case of one letter, so the comparison has to be exact. The refused
    // name goes first, while the log cannot yet hold a line from an accepted press.
    for (const auto& [name, isDeveloper] : {std::pair{"vozadud", false}, std::pair{"Vozadud", true}}) {
        ActiveIsland().Name = name;
        Input::Current().Post(Input::KeyChange{Key::S, true});
        Input::Current().Post(Input::KeyChange{Key::S, false});
        RunFrames(2);
        EXPECT_EQ(Flag("Cheats/Enabled"), isDeveloper);
        EXPECT_EQ(Logged("Could not save the screenshot"), isDeveloper);
    }
}

TEST_F(ShellTest, TheDeveloperCommandsLeaveAGameThatSavesAndLoads) {
    const int tick = GameTimeManager::CurrentTick;
    // The order matters for the checks at the end: resources and population are changed before the
    // island is conquered, and the island is cleared last so that all its fields are empty after
    // loading.
    for (const char* command :
         {"Resources/Reset", "Resources", "IslandResources/Reset", "IslandResources", "Garrison", "Garrison/Reset",
          "Population", "Research", "Research/Reset", "Population/Reset", "Ships", "RerollNames", "Reveal", "Conquer",
          "TimeJump1h", "FinishDiscoveries", "ClearIsland"}) {
        Fire(std::string("Cheats/") + command);
    }
    EXPECT_GT(Node("Islands/Current/IdleShipCount").LastIntValue, 0);
    Restart();
    // The jump of one hour has to survive the restart. More ticks may have passed, hence the lower
    // bound.
    EXPECT_GE(GameTimeManager::CurrentTick, tick + 3600 * GameTimeManager::TICKS_PER_SECOND);
    EXPECT_TRUE(ActiveIsland().IsConquered());
    EXPECT_TRUE(AllF(ActiveIsland().GridList, &GridField::IsEmpty));
}

}  // namespace
}  // namespace rz
