/*
 * Fills the research dialog and the HUD counter through live bindings. SelectedTree and
 * SelectedResearch hold the whole state of the dialog: click handlers change just these two, and
 * the next UpdateLiveBindings() shows the result. Without an unlocked selected tree it draws the
 * overview of trees, otherwise the researches of that tree. Both views write to the same item
 * nodes, so each has to reset the flags the other may have left on. Items sit on rings around a
 * centre, placed by GetItemPosition().
 */
#include "economy/research/ResearchManager.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "core/content/PopulationTierData.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/PopulationManager.h"
#include "foundation/binding/EnumButtonState.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/TimeUnits.h"
#include "foundation/math/Vectors.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "platform/base/Numbers.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr std::string_view PEOPLE_GLYPH = "\uF59A";
constexpr std::string_view GAIN_GLYPH = "\uE59E";
constexpr std::string_view HIGHER_GLYPH = "\uF325";
constexpr std::string_view OVERVIEW_GLYPH = "\uE4F3";
/// Buildings, island, military, discovery, ships, population: the headings of a tree's groups of places.
constexpr std::array<std::string_view, 6> GROUP_GLYPHS{"\uF6E3", "\uF811", "\uF71D", "\uF14E", "\uF13D", PEOPLE_GLYPH};

constexpr int GROUP_COUNT = GROUP_GLYPHS.size();
// PLACES_PER_TREE has to be a multiple of the group count, or the division would drop places and a
// high place would land in a group that has no heading.
constexpr int PLACES_PER_GROUP = ResearchManager::PLACES_PER_TREE / GROUP_COUNT;
/// After the centre and the headings.
constexpr int FIRST_RESEARCH_ITEM = 1 + GROUP_COUNT;
// With five places in each of the six groups this comes to 1 + 6 + 30 = 37.
constexpr int ITEM_COUNT = FIRST_RESEARCH_ITEM + ResearchManager::PLACES_PER_TREE;
/// The look of a button whose research or tree is done.
constexpr int STATE_RESEARCHED = -1;

/// An item that is only a glyph.
void UpdateGlyphItem(LiveBindingNode& item, std::string_view glyph, std::function<void()> onSelect = {}) {
    item.UpdateBool(true).UpdateString(glyph, "StaticTextIcon").UpdateBool(bool(onSelect), "IsTextIconClickable");
    // Moved only here, because the line above still has to test whether there is a handler.
    item.UpdateEvent(std::move(onSelect), "OnSelect");
    // The same node may have been a tree or research button before, so all that belongs to a
    // button is switched off.
    for (const char* flag : {"IsButton", "IsBuilding", "Highlight", "Progress", "ResearchTimes", "ResearchableCount"}) {
        item.UpdateBool(false, flag);
    }
}

/// A button that stands for a whole tree.
void UpdateTreeIcon(LiveBindingNode& item, EnumPopulation tree) {
    UIHelper::UpdateMultiIcon(item, {.Icon = EnumPopulationExtensions::Icon(tree)});
    item.UpdateBool(true, "IsButton").UpdateBool(true, "RequirementsMet");
    // "Highlight" and "ResearchableCount" are left to the callers, since the overview's buttons
    // use them and the centre of a tree does not.
    for (const char* flag : {"IsBuilding", "Progress", "ResearchTimes"}) item.UpdateBool(false, flag);
}

// Being done outranks `otherwise`: a finished research that is also selected keeps the researched
// look.
void UpdateState(LiveBindingNode& item, bool isResearched, EnumButtonState otherwise) {
    item.UpdateBool(isResearched, "IsResearched")
        .UpdateInt(isResearched ? STATE_RESEARCHED : static_cast<int>(otherwise), "State");
}

void UpdateCounter(LiveBindingNode& counter, const MultiIcon& icon, int value) {
    UIHelper::UpdateMultiIcon(counter, icon).UpdateString(value);
}

void UpdateRate(LiveBindingNode& dialog, const Sprite* icon, float perSecond) {
    const MultiIcon look{
        .Icon = icon, .ModifierTextIcon = GAIN_GLYPH, .ModifierTextColor = UIManager::Instance()->ColorSuccess};
    UIHelper::UpdateMultiIcon(dialog.T("CreativityRate"), look)
        .UpdateString(Helper::FloatToRateString(perSecond * SECONDS_PER_HOUR) + "/h");
}

}  // namespace

Vec2 ResearchManager::GetItemPosition(int ring, int index) const {
    if (ring <= 0) return {};
    // The outer rings are turned back so that each group of places fans out evenly behind its heading.
    const float setBack = ring == 1 ? 0 : ring % 2 == 0 ? 0.5f : 1;
    // Ring n has 6 * n places, counted clockwise from the top direction. On ring 2 the first two
    // lie at -15 and +15 degrees, on ring 3 the first three at -20, 0 and +20, all centred on the
    // first heading at 0 degrees.
    const float turn = (static_cast<float>(index) - setBack) / static_cast<float>(GROUP_COUNT * ring);
    return RotateCW({0, static_cast<float>(ring * (itemSize + 2 * itemPadding))}, 2 * PI * turn);
}

// Trees 1 to 5 take the first five places of the inner ring and Infinite the sixth, whatever its
// number; tree 6 is the first on the second ring. Infinite must be tested before the numbers are
// used.
Vec2 ResearchManager::TreeToPosition(EnumPopulation p) const {
    if (p == EnumPopulation::None) return {};
    if (p == EnumPopulation::Infinite) return GetItemPosition(1, GROUP_COUNT - 1);
    const int number = static_cast<int>(p);
    return number < GROUP_COUNT ? GetItemPosition(1, number - 1) : GetItemPosition(2, number - GROUP_COUNT);
}

// Also runs when the centre of a tree is clicked, which is the way back to the overview.
void ResearchManager::OnResearchDialogOpen() {
    SelectedTree = EnumPopulation::None;
    SelectedResearch = EnumResearch::None;
}

void ResearchManager::UpdateLiveBindingsHUD(LiveBindingNode& node) {
    // Counting asks every research whether it can be done, so it happens only when the cache is
    // empty. Whatever changes the answer has to empty the cache, or the HUD keeps showing the old
    // number.
    if (!ResearchableCountCache) {
        ResearchableCountCache = CountF(ResearchData.List, [this](const rz::ResearchData* research) {
            return !IsCompleted(research->Key) && research->Researchable().IsResearchable;
        });
    }
    if (node.IfUpdateBool(*ResearchableCountCache > 0, "ResearchableCount")) {
        node.UpdateInt(*ResearchableCountCache, "ResearchableCount");
    }
}

void ResearchManager::UpdateLiveBindings(LiveBindingNode& node) {
    // A locked tree can be selected too, but the overview stays and only describes it. Selecting
    // an unlocked one opens it on the next update.
    if (node.IfUpdateBool(SelectedTree == EnumPopulation::None || !TreeUnlocked(SelectedTree), "Tree", "IsOverview")) {
        UpdateOverviewCounters(node);
        UpdateOverview(node);
    } else {
        UpdateTreeCounters(node);
        UpdateTree(node);
    }
}

void ResearchManager::UpdateOverviewCounters(LiveBindingNode& node) const {
    const auto& tiers = PopulationManager::Instance()->PopulationTierDatas;
    const Sprite* creativity = SpriteMappingManager::Instance()->Creativity;
    std::int64_t balance = 0;
    for (const EnumResource resource : EnumResourceExtensions::CreativityResources) {
        balance += GlobalResourceManager::GlobalStorage.Balance(resource);
    }
    UpdateCounter(node.T("PopulationCount"), {.TextIcon = PEOPLE_GLYPH},
                  PopulationManager::Instance()->TotalPopulation());
    UpdateRate(node, creativity, SumF(tiers, [this](const PopulationTierData* tier) {
                   return CreativityFromInhabitants(tier->Population);
               }));
    UpdateCounter(node.T("CreativityCount"), {.Icon = creativity}, Saturate(balance));
    // The tree view shares this node and may have switched the counter on.
    node.UpdateBool(false, "HasHigherCreativity");
}

void ResearchManager::UpdateOverview(LiveBindingNode& node) {
    // The items are written by hand, here and for a tree, because some in the middle of the list stay hidden.
    LiveBindingNode& items = node.T("Tree", "Items");
    // The index advances for populations without a tree as well, so each keeps its own item and
    // that item is merely hidden. Children left over after the last population, such as those a
    // tree view has added, are hidden below.
    int index = 0;
    for (const EnumPopulation tree : EnumPopulationExtensions::Populations()) {
        LiveBindingNode& item = items.T(index++).UpdateVector2(TreeToPosition(tree));
        if (tree == EnumPopulation::None) {
            // The centre of the overview has no tree behind it and closes the dialog.
            UpdateGlyphItem(item, OVERVIEW_GLYPH, [] { UIManager::Instance()->CloseDialog(); });
        } else if (item.IfUpdateBool(HasTree(tree))) {
            UpdateTreeButton(item, tree);
        }
    }
    while (index < std::ssize(items.Children())) items.T(index++).UpdateBool(false);

    LiveBindingNode& selection = node.T("Selection");
    // When UpdateLiveBindings() leads here, a selected tree is a locked one, as an unlocked one
    // would have opened.
    if (!selection.IfUpdateBool(SelectedTree != EnumPopulation::None)) return;
    UIHelper::UpdateMultiIcon(selection, {.Icon = EnumPopulationExtensions::Icon(SelectedTree)})
        .UpdateString(EnumPopulationExtensions::Name(SelectedTree), "Name")
        .UpdateString(EnumPopulationExtensions::ResearchDescription(SelectedTree), "Description")
        .UpdateBool(false, "HasCurrentBonus")
        .UpdateBool(false, "IsResearch");
}

void ResearchManager::UpdateTreeButton(LiveBindingNode& item, EnumPopulation tree) {
    const TreeProgress progress = ResearchProgress(tree);
    UpdateTreeIcon(item, tree);
    // A tree counts as done when no existing research is left, for example at 12 of 12. A locked
    // tree gets a state that still takes clicks, so that its description can be read.
    UpdateState(item, progress.Completed >= progress.Existing,
                tree == SelectedTree ? EnumButtonState::DisabledDown
                : TreeUnlocked(tree) ? EnumButtonState::Normal
                                     : EnumButtonState::DisabledClickable);
    item.T("ResearchableCount").UpdateBool(progress.Payable > 0).UpdateInt(progress.Payable);
    // The cost flag stays off while fewer of the payable researches draw on higher tiers than are
    // payable in all: 2 of 3 leaves it off, 3 of 3 sets it.
    item.UpdateBool(progress.Payable > 0, "Highlight")
        .UpdateBool(progress.PayableWithHigher >= progress.Payable, "HasHigherCreativityCost")
        .UpdateEvent([this, tree] { SelectedTree = SelectedTree == tree ? EnumPopulation::None : tree; }, "OnSelect");
}

void ResearchManager::UpdateTreeCounters(LiveBindingNode& node) const {
    const SpriteMappingManager& icons = *SpriteMappingManager::Instance();
    // The infinite tree draws on all completed tiers together, so it is handled before the lookup
    // of a single tier's data.
    if (SelectedTree == EnumPopulation::Infinite) {
        UpdateCounter(node.T("PopulationCount"), {.TextIcon = PEOPLE_GLYPH}, InfinitePopulation());
        UpdateRate(node, icons.InfiniteCreativity, InfiniteCreativityFromInhabitants());
        UpdateCounter(node.T("CreativityCount"), {.Icon = icons.InfiniteCreativity}, InfiniteCreativityBalance());
        node.UpdateBool(false, "HasHigherCreativity");
        return;
    }

    const PopulationTierData* tier = EnumPopulationExtensions::Data(SelectedTree);
    UpdateCounter(node.T("PopulationCount"), {.Icon = tier->Icon()},
                  PopulationManager::Instance()->TotalPopulation(SelectedTree));
    UpdateRate(node, icons.Creativity, CreativityFromInhabitants(SelectedTree));
    UpdateCounter(node.T("CreativityCount"), {.Icon = tier->Icon(), .ModifierIcon = icons.Creativity},
                  CreativityBalance(tier));
    const int higher = HigherCreativityBalance(tier);
    // The following tier is tested for before its pointer is used. The counter then appears as
    // soon as that tier is reached, even at 0, or earlier if any higher tier already has a
    // balance.
    const bool isNextTierReached = tier->HasFollowingTier() && tier->FollowingPopulation->Reached();
    if (!node.IfUpdateBool(isNextTierReached || higher > 0, "HasHigherCreativity")) return;
    UpdateCounter(node.T("HigherCreativityCount"),
                  {.Icon = icons.Creativity,
                   .ModifierTextIcon = HIGHER_GLYPH,
                   .ModifierTextColor = UIManager::Instance()->ColorHighlight},
                  higher);
}

void ResearchManager::UpdateTree(LiveBindingNode& node) {
    LiveBindingNode& items = node.T("Tree", "Items");
    // Item 0 is the centre, the next six are the headings, and the places of the tree follow from
    // FIRST_RESEARCH_ITEM on.
    LiveBindingNode& centre = items.T(0).UpdateBool(true).UpdateVector2({});
    UpdateTreeIcon(centre, SelectedTree);
    UpdateState(centre, /*isResearched=*/false, EnumButtonState::Normal);
    // In the overview, the same item may have carried a highlight or a count.
    centre.UpdateBool(false, "Highlight")
        .UpdateBool(false, "ResearchableCount")
        .UpdateEvent([this] { OnResearchDialogOpen(); }, "OnSelect");

    for (int group = 0; const std::string_view glyph : GROUP_GLYPHS) {
        UpdateGlyphItem(items.T(1 + group).UpdateVector2(GetItemPosition(1, group)), glyph);
        ++group;
    }
    for (int index = FIRST_RESEARCH_ITEM; index < ITEM_COUNT; ++index) {
        UpdateResearchButton(items.T(index), index - FIRST_RESEARCH_ITEM);
    }
    if (node.IfUpdateBool(SelectedResearch != EnumResearch::None, "Selection"))
        UpdateSelectedResearch(node.T("Selection"));
}

void ResearchManager::UpdateResearchButton(LiveBindingNode& item, int place) {
    // Of a group's five places, two lie on the second ring and three on the third.
    const int group = place / PLACES_PER_GROUP;
    // Place 17 is group 3, rank 2, and goes to index 3 * 3 + 2 - 2 = 9 on the third ring, the
    // first of the three places behind heading 3.
    const int rank = place % PLACES_PER_GROUP;
    item.UpdateVector2(rank < 2 ? GetItemPosition(2, 2 * group + rank) : GetItemPosition(3, 3 * group + rank - 2))
        .UpdateBool(true, "IsButton")
        .UpdateBool(false, "ResearchableCount");
    const rz::ResearchData* research = ResearchAt(SelectedTree, place);
    // A place without a research is hidden, and nothing below may run for it because the pointer
    // is null.
    if (!item.IfUpdateBool(research != nullptr)) return;

    const EnumResearch key = research->Key;
    const bool isCompleted = IsCompleted(key);
    const ResearchPayment payment = CanPay(research);
    if (item.IfUpdateBool(!isCompleted && payment.IsPayable && research->RequirementsMet(), "Highlight")) {
        item.UpdateBool(payment.FromHigherTiers > 0, "HasHigherCreativityCost");
    }
    // Progress shows how much of the price is there, so it disappears once the research is payable
    // or done.
    item.T("Progress").UpdateBool(!payment.IsPayable && !isCompleted).UpdateFloat(payment.Share);
    item.T("ResearchTimes").UpdateBool(research->IsInfinite() && IsResearched(key)).UpdateInt(ResearchedTimes(key));
    UpdateState(item, isCompleted, UIHelper::ButtonStateFromBool(key == SelectedResearch));
    // The handler keeps the key by value, as it runs long after this call. A second click on the
    // same research clears the selection.
    item.UpdateObject(research).UpdateEvent(
        [this, key] { SelectedResearch = SelectedResearch == key ? EnumResearch::None : key; }, "OnSelect");
}

void ResearchManager::UpdateSelectedResearch(LiveBindingNode& selection) {
    const rz::ResearchData* research = GetResearchData(SelectedResearch);
    const bool isCompleted = IsCompleted(SelectedResearch);
    selection.UpdateObject(research).UpdateBool(true, "IsResearch").UpdateBool(isCompleted, "IsResearched");

    const std::string bonus = BonusFromResearchCategory(SelectedResearch);
    if (selection.IfUpdateBool(!bonus.empty() && bonus != "0" && bonus != "+0" && bonus != "+0%", "HasCurrentBonus")) {
        selection.UpdateString(Trans::TranslateFormat("Strings", "Research/CurrentBonus", bonus), "CurrentBonus");
    }

    std::string action = Trans::Translate("Strings", "Research/ResearchButton");
    // A finished research has no waiting time; otherwise the time until it is payable is added in
    // brackets, unless it can be paid already.
    if (const float wait = isCompleted ? 0 : TimeToPayable(research); wait > 0) {
        action += fmt::format(" ({})", Helper::SecondsToShortHumanTimeString(wait));
    }
    // The handler holds on to the pointer, so the research data must outlive the binding.
    selection.UpdateString(action, "ActionText").UpdateEvent([this, research] { Research(research); }, "OnResearch");
}

}  // namespace rz
