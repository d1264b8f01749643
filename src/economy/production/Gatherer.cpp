/*
 * Decides which fields a gatherer can use, divides each among its users and turns the sum into
 * whole units per cycle, with the fraction carried over. On entering the grid it claims fields
 * with `BlockFlag`, and the number of such claims on a field is what its value is divided by.
 * `OnExecute` stops at a full storage or without shares, and otherwise books the units and adds
 * gather tasks. Shares and units are kept between cycles until an event or a grown grid makes them
 * stale; with `Shortcuts` off they are worked out every time.
 */
#include "economy/production/Gatherer.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "core/clock/Shortcuts.h"
#include "core/islands/FieldGrid.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/ResourceStorage.h"
#include "foundation/RationalRemainder.h"
#include "foundation/json/JsonMembers.h"
#include "meta/statistics/StatisticsManager.h"

namespace rz {

bool Gatherer::IsProductionDoubled() const {
    // Without a field there is no effect to read, so a gatherer off the grid counts as not
    // doubled.
    return Field && Field->HasEffect(DoubleProductionFlag);
}

const std::vector<GridField*>& Gatherer::FieldsInRange() const {
    return Field->GetNeighbours(Range, RangeCornerCutting, /*includeSelf=*/Range == 0, HeightMustEqual);
}

bool Gatherer::IsOfGatheredKind(const GridField& field, bool theoretical) const {
    if (IsDepositGatherer() && field.DepositType == GatherDepositType) return true;
    if (GatherRiver && field.HasRiver()) return true;
    if (GatherTree && (field.HasTree() || (theoretical && field.IsBuildableGrass()))) return true;
    // The tile type is tried last and refuses river fields, which qualify only through the tests
    // above.
    if (!IsTileTypeGatherer() || field.HasRiver() || field.VirtualTileType() != GatherTileType) return false;
    // Water has to touch land, so the open sea yields nothing.
    return GatherTileType != EnumTileType::Water || field.IsNextToLand();
}

bool Gatherer::IsFieldGatherable(const GridField* field, bool theoretical) const {
    if (!IsOfGatheredKind(*field, theoretical)) return false;
    // A gatherer off the grid has no height to compare here; `GatherCount` covers that case by
    // passing `HeightMustEqual` to the neighbour search.
    if (HeightMustEqual && Field && Field->Height != field->Height) return false;
    if (GatherNextToRiver && !field->IsNextToRiver()) return false;
    // Height and river neighbourhood bind even in theory; only the unlock and `IsGatherable` are
    // waived.
    return theoretical || (field->IsUnlocked && (GatherTree || field->IsGatherable()));
}

int Gatherer::FieldUserCount(const GridField* field, bool previewGatherer) const {
    // The lower bound of 1 keeps the division in `FieldGatherCount` defined on a field that nobody
    // has claimed. With two standing gatherers and one in preview the result is 3, so each gets a
    // third.
    return std::max(1, field->EffectorCount(BlockFlag) + (previewGatherer ? 1 : 0));
}

Rational Gatherer::FieldGatherCount(const GridField* field, bool previewGatherer, EnumFieldFlag doubleFlag) const {
    if (!IsFieldGatherable(field)) return Rational::zero;
    return field->GatherValue(doubleFlag) / FieldUserCount(field, previewGatherer);
}

Rational Gatherer::SumShares(const std::vector<GridField*>& fields, bool previewGatherer) const {
    // Each share is a whole value over a small count of users: they are added over a common denominator and reduced
    // once, which gives the same fraction as adding them one by one.
    constexpr std::int64_t LARGEST_DENOMINATOR = std::int64_t{1} << 40;
    if (!Shortcuts::Enabled) return SumSharesOneByOne(fields, previewGatherer);
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    for (const GridField* field : fields) {
        if (!IsFieldGatherable(field)) continue;
        // This 2 or 1 must agree with what `GatherValue` gives for the flag, or the two ways of
        // summing would differ.
        const std::int64_t value = field->HasEffect(DoubleGatherValueFlag) ? 2 : 1;
        const std::int64_t users = FieldUserCount(field, previewGatherer);
        // For plain fields with 1, 2 and 3 users the fraction grows from 1/1 to 3/2 to 11/6; the
        // numerator is scaled up before the next share joins.
        if (denominator % users != 0) {
            const std::int64_t widened = std::lcm(denominator, users);
            // Past the limit the partial sum is dropped and the whole list is added from the
            // start, so no field counts twice.
            if (widened > LARGEST_DENOMINATOR) return SumSharesOneByOne(fields, previewGatherer);
            numerator *= widened / denominator;
            denominator = widened;
        }
        numerator += value * (denominator / users);
    }
    return Rational(numerator, denominator);
}

Rational Gatherer::SumSharesOneByOne(const std::vector<GridField*>& fields, bool previewGatherer) const {
    Rational sum = Rational::zero;
    for (const GridField* field : fields) sum += FieldGatherCount(field, previewGatherer, DoubleGatherValueFlag);
    return sum;
}

Rational Gatherer::GatherCount(GridField* field, bool previewGatherer) const {
    // With range 0 the field counts at its full value: locks, standing objects and other users
    // play no part, and `previewGatherer` changes nothing.
    if (Range == 0) {
        return IsFieldGatherable(field, /*theoretical=*/true) ? field->GatherValue(DoubleGatherValueFlag)
                                                              : Rational::zero;
    }
    return SumShares(field->GetNeighbours(Range, RangeCornerCutting, false, HeightMustEqual), previewGatherer);
}

// Take one plain field reached by two gatherers. Standing, they list it twice with two users,
// giving 1/2 + 1/2; in preview it is listed once with one user, giving 1. Either way the total is
// 1. With range 0 each selected field is simply judged by itself.
Rational Gatherer::GatherCount(const std::vector<GridField*>& fields, bool previewGatherer) const {
    if (Range == 0) {
        Rational sum = Rational::zero;
        for (GridField* field : fields) sum += GatherCount(field, previewGatherer);
        return sum;
    }
    // Gatherers that stand already each hold a share of a common field; those of a preview split one between them.
    return SumShares(GridField::GetNeighbours(fields, Range, RangeCornerCutting, /*includeSelf=*/false, HeightMustEqual,
                                              /*removeDuplicates=*/previewGatherer),
                     previewGatherer);
}

Rational Gatherer::UnitsPerCycle(Rational shares) const {
    // Shares of 11/6 with a cap of 4 and doubled production give 11/6 * 2/4 = 11/12 units.
    return shares * Rational(IsProductionDoubled() ? 2 : 1, VirtualGatherCap);
}

Rational Gatherer::CycleShares() {
    if (!Shortcuts::Enabled) return GatherCount(Field, /*previewGatherer=*/false);
    // A grid that grew gives another neighbourhood. With range 0 the field in range is its own.
    const std::uint32_t gridChanges = FieldGrid::Changes();
    if (!SharesKnown || KnownGridChanges != gridChanges) {
        // This clears the units too, which would otherwise still belong to the old shares.
        ForgetShares();
        KnownShares = GatherCount(Field, /*previewGatherer=*/false);
        SharesKnown = true;
        KnownGridChanges = gridChanges;
    }
    return KnownShares;
}

Rational Gatherer::CycleUnits(Rational shares) {
    // Once the units are known the argument is ignored, so pass only what `CycleShares` has just
    // returned.
    if (!Shortcuts::Enabled || !SharesKnown) return UnitsPerCycle(shares);
    if (!UnitsKnown) {
        KnownUnits = UnitsPerCycle(shares);
        UnitsKnown = true;
    }
    return KnownUnits;
}

void Gatherer::ForgetShares() {
    SharesKnown = false;
    UnitsKnown = false;
}

bool Gatherer::OnExecute() {
    ResourceStorage& output = InternalStorage()->OutputResources;
    const bool isFull = output.IsFull(GatheredResource);
    Indicate(EnumIndicator::StorageFull, isFull);
    // Leaving before `Accrue` keeps `AmountRemainder` as it is, so cycles with a full storage earn
    // nothing for later.
    if (isFull) return false;

    const Rational shares = CycleShares();
    Indicate(EnumIndicator::ResourcesMissing, shares <= 0);
    if (shares <= 0) return false;

    // At 11/12 units per cycle the first cycle yields 0 and keeps 11/12; the second reaches 22/12,
    // yields 1 and keeps 10/12.
    const int units = Accrue(AmountRemainder, CycleUnits(shares));
    StatisticsManager::Current()->GoodsByBuildings.Inc(GatheredResource, units);
    output.Transact(GatheredResource, units);
    AddGatherTasks(units);
    return true;
}

void Gatherer::ReadyInGrid(GridField* field) {
    RangedComponent::ReadyInGrid(field);
    for (GridField* reached : FieldsInRange()) {
        // Claims go by the theoretical test, so locked or built-over fields are claimed at once
        // and need no new claim when they become free.
        if (!IsFieldGatherable(reached, /*theoretical=*/true)) continue;
        ClaimedFields.push_back(reached);
        // This raises the count that `FieldUserCount` reads, and so shrinks the shares of other
        // gatherers with the same flag.
        reached->ApplyEffect(BlockFlag);
        reached->OnObjectsChanged.Subscribe<&Gatherer::UpdateGatherDisplays>(this);
    }
    UpdateGatherDisplays();
}

void Gatherer::RemoveFromGrid(GridField* field) {
    // The recorded claims are released rather than a new search, so exactly the fields that got
    // the flag lose it. Emptying the member first makes a second call harmless to the counts.
    for (GridField* claimed : std::exchange(ClaimedFields, {})) {
        claimed->RemoveEffect(BlockFlag);
        claimed->OnObjectsChanged.Unsubscribe<&Gatherer::UpdateGatherDisplays>(this);
    }
    ClearGatherDisplays();
    RangedComponent::RemoveFromGrid(field);
}

void Gatherer::OnObjectsInRangeChanged() {
    ForgetShares();
    WakeUp();
}

void Gatherer::SubscribeToWakeUpEvents() {
    RangedComponent::SubscribeToWakeUpEvents();
    // Changes made while unsubscribed went unheard, so nothing known from before may be used.
    ForgetShares();
    for (GridField* field : FieldsInRange()) {
        field->OnObjectsChanged.Subscribe<&Gatherer::OnObjectsInRangeChanged>(this);
        // A changed effect only makes the shares stale for the next cycle, whereas a changed
        // object also wakes the gatherer, since it may end a lack of resources.
        field->OnEffectsChanged.Subscribe<&Gatherer::ForgetShares>(this);
    }
    // Doubling on the gatherer's own field alters the units but not the shares, so only the units
    // are forgotten.
    Field->OnEffectsChanged.Subscribe<&Gatherer::ForgetUnits>(this);
    // Goods leaving a full storage have to wake a gatherer that stopped for want of room.
    InternalStorage()->OnStorageChanged.Subscribe<&Gatherer::WakeUp>(this);
}

void Gatherer::UnsubscribeFromWakeUpEvents() {
    RangedComponent::UnsubscribeFromWakeUpEvents();
    ForgetShares();
    for (GridField* field : FieldsInRange()) {
        field->OnObjectsChanged.Unsubscribe<&Gatherer::OnObjectsInRangeChanged>(this);
        field->OnEffectsChanged.Unsubscribe<&Gatherer::ForgetShares>(this);
    }
    Field->OnEffectsChanged.Unsubscribe<&Gatherer::ForgetUnits>(this);
    InternalStorage()->OnStorageChanged.Unsubscribe<&Gatherer::WakeUp>(this);
}

bool Gatherer::HasState() const {
    return RangedComponent::HasState() || AmountRemainder != 0;
}

void Gatherer::WriteAsJson(JsonWriter& writer) const {
    RangedComponent::WriteAsJson(writer);
    // A zero remainder is left out, which relies on `AsRational` reading a missing property as
    // zero.
    if (AmountRemainder != 0) WritePropertyNameAndValue(writer, "AmountRemainder", AmountRemainder);
}

void Gatherer::LoadFromJson(const JsonValue& json) {
    RangedComponent::LoadFromJson(json);
    AmountRemainder = AsRational(json, "AmountRemainder");
}

}  // namespace rz
