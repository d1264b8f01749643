/*
 * Opens prompts, fills their lists and hands the player's choice to whoever asked. A picker stores
 * its callback on opening; UpdatePrompts writes the rows of the open picker, and a click goes
 * through PickItem or PickGood, which run the callback and close the prompt. Messages take another
 * path: TellPlayer queues them and OpenNextMessage shows the first. Titles, texts and the submit
 * command live under "Prompts", the pickers' lists under "Prompt".
 */
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/AnyItem.h"
#include "core/resources/ResourceStorage.h"
#include "core/save/GameManager.h"
#include "economy/production/MagicManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/translation/Trans.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr std::array ITEM_TABS{EnumWaypointTab::Storage, EnumWaypointTab::Units};

// A cap of zero gives an empty bar instead of a division by zero. 30 of 40 gives 0.75; a count
// above the cap gives more than 1, as nothing is clamped here.
void UpdateFill(LiveBindingNode& row, int count, int cap) {
    const float fill = cap > 0 ? static_cast<float>(count) / static_cast<float>(cap) : 0;
    row.UpdateFloat(fill, "FillState").UpdateFloat(fill, "FillProgress");
}

std::vector<const ResourceStorageItem*> IslandSlots(EnumResourceCategory category, bool hideEmpty) {
    return IslandManager::CurrentIsland()->Storage->StorageItemsOfCategory(category, EnumRegion::None, hideEmpty);
}

/// The player's types that are available or in the portal network, with what the network holds of each.
std::vector<MagicManager::UnitStock> NetworkUnits() {
    // Kept in a local because FindF yields a pointer into it; the entry is copied into `rows`
    // before the local goes.
    const std::vector<MagicManager::UnitStock> network = MagicManager::Instance()->UnitsInNetwork();
    std::vector<MagicManager::UnitStock> rows;
    // Rows follow the order of PlayerUnits, not that of the network. An available type the network
    // lacks gets a row with 0 units and the default garrison limit.
    for (const UnitData* unit : GarrisonManager::Instance()->PlayerUnits()) {
        if (const auto* stock = FindF(network, [unit](const auto& entry) { return entry.Data == unit; })) {
            rows.push_back(*stock);
        } else if (unit->IsAvailable()) {
            rows.push_back({unit, 0, GarrisonManager::DefaultGarrisonLimit()});
        }
    }
    return rows;
}

}  // namespace

// The enumerator's name leads to both the object and the title: Item gives "ItemPrompt" and the
// key "Prompts/Item/Title". Without such an object the container is hidden and
// OpenPromptIdentifier stays as it was.
void UIManager::OpenPrompt(EnumPrompt identifier) {
    const std::string name = EnumName(identifier);
    const bool exists = ShowOnlyChild(Prompts(), name + "Prompt");
    PromptContainer().SetActive(exists);
    if (!exists) return;
    LiveBindingManager::T("Prompts", "Title")
        .UpdateString(Trans::Translate("Strings", fmt::format("Prompts/{0}/Title", name)));
    PlayDialogOpen();
    OpenPromptIdentifier = identifier;
}

void UIManager::OpenQuitPrompt() {
    OpenPrompt(EnumPrompt::Quit);
    // Bound after opening, on the node the prompts share.
    LiveBindingManager::T("Prompts").UpdateEvent([] { GameManager::Instance()->QuitGame(); }, "OnSubmit");
}

void UIManager::OpenItemPrompt(std::function<void(const AnyItem&)> callback, bool showPortalContent) {
    OpenPrompt(EnumPrompt::Item);
    ShowPortalContent = showPortalContent;
    itemPromptCallback = std::move(callback);
    // Tab and category are members that outlast the prompt, so each opening sets them anew.
    SelectedItemPromptTab = EnumWaypointTab::Storage;
    ShownResourceCategory = EnumResourceCategory::Available;
}

void UIManager::OpenGoodPrompt(std::function<void(EnumResource)> callback) {
    OpenPrompt(EnumPrompt::Good);
    // The good prompt shares this member with the item prompt but has no Available tab, so it has
    // to start on another category.
    ShownResourceCategory = EnumResourceCategory::Need;
    goodPromptCallback = std::move(callback);
}

// Only queues the message. Two messages are the same when both title and text match; once a
// message has been closed, the same one can be queued again.
void UIManager::TellPlayer(std::string title, std::string text) {
    Message message{std::move(title), std::move(text)};
    const bool isShown = OpenPromptIdentifier == EnumPrompt::Message && shownMessage == message;
    if (isShown || ContainsF(pendingMessages, message)) return;
    pendingMessages.push_back(std::move(message));
}

void UIManager::OpenNextMessage() {
    // The queue must not be empty here, as front() on an empty deque is undefined.
    shownMessage = std::move(pendingMessages.front());
    pendingMessages.pop_front();
    OpenPrompt(EnumPrompt::Message);
    // Hides the tutorial sheets behind the message; ClosePrompt shows them again if a sheet is
    // still open.
    SheetContainer().SetActive(false);
    // Must follow OpenPrompt, which writes the translated title of the prompt type to the same
    // node.
    LiveBindingManager::T("Prompts").UpdateString(shownMessage.Title, "Title").UpdateString(shownMessage.Text, "Text");
}

void UIManager::ClosePrompt() {
    // Has to run before OpenPromptIdentifier is reset, or the message would no longer be
    // recognised and the sheets would stay hidden.
    if (IsMessageOpen()) SheetContainer().SetActive(TutorialManager::Instance()->IsSheetOpen());
    PromptContainer().SetActive(false);
    shownMessage = {};
    OpenPromptIdentifier = EnumPrompt::None;
    itemPromptCallback = nullptr;
    goodPromptCallback = nullptr;
}

// A row's command outlives its prompt, so it may fire when the callback is long gone.

void UIManager::PickItem(const AnyItem& item) {
    // Emptying the member first means a second click finds nothing to call. The local copy keeps
    // the function alive while it runs, even if it closes the prompt itself.
    if (const auto callback = std::exchange(itemPromptCallback, nullptr)) {
        callback(item);
        ClosePrompt();
    }
}

void UIManager::PickGood(EnumResource resource) {
    if (const auto callback = std::exchange(goodPromptCallback, nullptr)) {
        callback(resource);
        ClosePrompt();
    }
}

// Quit and Message get their content on opening, so only the two pickers are written here.
void UIManager::UpdatePrompts() {
    if (OpenPromptIdentifier == EnumPrompt::Good) {
        UpdateGoodPrompt(LiveBindingManager::T("Prompt", "Good").T("IslandStorage"));
    } else if (OpenPromptIdentifier == EnumPrompt::Item) {
        UpdateItemPrompt(LiveBindingManager::T("Prompt", "Item"));
    }
}

void UIManager::UpdateCategoryTabs(LiveBindingNode& node, std::span<const EnumResourceCategory> categories) {
    // A click on a tab only changes the member; the list follows at the next update.
    UIHelper::UpdateTabView(
        node, categories, ShownResourceCategory, [this](EnumResourceCategory tab) { ShownResourceCategory = tab; },
        [](LiveBindingNode& child, EnumResourceCategory tab) {
            child.UpdateString(EnumResourceCategoryExtensions::TabIcon(tab), "Icon");
        });
}

void UIManager::UpdateGoodPrompt(LiveBindingNode& node) {
    UpdateCategoryTabs(node, EnumResourceCategoryExtensions::CategoriesWithoutAvailable);
    const auto writeSlot = [this](LiveBindingNode& row, const ResourceStorageItem* slot) {
        // Captures the type by value, so the command does not depend on the slot later.
        row.UpdateObject(slot).UpdateEvent([this, good = slot->Type] { PickGood(good); }, "OnClick");
    };
    // Empty slots are listed too, since this prompt asks for a type of good, not for stock.
    node.UpdateList(IslandSlots(ShownResourceCategory, false), writeSlot, "Resources");
}

void UIManager::UpdateItemPrompt(LiveBindingNode& node) {
    UIHelper::UpdateTabView(
        node, ITEM_TABS, SelectedItemPromptTab, [this](EnumWaypointTab tab) { SelectedItemPromptTab = tab; },
        [](LiveBindingNode& child, EnumWaypointTab tab) {
            child.UpdateString(EnumWaypointTabExtensions::TabText(tab), "Text");
        });
    // Writes rows only for the tab that is selected.
    if (node.IfUpdateBool(SelectedItemPromptTab == EnumWaypointTab::Storage, "Tab", "Storage")) {
        UpdateItemPromptGoods(node.T("IslandStorage"));
    }
    if (node.IfUpdateBool(SelectedItemPromptTab == EnumWaypointTab::Units, "Tab", "Units")) UpdateItemPromptUnits(node);
}

void UIManager::UpdateItemPromptGoods(LiveBindingNode& node) {
    UpdateCategoryTabs(node, EnumResourceCategoryExtensions::AllCategories);
    // The inner lambda copies `good`, because it runs on a click, long after this method has
    // returned.
    const auto pick = [this](EnumResource good) { return [this, good] { PickItem({good, 1}); }; };
    const bool onlyAvailable = ShownResourceCategory == EnumResourceCategory::Available;

    // Portal content replaces the island's goods on the Available tab only; the other categories
    // read the active island's storage either way.
    if (onlyAvailable && ShowPortalContent) {
        const auto writeStock = [&](LiveBindingNode& row, const MagicManager::ResourceStock& stock) {
            row.T("Icon").UpdateBool(true).UpdateSprite(EnumResourceExtensions::Icon(stock.Resource));
            // Both branches fill the same "Resources" list, so the marker is switched off
            // explicitly rather than left as an earlier row had it.
            row.UpdateInt(stock.Stock, "Balance")
                .UpdateBool(false, "HasMarker")
                .UpdateEvent(pick(stock.Resource), "OnClick");
            UpdateFill(row, stock.Stock, stock.Cap);
        };
        node.UpdateList(MagicManager::Instance()->ResourcesInNetwork(), writeStock, "Resources");
        return;
    }
    const auto writeSlot = [&](LiveBindingNode& row, const ResourceStorageItem* slot) {
        row.UpdateObject(slot).UpdateEvent(pick(slot->Type), "OnClick");
    };
    // Available is turned into All with empty slots hidden; the other categories keep their empty
    // slots.
    const EnumResourceCategory category = onlyAvailable ? EnumResourceCategory::All : ShownResourceCategory;
    node.UpdateList(IslandSlots(category, onlyAvailable), writeSlot, "Resources");
}

void UIManager::UpdateItemPromptUnits(LiveBindingNode& node) {
    const auto pick = [this](EnumUnit unit) { return [this, unit] { PickItem({unit, 1}); }; };

    // Unlike the goods, the units have no categories, so the portal flag decides for the whole
    // tab.
    if (ShowPortalContent) {
        const auto writeStock = [&](LiveBindingNode& row, const MagicManager::UnitStock& stock) {
            row.UpdateSprite(stock.Data->Icon(), "Icon")
                .UpdateSprite(stock.Data->WeaponIcon(), "WeaponIcon")
                .UpdateString(stock.Idle, "Text")
                .UpdateEvent(pick(stock.Data->Identifier()), "OnClick");
            UpdateFill(row, stock.Idle, stock.Cap);
        };
        node.UpdateList(NetworkUnits(), writeStock, "IslandUnits");
        return;
    }
    const auto writeSlot = [&](LiveBindingNode& row, UnitStorageItem* slot) {
        row.UpdateObject(slot).UpdateEvent(pick(slot->Type), "OnClick");
    };
    node.UpdateList(IslandManager::CurrentIsland()->Units->AvailableUnitList(), writeSlot, "IslandUnits");
}

}  // namespace rz
