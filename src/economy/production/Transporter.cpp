#include "economy/production/Transporter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>

#include "core/clock/Shortcuts.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/IslandStorageAccess.h"
#include "core/save/SavegameManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "economy/walkers/TransportGoodTask.h"
#include "foundation/collections/ListEdits.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/Vectors.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

/// From this fill on, an input counts as well stocked.
constexpr float MODEST_FILL = 0.4f;

std::size_t IndexOfResource(EnumResource resource) {
    return static_cast<std::size_t>(resource);
}

/// Whether a transfer from the source would move anything: some slot holds more than it must leave, and the
/// receiver has room for that good. It asks what the transfer itself would, without its bookkeeping.
bool CanGive(const InternalStorage& source, const ResourceStorage& receiver, int leave) {
    return std::ranges::any_of(source.OutputResources.ResourceList(), [&](const ResourceStorageItem& slot) {
        return slot.Balance > leave && receiver.FreeSpace(slot.Type) > 0;
    });
}

/// `Transporter::MayFetch`, asked of the storages. It asks what the transfer itself would, without its bookkeeping.
bool CanFetch(const ResourceStorage& island, const ResourceStorage& inputs, int leave) {
    return std::ranges::any_of(inputs.ResourceList(), [&](const ResourceStorageItem& input) {
        return std::min(island.FreeBalance(input.Type) - leave, input.FreeSpace()) > 0;
    });
}

}  // namespace

const std::vector<GridField*>& Transporter::FieldsInRange() const {
    return Field->GetNeighbours(Range, RangeCornerCutting, /*includeSelf=*/true);
}

bool Transporter::CanTransportFrom(const GridField* field) const {
    const rz::InternalStorage* own = InternalStorage();
    if (own && field->HasComponent<IslandStorageAccess>()) return true;
    const auto* source = field->TryGetComponent<rz::InternalStorage>();
    return source && (!own || own->IsAnyTransferableFrom(source));
}

void Transporter::OnCreate() {
    RangedComponent::OnCreate();
    RunCyclesAs<Transporter>();
    OwnStorage = InternalStorage();
    OwnKnown = true;
}

bool Transporter::OnExecute() {
    // Off the clock while it runs.
    Quiet.Set(false);
    const int leave = UnitsToLeave();
    const bool tookFromNeighbours = TakeFromNeighbours(leave);
    if (!Own() || (tookFromNeighbours && !HasSplash)) return tookFromNeighbours;
    return TakeFromIsland(leave) || tookFromNeighbours;
}

int Transporter::UnitsToLeave() {
    if (!IsModest || !Own()) return 0;
    if (!Inputs.Noted) NoteInputs();
    return Inputs.Stocked ? 1 : 0;
}

void Transporter::NoteInputs() {
    const rz::InternalStorage* own = Own();
    const std::span<const ResourceStorageItem> slots =
        own ? own->InputResources.ResourceList() : std::span<const ResourceStorageItem>();
    bool full = own != nullptr;
    // As the lowest fill of the inputs would tell.
    bool stocked = !slots.empty();
    std::uint8_t room = 0;
    std::array<std::uint8_t, 2> goods{};
    for (std::size_t place = 0; place < slots.size(); ++place) {
        const ResourceStorageItem& slot = slots[place];
        full = full && slot.IsFull();
        stocked = stocked && slot.FillState() >= MODEST_FILL;
        if (place >= goods.size()) continue;
        goods[place] = static_cast<std::uint8_t>(slot.Type);
        if (slot.FreeSpace() > 0) room |= static_cast<std::uint8_t>(1U << place);
    }
    // A load sets the storages without a word, and a transporter that does not listen hears nothing.
    Inputs = {.Noted = IsSubscribedToWakeUpEvents && Shortcuts::Enabled && !SavegameManager::IsLoadingGame,
              .Full = full,
              .Stocked = stocked,
              .SeesAll = slots.size() <= goods.size(),
              .Room = room,
              .Goods = goods};
}

void Transporter::InputsChanged() {
    NoteInputs();
    NoteWhetherQuiet();
}

void Transporter::FindSources() {
    std::vector<rz::InternalStorage*> found;
    // A source without a slot this transporter could fill never gives it anything, so it need not be asked. The slots
    // are fixed when a storage is made, and the order of the rest is the same without it.
    const rz::InternalStorage* own = InternalStorage();
    for (rz::InternalStorage* storage : Field->GetComponents<rz::InternalStorage>(Range, RangeCornerCutting)) {
        const bool useless = own ? !own->IsAnyTransferableFrom(storage) : storage->OutputResources.Count() == 0;
        if (useless && Shortcuts::Enabled) continue;
        found.push_back(storage);
    }
    SourceCount = static_cast<std::uint8_t>(found.size());
    FlagsEnd = static_cast<std::uint8_t>(RoundUp(SourceCount, FLAGS_PER_WORD));
    Block = std::make_unique<std::byte[]>(SourcesStart() + SourceCount * sizeof(Source));
    std::uninitialized_value_construct_n(Changed(), FlagsEnd + SourceCount);
    for (std::size_t position = 0; position < SourceCount; ++position) {
        Source& source = *std::construct_at(
            SourceAt(position), Source{.Storage = found[position], .Position = static_cast<std::uint8_t>(position)});
        IndexOf(position) = static_cast<std::uint8_t>(position);
        found[position]->OutputResources.OnStorageChanged.Subscribe(Delegate<>::Refer(Changed()[position]));
        Look(source);
    }
    SourcesKnown = true;
    StockedEnd = SourceCount;
    Sort(SourceCount);
}

void Transporter::ForgetSources() {
    if (!std::exchange(SourcesKnown, false)) return;
    // The sources stay until they are found again: a cycle may still be walking them.
    for (const Source& source : SourceList()) {
        source.Storage->OutputResources.OnStorageChanged.Unsubscribe(Delegate<>::Refer(Changed()[source.Position]));
    }
}

// Inlined, as a cycle reads a source or two again nearly every time.
[[gnu::always_inline]] inline void Transporter::Look(Source& source) {
    const ResourceStorage& outputs = source.Storage->OutputResources;
    const auto slots = outputs.ResourceList();
    source.Fill = outputs.MaxFillState();
    source.Goods = {};
    source.Held = 0;
    if (slots.size() <= source.Goods.size()) {
        // A cycle only asks whether an output holds more than the units that it may leave.
        source.Held = Source::SEES_ALL;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            source.Goods[slot] = static_cast<std::uint8_t>(slots[slot].Type);
            const int amount = std::clamp(slots[slot].Balance, 0, Source::MOST_LEFT + 1);
            source.Held |= static_cast<std::uint8_t>(amount << (2 * slot));
        }
    }
    Changed()[source.Position].Value = 0;
}

void Transporter::Sort(std::size_t changedEnd) {
    // An insertion sort: it keeps equals in order without a buffer, and the last cycle left the list nearly sorted.
    // Each source moves down past the emptier ones in one go. Only those between the first and the last that moved
    // stand elsewhere now.
    Source* const sources = SourceAt(0);
    std::size_t from = SourceCount;
    std::size_t to = changedEnd;
    for (std::size_t next = 1; next < SourceCount; ++next) {
        if (sources[next - 1].Fill >= sources[next].Fill) continue;
        const Source moving = sources[next];
        std::size_t place = next;
        for (; place > 0 && sources[place - 1].Fill < moving.Fill; --place) sources[place] = sources[place - 1];
        sources[place] = moving;
        from = std::min(from, place);
        to = std::max(to, next + 1);
    }
    NoteOrder(std::min(from, to), to);
}

void Transporter::SortOne(std::size_t index) {
    // What the insertion sort does when only this source is out of place: a fuller one moves down past the emptier
    // ones before it, an emptier one lets the fuller ones after it pass.
    Source* const sources = SourceAt(0);
    const Source moving = sources[index];
    std::size_t place = index;
    if (place > 0 && sources[place - 1].Fill < moving.Fill) {
        for (; place > 0 && sources[place - 1].Fill < moving.Fill; --place) sources[place] = sources[place - 1];
    } else {
        for (; place + 1 < SourceCount && sources[place + 1].Fill > moving.Fill; ++place) {
            sources[place] = sources[place + 1];
        }
    }
    sources[place] = moving;
    NoteOrder(std::min(index, place), std::max(index, place) + 1);
}

void Transporter::NoteOrder(std::size_t from, std::size_t to) {
    const Source* const sources = SourceAt(0);
    for (std::size_t index = from; index < to; ++index) {
        IndexOf(sources[index].Position) = static_cast<std::uint8_t>(index);
    }
    // An empty source has no fill, so the empty ones gather at the end. Past the sources that moved and the empty
    // ones that were there already, all are still empty.
    std::size_t stockedEnd = std::max<std::size_t>(to, StockedEnd);
    while (stockedEnd > 0 && sources[stockedEnd - 1].Empty()) --stockedEnd;
    StockedEnd = static_cast<std::uint8_t>(stockedEnd);
}

std::span<const Transporter::Source> Transporter::ReadSourcesAgain() {
    if (!SourcesKnown) {
        FindSources();
        return SourceList();
    }
    // Only the sources whose outputs changed are read again: the others stand as they were. Where no fill changed,
    // neither does the order.
    const bool readAll = !Shortcuts::Enabled;
    // How many sources may stand elsewhere now, the last of them read, and the end of those read.
    std::size_t moved = readAll ? SourceCount : 0;
    std::size_t movedIndex = 0;
    std::size_t movedEnd = 0;
    // In the order in which the sources were found, eight flags at a time.
    for (std::size_t word = 0; word < FlagsEnd; word += FLAGS_PER_WORD) {
        std::uint64_t flags = readAll ? EVERY_FLAG : ChangedFlagsAt(word);
        for (; flags != 0; flags &= flags - 1) {
            const std::size_t position = word + static_cast<std::size_t>(std::countr_zero(flags)) / 8;
            if (position >= SourceCount) break;
            const std::size_t index = IndexOf(position);
            Source& source = *SourceAt(index);
            const float fill = source.Fill;
            const bool empty = source.Empty();
            Look(source);
            if (source.Fill == fill && source.Empty() == empty) continue;
            ++moved;
            movedIndex = index;
            movedEnd = std::max(movedEnd, index + 1);
        }
    }
    if (moved == 1) {
        SortOne(movedIndex);
    } else if (moved > 1) {
        Sort(movedEnd);
    }
    return SourceList();
}

[[gnu::always_inline]] inline bool Transporter::MayGive(const Source& source, const ResourceStorage& receiver,
                                                        int leave) const {
    // A change since the source was read, also one that this cycle caused, sends the question to the storage.
    if (HasChanged(source.Position) || !source.SeesAll() || leave > Source::MOST_LEFT) {
        return CanGive(*source.Storage, receiver, leave);
    }
    return (source.Amount(0) > leave && receiver.FreeSpace(source.Good(0)) > 0) ||
           (source.Amount(1) > leave && receiver.FreeSpace(source.Good(1)) > 0);
}

bool Transporter::TakeFromNeighbours(int leave) {
    // Every storage in range, this building's own included, and every slot of the island that a source here could
    // fill, tell this transporter when they change. Until one does, neighbours that gave nothing give nothing again.
    if (!NeighboursMayGive && IsSubscribedToWakeUpEvents && Shortcuts::Enabled) return false;
    rz::InternalStorage* own = Own();
    const std::span<const Source> sources = SourcesFullestFirst();
    // Looked up once a source may have something.
    const ResourceStorage* receiver = nullptr;
    bool tookAny = false;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const Source& source = sources[index];
        if (Shortcuts::Enabled) {
            // The sources that were empty give nothing, unless they have changed since. Those that gave in this
            // cycle stand before them.
            if (index == StockedEnd && !HasAnyChangedFrom(StockedEnd)) break;
            if (source.Empty() && !HasChanged(source.Position)) continue;
            if (!receiver) receiver = own ? &own->InputResources : &IslandStorage();
            if (!MayGive(source, *receiver, leave)) continue;
        }
        rz::InternalStorage* const storage = source.Storage;
        const TransferResult moved =
            own ? storage->TransferTo(own, TransportCap(), leave)
                : storage->TransferToIsland(IslandStorage(), EnumStorageType::Output, TransportCap());
        if (moved.Amount <= 0) continue;
        tookAny = true;
        // Where the walker goes is worked out only for a walker that may be seen.
        if (InhabitantManager::Instance()->AllowNewTask()) {
            AddTransportTask(Field->Coordinate, storage->Field->Coordinate, moved.LastResource);
        }
        if (!HasSplash) break;
    }
    NeighboursMayGive = tookAny;
    if (!tookAny) Quiet.Set(false);
    return tookAny;
}

bool Transporter::TakeFromIsland(int leave) {
    if (!ReachesIsland) return false;
    ResourceStorage& island = IslandStorage();
    // Most of these find nothing to fetch.
    if (!MayFetch(island, leave)) return false;
    const TransferResult moved = Own()->TransferFromIsland(island, TransportCap(), leave);
    if (moved.Amount <= 0) return false;
    if (InhabitantManager::Instance()->AllowNewTask()) {
        AddTransportTask(Field->Coordinate, NearbyIslandStorages.front(), moved.LastResource);
    }
    return true;
}

bool Transporter::MayFetch(const ResourceStorage& island, int leave) {
    if (!Inputs.Noted) NoteInputs();
    if (!Inputs.SeesAll) return CanFetch(island, Own()->InputResources, leave);
    for (std::size_t place = 0; place < Inputs.Goods.size(); ++place) {
        if (Inputs.HasRoom(place) && island.FreeBalance(Inputs.Good(place)) - leave > 0) return true;
    }
    return false;
}

void Transporter::AddTransportTask(Vec2i from, Vec2i to, EnumResource good) {
    InhabitantManager::Instance()->AddTaskIfAllowed<TransportGoodTask>(Island(), InhabitantShirtColor, from, to, good);
}

void Transporter::AfterConstruction() {
    if (ExecuteAfterConstruction) OnExecute();
}

void Transporter::ReadyInGrid(GridField* field) {
    // Before anything that the placement sets off may ask for it.
    TheIslandStorage = field->Island->Storage.get();
    RangedComponent::ReadyInGrid(field);
}

void Transporter::RemoveFromGrid(GridField* field) {
    Quiet.Set(false);
    ForgetSources();
    NeighboursMayGive = true;
    RangedComponent::RemoveFromGrid(field);
    TheIslandStorage = nullptr;
}

void Transporter::CheckedWakeUp() {
    NeighboursMayGive = true;
    // Already on the clock and warm, a wake-up has nothing to do: most storage changes end here.
    if (Timer.IsWaitingForExecution() && IsWarmAsShown() && Shortcuts::Enabled) return NoteWhetherQuiet();
    if (!AreInputsFull()) RangedComponent::WakeUp();
    NoteWhetherQuiet();
}

void Transporter::ShouldWakeUpOnInternalResource(EnumResource resource) {
    NeighboursMayGive = true;
    if (Shortcuts::Enabled || TransportedResources[IndexOfResource(resource)] > 0) return CheckedWakeUp();
    NoteWhetherQuiet();
}

void Transporter::WakeUp() {
    // The heat may have gone: until the wake-up has applied it, the storages' events must get through.
    Quiet.Set(false);
    RangedComponent::WakeUp();
    NoteWhetherQuiet();
}

bool Transporter::IsWarmInTheNorth() const {
    // Heated and running, a wake-up would unpause nothing and clear a cold icon that is not raised.
    return IsHeated() && !IsPausedByHand && !IsIndicated(EnumIndicator::Frozen);
}

void Transporter::NoteWhetherQuiet() {
    // Until the cycle runs, the field's heat changes, or the transporter leaves the grid, another wake-up would only
    // find it so again. Paused meanwhile, by hand or by the building's other behaviours, it would not be woken either.
    // With its inputs full it is not woken at all, on the clock or not, until a booking of its inputs says otherwise.
    // While a game loads, storages and timers take their saved state without a word, so no mark is set before it ends.
    Quiet.Set(NeighboursMayGive && ((Timer.IsWaitingForExecution() && IsWarmAsShown()) || AreInputsFull()) &&
              IsSubscribedToWakeUpEvents && Shortcuts::Enabled && !SavegameManager::IsLoadingGame);
}

bool Transporter::AreInputsFull() {
    if (!Inputs.Noted) NoteInputs();
    return Inputs.Full;
}

void Transporter::ClearNeigbourCache() {
    ForgetSources();
    NeighboursMayGive = true;
    // The newcomer may be just the warehouse or the full producer that this transporter was waiting for.
    CheckedWakeUp();
}

void Transporter::Watch(EnumResource resource) {
    if (TransportedResources[IndexOfResource(resource)]++ > 0) return;
    Island()->Storage->OnSpecificStorageChanged.Subscribe<&Transporter::CheckedWakeUp>(resource, this, &Quiet);
    CareInRange(resource, true);
}

void Transporter::StopWatching(EnumResource resource) {
    std::uint16_t& reasons = TransportedResources[IndexOfResource(resource)];
    if (reasons == 0 || --reasons > 0) return;
    Island()->Storage->OnSpecificStorageChanged.Unsubscribe<&Transporter::CheckedWakeUp>(resource, this);
    CareInRange(resource, false);
}

void Transporter::CareInRange(EnumResource resource, bool cares) {
    // A change of any other good in a storage in range can neither make room here nor give anything to take.
    for (GridField* field : FieldsInRange()) {
        field->OnSpecificStorageChanged.Care<&Transporter::ShouldWakeUpOnInternalResource>(this, resource, cares);
    }
}

void Transporter::OnNeighbourObjectAdded(GameEntity* entity) {
    NeighboursMayGive = true;
    if (!entity) return;
    // Its own building is announced twice: by the subscription, and by the field once the placement is complete.
    if (entity->HasComponent<IslandStorageAccess>() && !ContainsF(NearbyIslandStorages, entity->Coordinate)) {
        InsertSorted(NearbyIslandStorages, entity->Coordinate,
                     [home = Field->Coordinate](Vec2i access) { return DistanceManhattan(home, access); });
        ReachesIsland = true;
    }
    const auto* source = entity->TryGetComponent<rz::InternalStorage>();
    if (!source || HasInternalStorage()) return;
    for (const StorageSlotTemplate& slot : source->OutputResourceList) Watch(slot.Type);
}

void Transporter::OnNeighbourObjectRemoved(GameEntity* entity) {
    NeighboursMayGive = true;
    if (!entity) return;
    // A storage that leaves is let go while it still stands.
    if (entity->HasComponent<rz::InternalStorage>()) ForgetSources();
    if (entity->HasComponent<IslandStorageAccess>()) {
        std::erase(NearbyIslandStorages, entity->Coordinate);
        ReachesIsland = !NearbyIslandStorages.empty();
    }
    const auto* source = entity->TryGetComponent<rz::InternalStorage>();
    if (!source || HasInternalStorage()) return;
    for (const StorageSlotTemplate& slot : source->OutputResourceList) StopWatching(slot.Type);
}

void Transporter::SubscribeToWakeUpEvents() {
    NeighboursMayGive = true;
    RangedComponent::SubscribeToWakeUpEvents();
    // Each field in range hears first which goods this transporter watches.
    for (GridField* field : FieldsInRange()) {
        field->OnSpecificStorageChanged.Subscribe<&Transporter::ShouldWakeUpOnInternalResource>(this, &Quiet);
    }
    if (rz::InternalStorage* own = InternalStorage()) {
        for (const StorageSlotTemplate& slot : own->InputResourceList) Watch(slot.Type);
        // Heard before any event of the booking that passes over a quiet transporter.
        own->InputResources.OnStorageChanged.Subscribe(Delegate<>::Bind<&Transporter::InputsChanged>(this));
    }
    for (GridField* field : FieldsInRange()) {
        field->OnBeforeObjectChanged.Subscribe<&Transporter::OnNeighbourObjectRemoved>(this);
        field->OnObjectChanged.Subscribe<&Transporter::OnNeighbourObjectAdded>(this);
        field->OnObjectsChanged.Subscribe<&Transporter::ClearNeigbourCache>(this);
        OnNeighbourObjectAdded(field->Object);
    }
}

void Transporter::UnsubscribeFromWakeUpEvents() {
    Quiet.Set(false);
    NeighboursMayGive = true;
    RangedComponent::UnsubscribeFromWakeUpEvents();
    Inputs.Noted = false;
    if (rz::InternalStorage* own = InternalStorage()) {
        own->InputResources.OnStorageChanged.Unsubscribe(Delegate<>::Bind<&Transporter::InputsChanged>(this));
    }
    for (GridField* field : FieldsInRange()) {
        field->OnSpecificStorageChanged.Unsubscribe<&Transporter::ShouldWakeUpOnInternalResource>(this);
        field->OnBeforeObjectChanged.Unsubscribe<&Transporter::OnNeighbourObjectRemoved>(this);
        field->OnObjectChanged.Unsubscribe<&Transporter::OnNeighbourObjectAdded>(this);
        field->OnObjectsChanged.Unsubscribe<&Transporter::ClearNeigbourCache>(this);
    }
    // Go by what is watched, not by what stands in range: the own field may already hold this building's successor.
    for (std::size_t index = 0; index < TransportedResources.size(); ++index) {
        while (TransportedResources[index] > 0) StopWatching(static_cast<EnumResource>(index));
    }
    NearbyIslandStorages.clear();
    ReachesIsland = false;
}

}  // namespace rz
