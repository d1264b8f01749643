// The offers to bribe a camp; the camp itself takes the payment.

#include <algorithm>

#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "military/units/UnitPrices.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

bool KnowsBribery() {
    return ResearchManager::Instance()->IsResearched(EnumResearch::Bribery);
}

std::string ActionText(bool conquers) {
    return Trans::Translate("Strings",
                            conquers ? "BattlePreparation/Bribe/BribeAndConquer" : "BattlePreparation/Bribe/Bribe");
}

/// One item for each resource, in the order in which the stacks ask for them.
std::vector<ResourceItem> PriceOfCamp(const EnemyCamp& camp) {
    // Two stacks that ask 20 and 30 of one resource end up as a single entry of 50. Payment must
    // be tested against such a sum, because each part alone could be affordable when the whole is
    // not.
    CountDictionary<EnumResource> total;
    for (const UnitStorageItem& stack : camp.Units) {
        // The whole stack is priced by Count, whereas the offer for a single stack in
        // UpdateBribery goes by Idle().
        for (const ResourceItem item : UnitPrices::Times(stack.Data()->BribeCost(), stack.Count)) {
            total.Inc(item.Resource, item.Amount);
        }
    }
    return SelectF(total, [](const auto& entry) { return ResourceItem{entry.first, entry.second}; });
}

}  // namespace

int BattleManager::BribeLimit() const {
    // The challenge lifts the limit, and UpdateBribery then hides the "remaining" text, since
    // MAX_INT would mean nothing to the player.
    if (AscensionManager::Has(EnumChallenge::Pacifist)) return MAX_INT;
    // The sum and the doubling run in 64 bits, so neither can overflow before the result is
    // brought back to int. The doubling covers the research bonus too: a default of 10 with a
    // bonus of 5 would give 30, not 25.
    const std::int64_t limit = std::int64_t{DEFAULT_BRIBE_LIMIT} + ResearchManager::Instance()->BribeLimitBonus();
    return Saturate(AscensionManager::Has(EnumCustodian::BetterBribery) ? 2 * limit : limit);
}

bool BattleManager::CanBribeBoss() const {
    return ResearchManager::Instance()->IsResearched(EnumResearch::BribeBoss);
}

int BattleManager::BribesLeft(const EnemyCamp& camp) const {
    // The result can be zero or less once BribedCount has reached the limit, so callers compare
    // with `<= 0` or take a minimum.
    return Saturate(std::int64_t{BribeLimit()} - camp.BribedCount);
}

// Returns the translation key of the reason, or null when the bribe may go ahead. SelectedCamp
// must be set, as it is dereferenced at once. An exhausted limit is reported before the boss rule.
const char* BattleManager::BribeRefusal() const {
    if (BribesLeft(*SelectedCamp) <= 0) return "BattlePreparation/Bribe/LimitReached";
    if (EnumUnitExtension::Data(_SelectedUnit)->IsBoss && !CanBribeBoss()) return "BattlePreparation/Bribe/BossHint";
    return nullptr;
}

void BattleManager::BribeSelectedUnit() {
    // The command stays installed after the offer has been withdrawn.
    EnemyCamp* camp = SelectedCamp;
    // The null test has to come first, because BribeRefusal dereferences SelectedCamp.
    if (!camp || camp->IsUnderSiege() || BribeRefusal()) return;
    // UnitsToBribe dates from the last refresh or slider move, so it is capped again by what the
    // limit leaves now. The selection is dropped only if the camp accepts, but the preview is
    // restarted either way.
    if (camp->Bribe(_SelectedUnit, std::min(UnitsToBribe, BribesLeft(*camp)))) ResetSelectedUnit();
    ResetBattlePreview();
}

void BattleManager::UpdateBribery(LiveBindingNode& node) {
    LiveBindingNode& offer = node.T("Bribery");
    const UnitData& unit = *EnumUnitExtension::Data(_SelectedUnit);
    if (!offer.IfUpdateBool(!unit.IsAvailableForPlayer && KnowsBribery())) return;

    const char* refusal = BribeRefusal();
    if (!offer.IfUpdateBool(!refusal, "CanBribe")) {
        offer.UpdateString(Trans::Translate("Strings", refusal), "Hint");
        return;
    }

    const EnemyCamp& camp = *SelectedCamp;
    const std::vector<ResourceItem> unitPrice = unit.BribeCost();
    const auto stack = std::ranges::find(camp.Units, _SelectedUnit, &UnitStorageItem::Type);
    // A camp without a stack of the selected type offers 0 units, which also disables the payment
    // below.
    const int present = stack != camp.Units.end() ? stack->Idle() : 0;
    // The tightest of three bounds wins: with 8 idle units, goods for 5 and 6 bribes left, the
    // slider ends at 5.
    const int most = std::min({present, GlobalResourceManager::CanPayTimes(unitPrice), BribesLeft(camp)});
    // The player's choice is only ever lowered here, so it survives a refresh as long as it still
    // fits.
    UnitsToBribe = std::min(UnitsToBribe, most);

    if (AscensionManager::Has(EnumChallenge::Pacifist)) {
        offer.UpdateString("", "BribeLimitRemaining").UpdateString(UnitsToBribe, "BribeLimit");
    } else {
        const std::string remaining =
            Trans::TranslateFormat("Strings", "BattlePreparation/Bribe/LimitRemaining", camp.BribedCount, BribeLimit());
        offer.UpdateString(remaining, "BribeLimitRemaining")
            .UpdateString(fmt::format("{}/{}", UnitsToBribe, most), "BribeLimit");
    }
    const auto chooseAmount = [this](int amount) { UnitsToBribe = amount; };
    // The button promises a conquest when the camp has one stack left and the chosen amount covers
    // all its idle units.
    UIHelper::UpdateSlider(offer, most, UnitsToBribe, chooseAmount, "Slider")
        .UpdateBool(UnitsToBribe > 0, "CanPayBribe")
        .UpdateString(ActionText(camp.Units.size() == 1 && UnitsToBribe >= camp.Units[0].Idle()), "ActionText")
        .UpdateEvent([this] { BribeSelectedUnit(); }, "OnBribe");
    // With the slider at 0 the price of one unit is shown instead of an empty price.
    UnitPrices::UpdateLiveBindings(offer, UnitPrices::Times(unitPrice, std::max(1, UnitsToBribe)));
}

void BattleManager::UpdateBriberyPanel(LiveBindingNode& node, EnemyCamp* camp) const {
    if (!KnowsBribery()) {
        node.UpdateBool(false, "ShowBribeCamp");
        return;
    }
    // The camp is bribed whole or not at all, so every unit counts against the limit: stacks of 3
    // and 2 with 4 bribes left are refused.
    const bool isAllowed =
        (!camp->HasBoss() || CanBribeBoss()) && SumF(camp->Units, &UnitStorageItem::Count) <= BribesLeft(*camp);
    const std::vector<ResourceItem> price = PriceOfCamp(*camp);

    // The click comes later than this refresh. The permission is the one captured here, while the
    // siege and the price are looked at afresh through the handle.
    const auto bribe = [isAllowed, target = Handle<EnemyCamp>(camp)] {
        // The camp pays itself without a test, and the goods may have been spent since this refresh.
        if (!isAllowed || !target || target->IsUnderSiege()) return;
        if (GlobalResourceManager::CanPay(PriceOfCamp(*target))) target->BribeCamp();
    };
    node.UpdateBool(isAllowed, "ShowBribeCamp")
        .UpdateBool(GlobalResourceManager::CanPay(price), "CanPayBribe")
        .UpdateList(price, "Cost")
        .UpdateString(ActionText(true), "ActionText")
        .UpdateEvent(bribe, "OnBribeCamp");
}

}  // namespace rz
