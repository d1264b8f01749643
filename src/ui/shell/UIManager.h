#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/EnumResource.h"
#include "core/resources/EnumResourceCategory.h"
#include "foundation/Singleton.h"
#include "foundation/options/SettingsBoolOption.h"
#include "foundation/options/SettingsIntOption.h"
#include "platform/base/Color.h"
#include "platform/graphics/Tile.h"
#include "ui/selection/RangeDisplay.h"
#include "ui/shell/EnumDialog.h"
#include "ui/shell/EnumPrompt.h"
#include "ui/shell/InterfaceRoots.h"
#include "world/routes/EnumWaypointTab.h"

namespace rz {

struct AnyItem;
class FieldPanelHandler;
class GameEntityData;
class GridField;
class Island;
class LiveBindingNode;
class Ship;
class SoundClip;
class TileMap;

/// The interface shell. It keeps a portrait and a landscape interface and shows one of them; it opens and closes
/// dialogs, prompts and panels; it decides what a tap on the island means; and once a frame it has the owners of
/// whatever is open write their nodes. Nothing of it is saved.
class UIManager final : public Singleton<UIManager> {
public:
    using Fields = std::span<GridField* const>;
    using FieldList = std::vector<GridField*>;

    UIManager();
    ~UIManager() override;

    // Authored with the scene.

    InterfaceRoots Portrait;
    InterfaceRoots Landscape;

    const SoundClip* DialogOpenSound = nullptr;
    const SoundClip* ClickSound = nullptr;
    const SoundClip* MonumentUpgradeSound = nullptr;
    const SoundClip* MonumentFinishedSound = nullptr;

    Color ColorHighlight = Color::Rgb(0x00D5F6);
    Color ColorSuccess{0, 1, 0, 1};
    Color ColorDanger = Color::Rgb(0xFF6363);

    TileMap* Overlay = nullptr;
    Tile SelectionTile;
    Color SelectionClear = Color::Clear();
    Color SelectionMuted{0.5f, 0.5f, 0.5f, 1};
    Color SelectionSuccess{0, 1, 0, 1};
    Color SelectionOverbuild{0, 1, 0, 1};
    Color SelectionWarning = Color::Rgb(0xFFEB04);
    Color SelectionStrongWarning{1, 0, 0, 1};
    Color SelectionDanger{1, 0, 0, 1};
    Color SelectionEnemy{1, 0, 0, 1};
    Color SelectionSecondary{0.5f, 0.5f, 0.5f, 1};

    /// The size of the island picture, in pixels.
    Vec2i screenshotTexture{2048, 2048};
    /// A link without an address is not offered.
    std::string ChatAddress;
    std::string WikiAddress;
    /// A first island of this name unlocks the developer panel.
    std::string DeveloperIslandName = "Vozadud";

    // The player's options.

    SettingsBoolOption UseCustomCursor{"UI", "UseCustomCursor", true};
    SettingsIntOption UIScaling{"UIScaling", 0, -20, 0};
    SettingsIntOption UIScalingLandscape{"UIScalingLandscape", -10, -10, 10};
    SettingsBoolOption ShowShipGhosts{"ShowShipGhosts"};
    SettingsBoolOption UnlimitedZoom{"UnlimitedZoom"};
    SettingsBoolOption ShowSliderButtons{"ShowSliderButtons"};
    SettingsBoolOption ShowSelectionRates{"ShowSelectionRates"};
    SettingsBoolOption ShowSavegameShortcut{"ShowSavegameShortcut"};
    SettingsBoolOption ShowPipette{"ShowPipette"};

    // The interface of the current orientation.

    bool IsPortrait() const { return _IsPortrait; }
    const InterfaceRoots& Roots() const { return _IsPortrait ? Portrait : Landscape; }
    SceneObject& Canvas() const { return *Roots().Canvas; }
    SceneObject& DialogContainer() const { return *Roots().DialogContainer; }
    SceneObject& Dialogs() const { return *Roots().Dialogs; }
    SceneObject& SelectionPanel() const { return *Roots().SelectionPanel; }
    SceneObject& SelectionShipPanel() const { return *Roots().SelectionShipPanel; }
    SceneObject& PromptContainer() const { return *Roots().PromptContainer; }
    SceneObject& Prompts() const { return *Roots().Prompts; }
    SceneObject& ErrorDialog() const { return *Roots().ErrorDialog; }
    SceneObject& SheetContainer() const { return *Roots().SheetContainer; }
    SceneObject& Sheets() const { return *Roots().Sheets; }
    SceneObject& LoadingScreen() const { return *Roots().LoadingScreen; }
    SceneObject& LoadingScreenPortrait() const { return *Portrait.LoadingScreen; }
    SceneObject& LoadingScreenLandscape() const { return *Landscape.LoadingScreen; }
    SceneObject& LanguageIncompleteDialog() const { return *Roots().LanguageIncompleteDialog; }
    SceneObject& SavegameFallbackDialog() const { return *Roots().SavegameFallbackDialog; }
    SceneObject& Blank() const { return *Roots().Blank; }

    /// Switches on the children of that name, in any letter case, and the others off; tells whether there was one.
    static bool ShowOnlyChild(SceneObject& parent, std::string_view name);
    void CheckScreenOrientation();

    // Dialogs.

    /// It can name a dialog that is hidden: `Ship` and `Savegame` stay here when they close without a parent.
    EnumDialog OpenDialogIdentifier = EnumDialog::None;
    /// Steers where the closing of a nested dialog leads back to.
    EnumDialog LastOpenDialogIdentifier = EnumDialog::None;

    bool IsDialogOpen() const { return DialogContainer().IsActive(); }
    /// Leaves the field menu and a prompt open.
    void OpenDialog(EnumDialog identifier);
    /// By the exact name of the dialog's object.
    void OpenDialogByString(std::string_view identifier);
    /// `ignoreNesting` forgets the previous dialog first; dialogs with a fixed parent still lead back to it.
    void CloseDialog(bool ignoreNesting = false);
    void CloseAll();
    /// Closes the topmost thing that is open; with nothing open, asks whether to quit.
    void ExecuteBack();

    bool IsCornerMenuCollapsed() const { return _IsCornerMenuCollapsed; }
    void SetIsCornerMenuCollapsed(bool collapsed);

    /// Fades the whole screen to the colour and back, in real time.
    void ShowBlank(Color color, float fadeIn, float fadeOut);
    void PlayClick();
    void PlayDialogOpen();
    void PlayMonumentUpgrade();
    void PlayMonumentFinished();

    // Prompts. A picker calls its callback at most once, and only for a choice.

    EnumPrompt OpenPromptIdentifier = EnumPrompt::None;

    bool IsPromptOpen() const { return OpenPromptIdentifier != EnumPrompt::None; }
    void OpenPrompt(EnumPrompt identifier);
    void OpenQuitPrompt();
    /// With `showPortalContent` it lists what the whole portal network holds instead of the active island.
    void OpenItemPrompt(std::function<void(const AnyItem&)> callback, bool showPortalContent = false);
    void OpenGoodPrompt(std::function<void(EnumResource)> callback);
    void ClosePrompt();
    /// Tells the player something that asks for no choice, such as a save that found no room on the disk. Both texts
    /// are shown as given. A message waits while another prompt is open or the game is not live, and messages show one
    /// at a time in the order told; one that is told again while it waits or shows is not repeated.
    void TellPlayer(std::string title, std::string text);
    [[nodiscard]] bool HasMessageWaiting() const { return !pendingMessages.empty(); }
    /// A message tells of something that came before whatever a tutorial sheet says next, so it stands in front of
    /// the sheets, and the back key closes it first.
    [[nodiscard]] bool IsMessageOpen() const { return OpenPromptIdentifier == EnumPrompt::Message; }

    // Taps on the island.

    void ExecuteFieldClick(Vec2 worldPoint);
    void ExecuteHoldField(Vec2 worldPoint);
    void ExecuteField(GridField* field);
    /// Grows or shrinks a selection of buildings of one type; false when the tap means something else.
    bool TryMultiselectField(GridField* field, bool expandSingleSelection);
    bool TryOpenBuildMenuForDeposit(GridField* field);
    bool IsCursorOverUI() const;

    // The selection and its panels.

    Handle<Ship> SelectedShip;
    /// The island last offered for hand-over.
    Handle<Island> SoldIsland;

    /// In selection order, without the fields of islands that are gone. All hold the same kind of entity.
    FieldList SelectedFields() const;
    void SetSelectedFields(Fields fields);
    GridField* SelectedField() const;
    bool HasMultiselection() const { return SelectedFields().size() > 1; }
    /// Whether a building is being placed.
    bool IsBuildOpen() const;
    bool IsSelectionOpen() const { return SelectionPanel().IsActive(); }
    bool IsSelectionShipOpen() const { return SelectionShipPanel().IsActive(); }

    void OpenFieldMenu(GridField* field);
    /// Selects the first field, and the further unlocked ones that hold the same kind of entity.
    void OpenFieldMenu(FieldList fields);
    void CloseFieldMenu();
    void DemolishSelection();
    void OpenShipPanel(Ship* ship);
    void CloseShipPanel();
    void OpenConstructionDialog();
    void OpenIslandSellDialog(Island* island);
    void ExecuteIslandSell();

    bool RetreatUnlocked() const { return _RetreatUnlocked; }
    void SetRetreatUnlocked(bool unlocked);
    void ToggleRetreatUnlocked() { SetRetreatUnlocked(!_RetreatUnlocked); }

    void UpdateSelection();
    void UpdateSelectionCamp(SceneObject* shown);
    /// Fills the production panel; `shown` is a placed building, or for a preview its template's prototype.
    void UpdateSelectionProduction(Fields fields, const GameEntityData* data, SceneObject* shown, bool drawRange);

    // The overlay.

    void SetOverlayTile(Vec2i coordinate, EnumSelectionState state, const Tile* tile = nullptr);
    void ClearOverlay();
    /// The range of a building, placed or prototype, as it would be on that field.
    RangeDisplay ComputeRangeDisplay(GridField* field, SceneObject* building, bool isPreview) const;
    /// The merged ranges of a selection, with the selected fields on top.
    RangeDisplay ComputeRangeDisplay(Fields fields, SceneObject* shown, bool isPreview) const;
    void DrawRangeDisplay(const RangeDisplay& display);

    // Services of the settings screen.

    void ShowLanguageIncompleteDialog();
    void CloseLanguageIncompleteDialog(bool useIncomplete);
    /// Hands a picture of the whole active island to the share sheet. A failure is only logged.
    void ShareIslandScreenshot();
    bool IsDeveloperPanelEnabled() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void InitLiveBindings();
    void InitOptions();
    void InitSettingsBindings();
    void InitDeveloperCommands();
    void CheckDeviceLanguage();
    void LeaveDialog(EnumDialog current, EnumDialog previous);
    Routine FadeBlank(Color color, float fadeIn, float fadeOut);

    void UpdateOpenDialog(EnumDialog dialog);
    void UpdateHeadUpDisplay();
    void UpdateMaterialDisplay();

    void UpdatePrompts();
    void UpdateGoodPrompt(LiveBindingNode& node);
    void UpdateItemPrompt(LiveBindingNode& node);
    void UpdateItemPromptGoods(LiveBindingNode& node);
    void UpdateItemPromptUnits(LiveBindingNode& node);
    void UpdateCategoryTabs(LiveBindingNode& node, std::span<const EnumResourceCategory> categories);
    void PickItem(const AnyItem& item);
    void PickGood(EnumResource resource);

    Color ColorOf(EnumSelectionState state) const;

    bool _IsPortrait = true;
    bool _IsCornerMenuCollapsed = true;
    bool _RetreatUnlocked = false;
    std::vector<Handle<GridField>> _SelectedFields;
    std::unique_ptr<FieldPanelHandler> fieldPanelHandler;

    EnumWaypointTab SelectedItemPromptTab = EnumWaypointTab::Storage;
    EnumResourceCategory ShownResourceCategory = EnumResourceCategory::Available;
    bool ShowPortalContent = false;
    std::function<void(const AnyItem&)> itemPromptCallback;
    std::function<void(EnumResource)> goodPromptCallback;
    struct Message {
        std::string Title;
        std::string Text;
        bool operator==(const Message&) const = default;
    };
    std::deque<Message> pendingMessages;
    Message shownMessage;
    void OpenNextMessage();
};

}  // namespace rz
