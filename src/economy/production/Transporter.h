#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/entities/RangedComponent.h"
#include "core/resources/EnumResource.h"
#include "core/resources/ResourceItem.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/QuietMark.h"

namespace rz {

class GameEntity;
class GridField;
class InternalStorage;
class ResourceStorage;

/// Moves goods within its range. On a building with an `InternalStorage` it fetches that building's inputs, from
/// the neighbours first and else through a warehouse. On any other it carries the neighbours' products into the
/// island storage. Goods move at once; the walker only shows it.
///
/// A transporter starts on a cache line of its own, so that what a cycle and a wake-up read of it, from the timer on,
/// lies in as few lines as its members allow.
class alignas(64) Transporter final : public RangedComponent {
public:
    std::optional<int> TransportCap() const { return Cap > 0 ? std::optional(Cap) : std::nullopt; }
    bool IsIslandStorageAccessible() const { return ReachesIsland; }
    /// Whether the field holds anything this transporter could ever take goods from.
    bool CanTransportFrom(const GridField* field) const;
    void AddTransportTask(Vec2i from, Vec2i to, EnumResource good);

    /// Wakes up unless its own inputs are full.
    void CheckedWakeUp();
    /// Also what the field calls in the north when its heat may have changed.
    void WakeUp() override;
    void ShouldWakeUpOnInternalResource(EnumResource resource);
    void OnNeighbourObjectAdded(GameEntity* entity);
    void OnNeighbourObjectRemoved(GameEntity* entity);
    void ClearNeigbourCache();

    void AfterConstruction() override;
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    bool OnExecute() override;

protected:
    void OnCreate() override;
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    /// A storage in range that may give, with its outputs as they were when last read: what the sort moves and a cycle
    /// asks, the storage itself among it. Small, so that a cycle reads few lines of them, and a source read again
    /// one line.
    struct Source {
        /// The highest that a cycle leaves in an output; what an output holds is kept only up to one more.
        static constexpr int MOST_LEFT = 1;
        static constexpr std::uint8_t SEES_ALL = 0x80;

        rz::InternalStorage* Storage = nullptr;
        /// The fill of the fullest output.
        float Fill = 0;
        /// Where it was found: where its flag lies.
        std::uint8_t Position = 0;
        /// Places without an output hold nothing.
        std::array<std::uint8_t, 2> Goods{};
        /// Two bits for each output, what it held up to `MOST_LEFT + 1`, and `SEES_ALL` where these and `Goods` hold
        /// every output; else the storage is asked.
        std::uint8_t Held = 0;

        [[nodiscard]] EnumResource Good(std::size_t place) const { return static_cast<EnumResource>(Goods[place]); }
        [[nodiscard]] int Amount(std::size_t place) const { return (Held >> (2 * place)) & 3; }
        [[nodiscard]] bool SeesAll() const { return (Held & SEES_ALL) != 0; }
        /// Whether every output held nothing.
        [[nodiscard]] bool Empty() const { return Held == SEES_ALL; }
    };
    static_assert(sizeof(Source) == 16);
    static_assert(Source::MOST_LEFT + 1 <= 3, "an output's amount fits two bits");
    static_assert(RESOURCE_INDEX_COUNT <= UINT8_MAX + 1, "a good fits a byte");
    /// A flag that the general event of a source's outputs sets, from any change until the source is read again, or
    /// past the flags where a source stands in the order.
    struct ChangeByte {
        std::uint8_t Value = 0;
        void operator()() { Value = 1; }
    };
    static_assert(sizeof(ChangeByte) == 1);
    static constexpr std::size_t FLAGS_PER_WORD = sizeof(std::uint64_t);
    /// A word of flags that are all set.
    static constexpr std::uint64_t EVERY_FLAG = 0x0101010101010101;
    static_assert(std::endian::native == std::endian::little, "the first flag of a word is its lowest byte");
    static_assert((2 * MAX_RANGE + 1) * (2 * MAX_RANGE + 1) <= UINT8_MAX, "a position in the range fits a byte");

    /// The building's storage, or null, as a cycle reads it: kept beside the rest of what a cycle reads once the
    /// component is made, when the building's storage is settled.
    [[nodiscard]] rz::InternalStorage* Own() const { return OwnKnown ? OwnStorage : InternalStorage(); }
    /// Reads the building's inputs into `Inputs`, which holds from then on while each booking of the inputs tells this
    /// transporter, as it does while it listens outside a load.
    void NoteInputs();
    /// Heard inside each booking of the inputs.
    void InputsChanged();
    const std::vector<GridField*>& FieldsInRange() const;
    int UnitsToLeave();
    /// The island's storage, which stands as long as the island does.
    ResourceStorage& IslandStorage() { return *TheIslandStorage; }
    /// The storages in range that may give, in the order of the last cycle.
    [[nodiscard]] std::span<Source> SourceList() { return {SourceAt(0), SourceCount}; }
    [[nodiscard]] Source* SourceAt(std::size_t index) const {
        return std::launder(reinterpret_cast<Source*>(Block.get() + SourcesStart())) + index;
    }
    static constexpr std::size_t RoundUp(std::size_t size, std::size_t alignment) {
        return (size + alignment - 1) / alignment * alignment;
    }
    /// Where the sources begin in `Block`: worked out from the count, which leaves room for what a wake-up reads in
    /// the line of the count.
    [[nodiscard]] std::size_t SourcesStart() const { return RoundUp(FlagsEnd + SourceCount, alignof(Source)); }
    [[nodiscard]] ChangeByte* Changed() const { return std::launder(reinterpret_cast<ChangeByte*>(Block.get())); }
    std::span<const Source> SourcesFullestFirst() {
        // Where no source changed, the order stands.
        return SourcesKnown && !HasAnySourceChanged() && Shortcuts::Enabled ? SourceList() : ReadSourcesAgain();
    }
    std::span<const Source> ReadSourcesAgain();
    void FindSources();
    void ForgetSources();
    /// Reads the source's outputs again.
    void Look(Source& source);
    /// Sorts when the sources whose fill changed lie before the end given, and the rest are in order.
    void Sort(std::size_t changedEnd);
    /// Sorts when only the source at the index may be out of place.
    void SortOne(std::size_t index);
    /// Notes where the sources between the indices stand now, and where the empty ones begin.
    void NoteOrder(std::size_t from, std::size_t to);
    /// Eight flags from the position on, each set one as the lowest bit of its byte.
    [[nodiscard]] std::uint64_t ChangedFlagsAt(std::size_t position) const {
        std::uint64_t flags = 0;
        std::memcpy(&flags, Block.get() + position, sizeof(flags));
        return flags;
    }
    [[nodiscard]] bool HasAnySourceChanged() const {
        for (std::size_t position = 0; position < FlagsEnd; position += FLAGS_PER_WORD) {
            if (ChangedFlagsAt(position) != 0) return true;
        }
        return false;
    }
    /// Whether a source that stands at the index or after it in the order has changed since it was read.
    [[nodiscard]] bool HasAnyChangedFrom(std::size_t index) {
        for (std::size_t word = 0; word < FlagsEnd; word += FLAGS_PER_WORD) {
            for (std::uint64_t flags = ChangedFlagsAt(word); flags != 0; flags &= flags - 1) {
                if (IndexOf(word + static_cast<std::size_t>(std::countr_zero(flags)) / 8) >= index) return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool HasChanged(std::size_t position) const { return Changed()[position].Value != 0; }
    /// Where the source found at the position stands in the order.
    std::uint8_t& IndexOf(std::size_t position) { return Changed()[FlagsEnd + position].Value; }
    /// Whether a transfer from the source would move anything.
    [[nodiscard]] bool MayGive(const Source& source, const ResourceStorage& receiver, int leave) const;
    bool TakeFromNeighbours(int leave);
    bool TakeFromIsland(int leave);
    /// Whether a transfer from the island into the inputs would move anything: the island holds more of a good beyond
    /// its stockpile than the units to leave, and its input has room. It asks in the transfer's own order.
    bool MayFetch(const ResourceStorage& island, int leave);
    void Watch(EnumResource resource);
    void StopWatching(EnumResource resource);
    void CareInRange(EnumResource resource, bool cares);
    /// Whether applying the heat, as a wake-up does in the north, would change nothing while the cycle is on the clock.
    bool IsWarmAsShown() const { return !NeedsHeat() || IsWarmInTheNorth(); }
    bool IsWarmInTheNorth() const;
    /// Sets the mark while a wake-up would change nothing: the neighbours may give already, and the cycle is on the
    /// clock and warm, or the inputs are full.
    void NoteWhetherQuiet();
    /// Whether it has inputs, and all of them are full: then no wake-up wakes it.
    bool AreInputsFull();

    // What a cycle and a wake-up read comes first, and lies together right after the timer; what only the display,
    // the content and the subscriptions read comes last.

    /// Given to the storage events, which pass over this transporter while it is set.
    QuietMark Quiet;

public:
    /// The most units taken from one source in a cycle; 0 or less is no limit.
    int Cap = 1;
    /// Takes from every source in a cycle, not only from the first that has something.
    bool HasSplash = false;
    /// Leaves the last unit of a source to others while its own inputs are well stocked.
    bool IsModest = true;

private:
    /// False after the neighbours gave nothing, until a storage that could change that does.
    bool NeighboursMayGive = true;
    /// Whether `Block` holds the storages in range and their events are heard.
    bool SourcesKnown = false;
    /// From here on, the order holds only storages that were empty when read.
    std::uint8_t StockedEnd = 0;
    /// How many sources `Block` holds.
    std::uint8_t SourceCount = 0;
    /// Where the flags end in `Block`.
    std::uint8_t FlagsEnd = 0;
    /// Whether `OwnStorage` holds the building's storage.
    bool OwnKnown = false;
    /// Whether `NearbyIslandStorages` holds any.
    bool ReachesIsland = false;
    /// What a cycle and a wake-up ask of the building's inputs, as the last booking of them left them.
    struct InputsAsBooked {
        /// Whether the rest holds for the inputs as they are now.
        bool Noted : 1 = false;
        /// Whether the building has a storage and no input has room.
        bool Full : 1 = false;
        /// Whether the building has inputs and each is well stocked.
        bool Stocked : 1 = false;
        /// Whether `Goods` and `Room` hold every input; else the storage is asked.
        bool SeesAll : 1 = false;
        /// A bit for each input that has room.
        std::uint8_t Room : 2 = 0;
        /// Places without an input have no room.
        std::array<std::uint8_t, 2> Goods{};

        [[nodiscard]] bool HasRoom(std::size_t place) const { return ((Room >> place) & 1U) != 0; }
        [[nodiscard]] EnumResource Good(std::size_t place) const { return static_cast<EnumResource>(Goods[place]); }
    };
    static_assert(sizeof(InputsAsBooked) == 3);
    InputsAsBooked Inputs;
    rz::InternalStorage* OwnStorage = nullptr;
    /// One allocation for what a cycle reads of its sources, in the order in which a cycle reads it. First one flag for
    /// each source, in the order in which they were found, and as many clear ones after the last as make whole words;
    /// then, in the same order, where each source stands in the order. Then the sources in the order of the last
    /// cycle. The flags stay in place while the events hold them.
    std::unique_ptr<std::byte[]> Block;
    /// The storage of the island under it while it stands in the grid, kept in this line so that a cycle that asks
    /// the island need not read the component's second line for the island first.
    ResourceStorage* TheIslandStorage = nullptr;
    /// The buildings in range that reach the island storage, nearest first.
    std::vector<Vec2i> NearbyIslandStorages;

public:
    bool ExecuteAfterConstruction = false;
    Color InhabitantShirtColor{0, 0, 0, 0};

private:
    /// By resource, the number of storage slots that give this transporter a reason to watch it. The fields' events
    /// call only for goods with a reason, so with the shortcuts on a wake-up from them need not read it.
    std::array<std::uint16_t, RESOURCE_INDEX_COUNT> TransportedResources{};
};

}  // namespace rz
