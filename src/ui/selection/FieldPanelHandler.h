#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/islands/GridField.h"
#include "core/resources/EnumStorageType.h"
#include "military/units/EnumUnit.h"
#include "ui/shell/EnumDialog.h"

namespace rz {

class LiveBindingNode;
class SceneObject;
struct Sprite;

/// One input, output or special row of the production panel:
/// `handler.Output({.Text = rate, .Resource = good, .Index = 1})`.
struct PanelRow {
    std::string Text;
    bool Disabled = false;
    /// Without one, the resource's icon.
    const Sprite* Icon = nullptr;
    EnumResource Resource = EnumResource::None;
    EnumUnit Unit = EnumUnit::None;
    /// Shown unless it is 0.
    int Ratio = 0;
    int Index = 0;
    std::function<void()> OnClick;
};

/// Presents the production part of the selection panel. Each refresh resets the members below, lets the components
/// of the shown building set them and write rows, and then pushes them into the nodes under "Selection". The same
/// refresh serves the preview of a building that is not placed yet.
class FieldPanelHandler {
public:
    using Fields = GridField::Fields;

    /// The shown object is a template's prototype, standing for `ShownBuildingCount` buildings.
    bool isPreview = false;
    bool isMultiBuild = false;
    bool hasProduction = false;
    /// More than two inputs.
    bool hasProductionBig = false;
    bool hasShipyard = false;
    bool hasHouse = false;
    bool hasUpgrade = false;
    bool hasHints = false;
    bool hasTrading = false;
    bool hasHelp = false;
    bool hasPipette = false;
    bool canBeMoved = false;
    bool canBePaused = false;
    bool canDemolishInRange = false;
    bool canSowInRange = false;
    bool isPaused = false;
    bool hasMonumentUpgradeProgress = false;
    bool hasMonumentUpgradeCost = false;
    bool hasMonumentUpgradeSection = false;
    bool hasSpecialValue = false;
    bool hasSpecialCenter = false;
    bool hasProgress = false;

    const GameEntityData* shownEntityData = nullptr;
    /// Handles, because commands read these lists after their buildings may have gone. During a refresh none is null.
    std::vector<Handle<GridField>> selectedFields;
    std::vector<Handle<GameComponent>> selectedComponents;
    EnumDialog dialogShortcut = EnumDialog::None;
    std::string dialogShortcutText;
    std::string SpecialValue;
    /// A glyph beside the value; none hides its place, the empty text does not.
    std::optional<std::string> SpecialIcon = "";
    float progress = 0;
    std::string time = "00:00";

    LiveBindingNode* nodeSelection = nullptr;
    LiveBindingNode* nodeMonument = nullptr;
    LiveBindingNode* nodeHouse = nullptr;
    LiveBindingNode* nodeProduction = nullptr;
    LiveBindingNode* nodeInput = nullptr;
    LiveBindingNode* nodeOutput = nullptr;
    LiveBindingNode* nodeSpecialCenter = nullptr;

    void UpdateFieldPanel(Fields fields, const GameEntityData* data, SceneObject* shown, bool drawRange);

    /// Those of `selectedFields` that still exist.
    std::vector<GridField*> SelectedFields() const;
    /// Those of `selectedComponents` that still exist and are a `T`.
    template <class T>
    std::vector<T*> SelectedComponents() const {
        std::vector<T*> components;
        for (GameComponent* component : selectedComponents) {
            if (T* match = dynamic_cast<T*>(component)) components.push_back(match);
        }
        return components;
    }
    /// A component calls this first, with its own class, so that the live rates sum over the selected buildings.
    template <class T>
    void UpdateSelectedComponents() {
        selectedComponents.clear();
        for (const GridField* field : SelectedFields()) {
            if (T* component = field->TryGetComponent<T>()) selectedComponents.emplace_back(component);
        }
    }
    int ShownBuildingCount() const;

    // Rows. Each returns the row's node; the special forms are always disabled.

    static LiveBindingNode& Storage(LiveBindingNode& parent, PanelRow row);
    LiveBindingNode& Input(PanelRow row);
    LiveBindingNode& InputSpecial(PanelRow row);
    LiveBindingNode& Output(PanelRow row);
    LiveBindingNode& OutputSpecial(PanelRow row);
    LiveBindingNode& Special(PanelRow row);

    // Rates per minute of an amount per cycle of `cooldown` seconds. The forms with a default give that unless the
    // player has asked for rates.

    static std::string MakeRateString(float value, int cooldown);
    static std::string MakeRateString(float value, int cooldown, std::string defaultValue);
    /// Sums over the selected components that are not paused by hand.
    std::string MakeRateLive(const std::function<float(GameComponent*)>& valueFunc, int cooldown) const;
    /// The same amount for every shown building that is not paused by hand.
    std::string MakeRateFixed(float value, int cooldown) const;
    std::string MakeRateFixed(int value, int cooldown, std::string defaultValue) const;
    std::string MakeRateFixed(int value, int cooldown, int defaultValue) const;
    std::string MakeRateFixedWithUnits(int value, int cooldown, int defaultValue) const;

    /// Moves the good of one slot of every selected building into the island's storage.
    static void CollectSelectionStorage(int index, EnumStorageType storageType);
    /// Offers to sow the building's crop round the fields, or in a preview counts the spots that would be sown.
    /// False for a building that sows nothing.
    bool TryApplySowInRange(Fields fields, bool isPreview, int& sowedSpotCount);
    /// Whether what stands on the field has any use for the effect.
    static bool EffectUsedOnField(const GridField* field, std::span<const EnumFieldFlag> emittedFlags, bool emitsNeed);

private:
    void ResetPanel();
    void ResetProduction(const SceneObject& shown);
    void UpdateHints(const SceneObject& shown);
    void UpdateComponents(const SceneObject& shown);
    void PushProduction() const;
    void PushPanel();
};

}  // namespace rz
