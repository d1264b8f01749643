#pragma once

#include "foundation/Singleton.h"
#include "foundation/collections/ListWithDictionary.h"
#include "meta/difficulty/DifficultyIcon.h"
#include "meta/difficulty/DifficultySettings.h"

namespace rz {

/// Holds the applied difficulty, which carries over into the next playthrough, and runs the dialog that changes it.
class DifficultyManager final : public Singleton<DifficultyManager>, public IJsonSerializableObject {
public:
    /// Authored.
    ListWithDictionary<EnumDifficulty, DifficultyIcon> Icons;
    DifficultySettings Current{EnumDifficulty::Hard};
    /// What the dialog is editing.
    DifficultySettings Changed{EnumDifficulty::Hard};

    /// The applied difficulty.
    [[nodiscard]] static const DifficultySettings* Settings() { return &Instance()->Current; }
    /// Throws for a difficulty without an icon record.
    [[nodiscard]] static const Sprite* DifficultyToIcon(EnumDifficulty difficulty);

    void OnOpenDialog() { Changed = Current; }
    void OnOpenTutorialDialog() { OnOpenDialog(); }
    void Apply();
    void Reset() { Current = DifficultySettings(EnumDifficulty::Hard); }

    void UpdateLiveBindings(LiveBindingNode& node);
    /// Writes the icon of the applied difficulty.
    void UpdateLiveBindingsForSettings(LiveBindingNode& node) const;

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
