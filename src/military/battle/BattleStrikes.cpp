// One side's turn in a strike stage: whom a stack strikes, and what a single blow does.

#include <algorithm>
#include <tuple>

#include "military/battle/BattleResult.h"
#include "military/units/UnitData.h"

namespace rz {
namespace {

constexpr int ARMOR_DIVISOR = 3;
constexpr int STALWART_REDUCTION_ON_HIT = 90;
constexpr int STALWART_REDUCTION_ON_MISS = 45;
constexpr int STALWART_MIN_DAMAGE = 2;
constexpr int EVADE_MAX_DAMAGE = 2;
constexpr int SPIKY_DAMAGE = 5;

/// The other side's stacks, living or not, in the order in which `striker` takes them on.
std::vector<BattleUnit*> TargetOrder(const UnitData& striker, std::vector<BattleUnit>& defenders) {
    const bool heldByDefender = !striker.Ranged && std::ranges::any_of(defenders, [](const BattleUnit& stack) {
        return stack.Data()->HasDefender;
    });
    const auto rank = [&](const BattleUnit* stack) {
        const UnitData& data = *stack->Data();
        if (!striker.HasFlanking) return std::tuple(false, false, 0, stack->TargetPriority());
        const bool shielded = heldByDefender && !data.HasDefender && (data.Ranged || data.HasSupporter || data.IsBoss);
        return std::tuple(shielded, data.HasFlying, data.Health, stack->TargetPriority());
    };

    std::vector<BattleUnit*> targets;
    targets.reserve(defenders.size());
    for (BattleUnit& stack : defenders) targets.push_back(&stack);
    std::ranges::stable_sort(targets, {}, rank);
    return targets;
}

/// The blows of one stack in one stage, and the backlash that they provoke.
class Strike {
public:
    Strike(BattleUnit& striker, std::vector<BattleUnit>& defenders)
        : _Striker(striker), _Data(*striker.Data()), _Targets(TargetOrder(_Data, defenders)) {}

    /// Deals one blow. False when it found nobody left to strike.
    bool Blow(bool accurate) {
        int damage = accurate ? _Data.MaxDamage() : _Data.MinDamage;
        const int stalwartReduction = accurate ? STALWART_REDUCTION_ON_HIT : STALWART_REDUCTION_ON_MISS;
        while (damage > 0) {
            if (!AdvanceToLivingTarget()) return false;
            const int rest = StrikeTarget(damage, stalwartReduction);
            damage = _Data.HasSplash ? rest : 0;
        }
        return true;
    }

    void TakeBacklash() {
        for (int i = 0; i < _SpikyHits && _Striker.CurrentIsAlive(); ++i) {
            int damage = SPIKY_DAMAGE;
            _Striker.ReceiveDamage(damage, false);
        }
        _Striker.Kill(_ExplosiveKills);
    }

    [[nodiscard]] bool HasStruck() const { return _HasStruck; }

private:
    bool AdvanceToLivingTarget() {
        while (_Cursor < _Targets.size() && !_Targets[_Cursor]->CurrentIsAlive()) ++_Cursor;
        return _Cursor < _Targets.size();
    }

    /// Strikes the target under the cursor and returns the damage that it did not absorb.
    int StrikeTarget(int damage, int stalwartReduction) {
        BattleUnit& target = *_Targets[_Cursor];
        const UnitData& data = *target.Data();
        _Striker.WasAttacking = true;
        _HasStruck = true;

        damage = ThroughArmor(damage, data);
        if (_Data.HasPiercing) Pierce(damage);
        if (_Data.HasCharge && !data.HasDefender) Charge(damage);

        if (data.HasStalwart) damage = std::max(STALWART_MIN_DAMAGE, damage - stalwartReduction);
        if (data.HasEvade && !_Data.HasSplash) damage = std::min(EVADE_MAX_DAMAGE, damage);
        return Hit(target, damage, true);
    }

    /// Armour weakens the blow for every stack behind it as well.
    void Pierce(int damage) {
        for (BattleUnit* stack : BehindTarget()) {
            if (!IsInTheWay(*stack)) continue;
            damage = ThroughArmor(damage, *stack->Data());
            Hit(*stack, damage, false);
        }
    }

    void Charge(int damage) {
        for (BattleUnit* stack : BehindTarget()) {
            if (!IsInTheWay(*stack)) continue;
            Hit(*stack, damage, true);
            if (stack->Data()->HasDefender) return;
        }
    }

    /// Returns the damage left over.
    int Hit(BattleUnit& target, int damage, bool setsOffExplosives) {
        const auto [hit, killed] = target.ReceiveDamage(damage, _Data.HasSplash);
        if (!_Data.Ranged) {
            const UnitData& data = *target.Data();
            if (data.HasSpiky) _SpikyHits += hit;
            if (data.HasExplosive && setsOffExplosives) _ExplosiveKills += killed;
        }
        return damage;
    }

    [[nodiscard]] int ThroughArmor(int damage, const UnitData& target) const {
        if (!_Data.Ranged) return damage;
        if (target.HasBulletproof) return 0;
        return target.HasArmored ? damage / ARMOR_DIVISOR : damage;
    }

    [[nodiscard]] std::span<BattleUnit* const> BehindTarget() const { return std::span(_Targets).subspan(_Cursor + 1); }
    static bool IsInTheWay(const BattleUnit& stack) { return stack.CurrentIsAlive() && !stack.Data()->HasFlying; }

    BattleUnit& _Striker;
    const UnitData& _Data;
    std::vector<BattleUnit*> _Targets;
    std::size_t _Cursor = 0;
    int _SpikyHits = 0;
    int _ExplosiveKills = 0;
    bool _HasStruck = false;
};

}  // namespace

bool BattleResult::Attack(std::span<BattleUnit* const> attackers, std::vector<BattleUnit>& originalDefenders,
                          bool isEnemyAttack) const {
    if (originalDefenders.empty()) return false;

    bool hasStruck = false;
    for (BattleUnit* stack : attackers) {
        const UnitData& data = *stack->Data();
        if (!stack->IsAlive() || data.HasSupporter) continue;

        // Both turns of a stage happen at once, so the units that fell in it still strike.
        Strike strike(*stack, originalDefenders);
        bool targetsRemain = true;
        for (int blows = stack->UnitsAliveCount(); blows > 0 && targetsRemain; --blows) {
            targetsRemain = strike.Blow(CheckRandom(data.Accuracy, isEnemyAttack));
        }
        strike.TakeBacklash();
        hasStruck = hasStruck || strike.HasStruck();
        if (!targetsRemain) break;
    }
    return hasStruck;
}

}  // namespace rz
