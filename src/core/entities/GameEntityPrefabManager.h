#pragma once

#include <string>
#include <string_view>

#include "core/content/GameEntityData.h"
#include "foundation/Singleton.h"
#include "foundation/collections/ListWithDictionary.h"

namespace rz {

/// The registry of everything that can stand on a field.
class GameEntityPrefabManager final : public Singleton<GameEntityPrefabManager> {
public:
    /// Authored.
    ListWithDictionary<std::string, GameEntityData> Entities;

    /// Null for an identifier without a record.
    [[nodiscard]] const GameEntityData* GetGameEntityData(std::string_view identifier) const {
        return Entities.Find(identifier);
    }
};

}  // namespace rz
