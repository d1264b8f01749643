#pragma once

#include <cstddef>
#include <type_traits>

#include "core/clock/GameTimer.h"
#include "core/entities/GameComponent.h"

namespace rz {

class FieldPanelHandler;

/// Base of the behaviours that work in cycles. A cycle that succeeds arms the next; one that cannot run leaves the
/// component asleep, at no cost, until an event that it subscribed to calls `WakeUp`.
///
/// What the clock, a cycle's start and a wake-up read lies together: the timer's event and state, and right behind
/// them the flags. Every timed behaviour starts on a cache line of its own: they fill its third line, and a wake-up
/// that finds the cycle on the clock needs no other of its lines but the first, where a virtual call looks up its
/// method. Each kind's own members begin on the fourth.
class alignas(64) GameTimeComponent : public GameComponent {
public:
    /// Authored: seconds per cycle.
    int Cooldown = 1;

    GameTimer Timer;

    /// Authored: the subclass sets the timer's duration itself.
    bool CooldownIsDynamic = false;
    /// Authored: works in the north without a heat source nearby.
    bool IsSelfHeated = false;

    bool IsPausedByHand = false;
    bool IsSubscribedToWakeUpEvents = false;

private:
    /// Kept here because every wake-up asks, beside the other flags that it reads.
    bool StandsInTheNorth = false;
    /// Set as the component leaves the world: a cycle that ended in that does not arm the next. Kept beside the timer
    /// so that a cycle's end need not read the component's first line.
    bool HasLeft = false;

public:
    [[nodiscard]] bool NeedsHeat() const { return StandsInTheNorth && !IsSelfHeated; }
    [[nodiscard]] bool IsHeated() const;
    [[nodiscard]] bool IsPaused() const { return IsPausedByHand || !IsHeated(); }

    /// One cycle. True arms the next a full cooldown later; false puts the component to sleep.
    virtual bool OnExecute() = 0;
    /// Lets a sleeping component try again one cooldown after its last run. Harmless in any other state.
    virtual void WakeUp();
    /// The player's pause switch.
    virtual void OnPause();
    /// Writes the progress and the pause switch into the selection panel. Runs on a prototype for a preview.
    virtual void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);

    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

    [[nodiscard]] bool HasState() const override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Overrides add their own events and call the base.
    virtual void SubscribeToWakeUpEvents();
    virtual void UnsubscribeFromWakeUpEvents();

    /// For a final class whose cycles run by the hundred thousand, called after the base's `OnCreate`: the clock runs
    /// its `OnExecute` without looking it up in the table of virtual functions, so that a cycle that reads nothing
    /// else of the component's first cache line does not read that line at all. The callback points at the kind's own
    /// members, where such a cycle begins to read, as the clock fetches that ahead of the run; the first line, which
    /// only a virtual call needs, is left alone.
    template <class Kind>
    void RunCyclesAs() {
        static_assert(std::is_final_v<Kind> && std::is_base_of_v<GameTimeComponent, Kind>);
        Timer.ExecuteOn(Delegate<>::Raw(reinterpret_cast<std::byte*>(this) + sizeof(GameTimeComponent),
                                        &GameTimeComponent::RunCycleAt<Kind>));
    }

private:
    void OnExecuteTimer();
    template <class Kind>
    static void RunCycleAt(void* ownMembers) {
        reinterpret_cast<GameTimeComponent*>(static_cast<std::byte*>(ownMembers) - sizeof(GameTimeComponent))
            ->RunCycleOf<Kind>();
    }
    template <class Kind>
    void RunCycleOf() {
        Timer.NoteRun();
        // A cycle can end in a new building on this very field.
        if (static_cast<Kind*>(this)->Kind::OnExecute() && !HasLeft) Timer.StartNextCycle();
    }
    void ApplyHeat();
};

}  // namespace rz
