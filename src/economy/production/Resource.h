#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/entities/GameTimeComponent.h"
#include "core/islands/GridField.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Geometry.h"
#include "ui/input/Timer.h"

namespace rz {

class AnimatorHelper;
class IsRipe;
class JsonValue;
class JsonWriter;
class ResourceField;
struct CropCounts;
class SceneObject;
class SpriteRenderer;
struct Sprite;

/// One plant of a crop or tree field: ripe, growing, or uncultivated until it is seeded again. Its timer runs only
/// while it grows, for `Cooldown` seconds.
class Resource final : public GameTimeComponent {
public:
    // What the spot's cycle, a harvest and a seeding read lies together right after the timer, ahead of the look.

    EnumResource ResourceType = EnumResource::None;
    int MaxHealth = 5;
    /// Seeds itself as soon as it is used up.
    bool AutoSeed = false;
    /// Changed by the spot's own methods only, so that its field can count the ripe ones and know the one used up
    /// longest ago.
    bool IsRipe = true;
    int CurrentHealth = 0;
    int LastDepletedTick = 0;

private:
    /// Where the field keeps this spot among its own.
    int Index = 0;
    /// The counts of the field whose spot this is, once it has taken it in: beside the state that a change of
    /// ripeness reads and writes.
    CropCounts* Crop = nullptr;
    /// `Field`, kept beside the state, as the spot's cycle and a harvest tell the field and read nothing else of the
    /// component.
    GridField* SpotField = nullptr;
    int progressBoost = 0;

public:
    /// The empty look, the growth stages, the ripe look.
    std::vector<const Sprite*> Sprites;
    bool FlipRandomlyOnCreate = false;

    /// Builds one object of a `ResourceField`'s `ResourcePrefab`, and returns its component for filling.
    static Resource& Assemble(SceneObject& spot, bool isTree);

    bool IsGrowing() const { return !IsRipe && Timer.IsWaitingForExecution(); }
    bool IsUncultivated() const { return !IsRipe && !Timer.IsWaitingForExecution(); }
    /// Where the spot stands in its field's `ResourceSpots`.
    [[nodiscard]] int IndexInField() const { return Index; }
    /// From 0 at seeding to 1 when ripe, whatever head start the seeding gave.
    float GrowthProgress() const;
    Vec2 Position() const;

    /// Spends strength on a ripe spot and hands back the rest. True when that used the spot up.
    bool Harvest(int& strength);
    /// Empties the spot without telling its field.
    void Deplete();
    /// Lets an uncultivated spot grow, as if it had been growing for `initialProgress` seconds.
    void Seed(int initialProgress = 0);
    void Refill();

    /// While a walker works on it, the spot keeps the look it had before the work.
    bool InSeedingAnimation() const { return _InSeedingAnimation; }
    void SetInSeedingAnimation(bool inSeeding);
    bool InHarvestingAnimation() const { return _InHarvestingAnimation; }
    void SetInHarvestingAnimation(bool inHarvesting, float finishedIn);
    /// In game seconds.
    double HarvestingAnimationFinishedAt() const { return _HarvestingAnimationFinishedAt; }
    /// Hides a seedling until the walker that plants it is done.
    void SetHidden(bool hidden);
    void Animate(std::string_view key);
    void UpdateSprite();

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override;
    void OnOfflineFinished() override;
    bool OnExecute() override;
    void WakeUp() override;
    void OnPause() override;
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    friend class ResourceField;
    friend struct CropCounts;

    void SetRipe(bool isRipe);
    /// Tells the field that a seeder must look at its spots again: this one is unripe and its timer may have stopped.
    void MayBecomeUncultivated();
    /// Tells those who hear of the event on the field, if the field's counts say that anyone may: the one listener
    /// that the counts know directly, any others through the field.
    void Tell(GridField::SpotEvent which);
    void BecomeEmpty();
    const Sprite* GrowthSprite() const;

    bool _InSeedingAnimation = false;
    bool _InHarvestingAnimation = false;
    double _HarvestingAnimationFinishedAt = 0;
    AnimatorHelper* cachedAnimatorHelper = nullptr;
    SpriteRenderer* CachedSpriteRenderer = nullptr;
    std::string lastAnimation;
};

}  // namespace rz
