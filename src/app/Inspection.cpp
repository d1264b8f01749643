/*
 * Finds binding nodes by path and tells from the managers' state whether the game is live or has
 * settled. `NodeAt` and `IsGameSettled` build on `FindNode` and `IsGameLive`.
 */
#include "app/Inspection.h"

#include "core/clock/GameTimeManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "platform/base/Strings.h"
#include "ui/shell/UIManager.h"

namespace rz {

LiveBindingNode* FindNode(std::string_view path) {
    LiveBindingNode* node = &LiveBindingManager::T();
    for (const std::string_view identifier : Split(path, '/')) {
        // Empty parts are skipped, so "/A//B" means "A/B" and an empty path gives the root. After
        // the first missing node the result stays null.
        if (node && !identifier.empty()) node = node->ResolvePath(identifier, false);
    }
    return node;
}

LiveBindingNode& NodeAt(std::string_view path) {
    if (LiveBindingNode* node = FindNode(path)) return *node;
    throw Error("there is no node {}", path);
}

bool IsGameLive() {
    // `IsRunning` is asked before `Instance()` is dereferenced.
    return SavegameManager::IsRunning() && !SavegameManager::Instance()->IsSwitchingGame() &&
           !GameTimeManager::IsOffline && !LoadingManager::Instance()->IsGoingOnline;
}

bool IsGameSettled() {
    // A switch of games counts as unsettled even while the error dialog shows.
    if (!SavegameManager::Instance() || SavegameManager::Instance()->IsSwitchingGame()) return false;
    return IsGameLive() || UIManager::Instance()->ErrorDialog().IsActive();
}

}  // namespace rz
