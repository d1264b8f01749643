/*
 * Gives the battle manager, which must already be attached to the managers' object, its sounds for
 * start, victory and defeat.
 */
#include "app/scene/Assembly.h"
#include "military/battle/BattleManager.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/SceneObject.h"

namespace rz {

void AssembleMilitary(SceneObject& managers) {
    BattleManager& battles = managers.Require<BattleManager>();
    battles.BattleStartSound = Sounds::Get("BattleStartSound");
    battles.BattleVictorySound = Sounds::Get("BattleVictorySound");
    battles.BattleLoseSound = Sounds::Get("BattleLoseSound");
}

}  // namespace rz
