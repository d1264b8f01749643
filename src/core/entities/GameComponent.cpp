/*
 * Ties a behaviour to its entity's other components, to the field it stands on and to its entry in
 * the save. Creation looks up the neighbours once, placement sets the field and island and
 * registers the component, and removal undoes that. Saving and loading both go by `ClassUID`, so
 * they meet at the same key.
 */
#include "core/entities/GameComponent.h"

#include "core/content/GameEntityData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/InternalStorage.h"
#include "core/save/GameManager.h"
#include "economy/production/Transporter.h"
#include "foundation/Helper.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {

rz::InternalStorage* GameComponent::FindStorage() const {
    return Object().Find<rz::InternalStorage>();
}

rz::Transporter* GameComponent::FindTransporter() const {
    return Object().Find<rz::Transporter>();
}

void GameComponent::OnCreate() {
    IndicatorHandler = Object().FindInTree<rz::IndicatorHandler>();
    RaisedIndicators = IndicatorHandler ? IndicatorHandler->RaisedBits() : nullptr;
    _InternalStorage = FindStorage();
    _Transporter = FindTransporter();
    // Set last, since from here on the accessors return the cached pointers instead of searching.
    IsAwake = true;
}

void GameComponent::OnDestroy() {
    // A component that already left its field has a null `Field` and is not deregistered twice.
    if (Field && !GameManager::IsQuitting) RemoveFromGrid(Field);
}

void GameComponent::ReadyInGrid(GridField* field) {
    // Field and island are set before registration, so they can be read while it runs.
    Field = field;
    PlacedOn = field->Island;
    field->RegisterComponent(this);
    if (FollowsReskin()) UpdateBuildingSprite();
    if (IndicatorHandler && field->Island->Region() != EnumRegion::Northern) IndicatorHandler->RemoveOverlay();
}

void GameComponent::RemoveFromGrid(GridField* field) {
    field->DeregisterComponent(this);
    Field = nullptr;
    PlacedOn = nullptr;
}

bool GameComponent::FollowsReskin() const {
    return BuildingRenderer && GameEntityData && GameEntityData->OrcIcon;
}

void GameComponent::UpdateBuildingSprite() {
    if (BuildingRenderer && GameEntityData) BuildingRenderer->Sprite = GameEntityData->Icon();
}

const std::string& GameComponent::ClassUID() const {
    // `typeid(*this)` yields the most derived class, which gives each kind of component its own
    // key.
    return Helper::ClassToLowercaseClassname(typeid(*this));
}

void GameComponent::WriteComponentState(JsonWriter& writer) const {
    WritePropertyNameAndObject(writer, ClassUID(), *this);
}

void GameComponent::DeserializeComponentState(const JsonValue& json) {
    TryPopulateObject(json, ClassUID(), *this);
}

}  // namespace rz
