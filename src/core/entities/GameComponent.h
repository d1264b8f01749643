#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/IJsonSerializableObject.h"
#include "platform/scene/Component.h"
#include "ui/indicators/EnumIndicator.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {

class GameEntityData;
class GridField;
class InternalStorage;
class Island;
class SpriteRenderer;
class Transporter;

/// Base of every behaviour of a building, crop or tree. It binds the behaviour to the field that the entity stands on
/// and defines what it saves. An override of `ReadyInGrid`, `RemoveFromGrid`, `OnCreate` or `OnDestroy` calls the base.
///
/// What it saves goes through its own virtual functions, which share the table of the scene's: a second table would
/// take room from the first cache line, where what the cycles of most kinds read of it lies beside that table.
class GameComponent : public Component {
private:
    // The entity's own storage, the status icon's raised kinds and whether they are known: what cycles and wake-ups
    // ask most.
    rz::InternalStorage* _InternalStorage = nullptr;
    /// Null exactly when there is no icon.
    const std::uint32_t* RaisedIndicators = nullptr;
    bool IsAwake = false;

public:
    /// Null while the entity is not placed.
    GridField* Field = nullptr;
    /// The entity's status icon, if it has one; found in the creation step.
    rz::IndicatorHandler* IndicatorHandler = nullptr;
    /// Authored.
    const rz::GameEntityData* GameEntityData = nullptr;
    /// Authored, optional: shows the building's picture.
    SpriteRenderer* BuildingRenderer = nullptr;

    [[nodiscard]] bool IsReadyInGrid() const { return Field != nullptr; }
    /// Null while the entity is not placed. Kept beside the field, as cycles ask for it far more often than for the
    /// field itself, and a field never changes its island.
    [[nodiscard]] rz::Island* Island() const { return PlacedOn; }

    /// The entity's own storage and its transporter, or null. They answer on a template's prototype too.
    [[nodiscard]] rz::InternalStorage* InternalStorage() const { return IsAwake ? _InternalStorage : FindStorage(); }
    [[nodiscard]] rz::Transporter* Transporter() const { return IsAwake ? _Transporter : FindTransporter(); }
    [[nodiscard]] bool HasInternalStorage() const { return InternalStorage() != nullptr; }
    /// Whether the status icon has the kind raised; false without an icon.
    [[nodiscard]] bool IsIndicated(EnumIndicator indicator) const {
        return RaisedIndicators && rz::IndicatorHandler::IsRaisedIn(*RaisedIndicators, indicator);
    }

    /// The entity was placed on the field: built, loaded or moved there.
    virtual void ReadyInGrid(GridField* field);
    virtual void RemoveFromGrid(GridField* field);
    /// Runs once all components of a newly built entity are ready; never after a load.
    virtual void AfterConstruction() {}
    /// Runs on every placed component when a replay has ended, to show what was not shown during it.
    virtual void OnOfflineFinished() {}
    /// Shows the building in the look that the player has chosen.
    virtual void UpdateBuildingSprite();
    /// Whether `UpdateBuildingSprite` runs on placement and whenever the player switches the look.
    [[nodiscard]] bool FollowsReskin() const;

    /// Components with a lower order restore their state first.
    [[nodiscard]] virtual int LoadOrder() const { return 0; }
    /// Whether there is anything to save.
    [[nodiscard]] virtual bool HasState() const { return false; }
    /// Writes the state into a JSON object that the caller has opened and will close.
    virtual void WriteAsJson(JsonWriter& /*writer*/) const {}
    /// Restores the state on top of the authored values. A document that does not fit throws.
    virtual void LoadFromJson(const JsonValue& /*json*/) {}

    /// The component's key in a save: its class name in lower case. Renaming a class orphans its saved state.
    [[nodiscard]] const std::string& ClassUID() const;
    void WriteComponentState(JsonWriter& writer) const;
    /// Restores the state from the entity's "components" object, if that has any for this class.
    void DeserializeComponentState(const JsonValue& json);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Raises or clears a status icon, if the entity has any. Where the icon stands as asked, only its word of raised
    /// kinds is read, not the icon.
    void Indicate(EnumIndicator indicator, bool isShown) const {
        if (RaisedIndicators && rz::IndicatorHandler::IsRaisedIn(*RaisedIndicators, indicator) != isShown) {
            IndicatorHandler->Indicate(indicator, isShown);
        }
    }

    /// The status icon's word of raised kinds, null without an icon; it stands from the creation step on.
    [[nodiscard]] const std::uint32_t* RaisedIndicatorBits() const { return RaisedIndicators; }

private:
    [[nodiscard]] rz::InternalStorage* FindStorage() const;
    [[nodiscard]] rz::Transporter* FindTransporter() const;

    rz::Island* PlacedOn = nullptr;
    rz::Transporter* _Transporter = nullptr;
};

}  // namespace rz
