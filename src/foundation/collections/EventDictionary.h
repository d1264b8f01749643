#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/DelegateWord.h"
#include "platform/base/QuietMark.h"

namespace rz {

/// Change callbacks per key, and wildcard callbacks that hear of every key.
///
/// `Invoke` walks the live lists: a callback subscribed meanwhile is called too, and one that unsubscribes itself
/// makes the next be passed over. Every booking invokes one of these. Keys of an enumeration with small values find
/// their list in a table by value; other keys are searched, as few of them have listeners.
///
/// A keyed callback may come with a `QuietMark` of its owner: while the mark is set, a call would change nothing, and
/// the callback is passed over without reaching its owner. A key's callbacks lie in one block with their marks' places,
/// so an invocation reads the table's slot and that block. Most of these never have a subscriber, and one without any
/// is a single pointer that an invocation reads.
template <class K>
class EventDictionary {
public:
    using Action = Delegate<>;
    using Wildcard = Delegate<K>;

private:
    using Words = DelegateWord<>;
    using Word = Words::Word;

public:
    void Subscribe(K key, Action action, const QuietMark* quiet = nullptr) {
        ListFor(key).Add(quiet ? quiet->Place() : QuietMark::NEVER_PLACE, action);
    }
    void Subscribe(Wildcard action) { TheLists().Proxies.push_back(action); }

    /// Removes the first matching subscription, if there is one.
    void Unsubscribe(K key, Action action) {
        if (Listeners* list = ListOf(key)) list->Remove(action);
    }
    void Unsubscribe(Wildcard action) {
        if (!lists) return;
        std::vector<Wildcard>& proxies = lists->Proxies;
        const auto found = std::ranges::find(proxies, action);
        if (found != proxies.end()) proxies.erase(found);
    }

    template <auto Method, class Owner>
    void Subscribe(K key, Owner* owner, const QuietMark* quiet = nullptr) {
        Subscribe(key, Action::Bind<Method>(owner), quiet);
    }
    template <auto Method, class Owner>
    void Unsubscribe(K key, Owner* owner) {
        Unsubscribe(key, Action::Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Subscribe(Owner* owner) {
        Subscribe(Wildcard::template Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Unsubscribe(Owner* owner) {
        Unsubscribe(Wildcard::template Bind<Method>(owner));
    }

    /// Calls the wildcards, then the key's own callbacks, each in the order of their subscription.
    void Invoke(K key) const {
        // Most dictionaries never have a subscriber, and a booking asks one of them each time.
        if (lists) InvokeSubscribed(key);
    }

    /// The lists stay where they are, as an invocation may be running.
    void Clear() {
        if (!lists) return;
        lists->ByValue.clear();
        lists->Searched.clear();
        lists->Proxies.clear();
    }

private:
    static constexpr bool BY_VALUE = std::is_enum_v<K>;
    /// Keys from here on, and negative ones, are searched.
    static constexpr std::size_t TABLE_LIMIT = 1024;

    /// A key's callbacks in one block: its head, the places of their owners' marks (or of one that is never set), then
    /// the callbacks by the same position, each in one word (`DelegateWord`). An invocation reads every mark and only a
    /// few callbacks, so the places come first, close together, and a short list lies in a line or two.
    class Listeners {
    public:
        Listeners() = default;
        Listeners(const Listeners&) = delete;
        Listeners& operator=(const Listeners&) = delete;
        Listeners(Listeners&& other) noexcept : Data(std::exchange(other.Data, nullptr)) {}
        Listeners& operator=(Listeners&& other) noexcept {
            std::swap(Data, other.Data);
            return *this;
        }
        ~Listeners() { ::operator delete(Data); }

        [[nodiscard]] std::size_t Size() const { return Data ? Data->Size : 0; }
        /// Null while there is none.
        [[nodiscard]] const std::uint32_t* Places() const { return Data ? PlacesOf(Data) : nullptr; }
        [[nodiscard]] Word Call(std::size_t position) const { return CallsOf(Data)[position]; }

        void Add(std::uint32_t place, Action action) {
            const Word call = Words::Packed(action);
            if (!Data || Data->Size == Data->Capacity) Grow();
            PlacesOf(Data)[Data->Size] = place;
            CallsOf(Data)[Data->Size] = call;
            ++Data->Size;
        }

        /// The first matching callback, if there is one.
        void Remove(Action action) {
            const Word call = Words::Found(action);
            if (!Data || call == Words::NONE) return;
            const std::size_t size = Data->Size;
            Word* const calls = CallsOf(Data);
            const auto position = static_cast<std::size_t>(std::find(calls, calls + size, call) - calls);
            if (position == size) return;
            std::uint32_t* const places = PlacesOf(Data);
            std::copy(places + position + 1, places + size, places + position);
            std::copy(calls + position + 1, calls + size, calls + position);
            --Data->Size;
        }

    private:
        struct Head {
            std::uint32_t Size = 0;
            std::uint32_t Capacity = 0;
        };

        static std::size_t CallsOffset(std::uint32_t capacity) {
            const std::size_t end = sizeof(Head) + capacity * sizeof(std::uint32_t);
            return (end + alignof(Word) - 1) / alignof(Word) * alignof(Word);
        }
        static std::uint32_t* PlacesOf(Head* head) {
            return std::launder(reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(head) + sizeof(Head)));
        }
        static Word* CallsOf(Head* head) {
            return std::launder(
                reinterpret_cast<Word*>(reinterpret_cast<std::byte*>(head) + CallsOffset(head->Capacity)));
        }

        /// Most keys have a few listeners, an island's goods a dozen or two.
        void Grow() {
            const std::uint32_t capacity = Data ? 2 * Data->Capacity : 4;
            auto* grown = new (::operator new(CallsOffset(capacity) + capacity * sizeof(Word))) Head{0, capacity};
            if (Data) {
                std::uninitialized_copy_n(PlacesOf(Data), Data->Size, PlacesOf(grown));
                std::uninitialized_copy_n(CallsOf(Data), Data->Size, CallsOf(grown));
                grown->Size = Data->Size;
                ::operator delete(Data);
            }
            Data = grown;
        }

        /// Null until the first callback.
        Head* Data = nullptr;
    };

    struct Lists {
        /// By the value of a key below the limit. Lists are never removed but all at once.
        std::vector<Listeners> ByValue;
        std::vector<std::pair<K, Listeners>> Searched;
        std::vector<Wildcard> Proxies;
    };

    void InvokeSubscribed(K key) const {
        for (std::size_t i = 0; i < lists->Proxies.size(); ++i) {
            const Wildcard action = lists->Proxies[i];
            action(key);
        }
        const Listeners* list = ListOf(key);
        if (!list) return;
        // The marks are read first, and a callback only when its owner is not quiet. The list is looked up again only
        // after a call, the one thing that can change it.
        const std::uint8_t* const marks = QuietMark::All();
        const std::uint32_t* places = list->Places();
        std::size_t count = list->Size();
        for (std::size_t i = 0; i < count; ++i) {
            if (marks[places[i]] != 0) continue;
            Words::Call(list->Call(i));
            list = ListOf(key);
            if (!list) return;
            places = list->Places();
            count = list->Size();
        }
    }

    Lists& TheLists() {
        if (!lists) lists = std::make_unique<Lists>();
        return *lists;
    }

    static bool InTable(K key) {
        if constexpr (BY_VALUE) {
            return static_cast<std::size_t>(key) < TABLE_LIMIT;
        } else {
            return false;
        }
    }

    /// The key's list, or null when it never had one.
    const Listeners* ListOf(K key) const {
        if (!lists) return nullptr;
        if (InTable(key)) {
            const auto value = static_cast<std::size_t>(key);
            return value < lists->ByValue.size() ? &lists->ByValue[value] : nullptr;
        }
        const auto found = std::ranges::find(lists->Searched, key, &std::pair<K, Listeners>::first);
        return found == lists->Searched.end() ? nullptr : &found->second;
    }
    Listeners* ListOf(K key) { return const_cast<Listeners*>(std::as_const(*this).ListOf(key)); }

    Listeners& ListFor(K key) {
        Lists& all = TheLists();
        if (InTable(key)) {
            const auto value = static_cast<std::size_t>(key);
            if (value >= all.ByValue.size()) all.ByValue.resize(value + 1);
            return all.ByValue[value];
        }
        if (Listeners* list = ListOf(key)) return *list;
        return all.Searched.emplace_back(key, Listeners{}).second;
    }

    /// Null until something subscribes.
    std::unique_ptr<Lists> lists;
};

}  // namespace rz
