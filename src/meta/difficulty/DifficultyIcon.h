#pragma once

#include "foundation/collections/ListWithDictionaryItem.h"
#include "meta/addons/EnumAddOn.h"
#include "meta/difficulty/EnumDifficulty.h"

namespace rz {

/// The authored pictures of one difficulty.
class DifficultyIcon final : public ListWithDictionaryItem<EnumDifficulty> {
public:
    const Sprite* HumanIcon = nullptr;
    const Sprite* HumanAlternate = nullptr;
    const Sprite* OrcIcon = nullptr;
    const Sprite* OrcAlternate = nullptr;
    /// The content pack that brings the alternate pictures, if any.
    EnumAddOn AlternateWith = EnumAddOn::None;

    [[nodiscard]] EnumDifficulty Difficulty() const { return Key; }
    /// The picture for the packs that are on.
    [[nodiscard]] const Sprite* CurrentIcon() const;
};

}  // namespace rz
