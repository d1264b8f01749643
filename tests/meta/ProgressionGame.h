/*
 * Gives the statistics and tutorial tests a shared fixture over the running game: shortcuts to the
 * manager singletons, actions that drive them, and readers for what the interface shows. Ascend
 * and Open run the game on after acting, so a test can check the outcome at once; Load changes its
 * target directly and runs no frames. TextAt and FlagAt report the last value a node received.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/json/JsonFiles.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/units/UnitStorage.h"
#include "platform/json/JsonValue.h"
#include "support/TestGame.h"
#include "ui/shell/UIManager.h"

namespace rz {

/// What a save would hold of the object, without the byte-order mark.
inline std::string JsonOf(const IJsonSerializableObject& object) {
    const std::string text = SerializeToMemoryStream(object).value();
    // Everything before the first brace is cut off. Text without a brace makes substr throw, so
    // the object has to be written as a JSON object.
    return text.substr(text.find('{'));
}

class ProgressionGame : public TestGame {
protected:
    static AscensionManager& Ascension() { return *AscensionManager::Instance(); }
    static StatisticsManager& Statistics() { return *StatisticsManager::Instance(); }
    static GameStatistics& Record() { return *StatisticsManager::Current(); }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static UIManager& Interface() { return *UIManager::Instance(); }

    // Both selections are written before Ascend(), so leaving out an argument clears an earlier
    // choice.
    void Ascend(HashSet<EnumCustodian> custodians = {}, EnumChallenge challenge = EnumChallenge::None) {
        Ascension().SelectedCustodians = std::move(custodians);
        Ascension().SelectedChallenge = challenge;
        Ascension().Ascend();
        RunUntilLive();
    }

    static void Open(EnumDialog dialog) {
        Interface().OpenDialog(dialog);
        RunFrames();
    }

    static void Load(IJsonSerializableObject& target, std::string_view json) {
        target.LoadFromJson(JsonValue::Parse(json));
    }
    static int Balance(EnumResource resource) { return GlobalResourceManager::GlobalStorage.Balance(resource); }
    static std::string TextAt(std::string_view path) { return Node(path).LastStringValue.value(); }
    static bool FlagAt(std::string_view path) { return Node(path).LastBoolValue.value(); }
    static std::string Translated(std::string_view key) { return Trans::Translate("Strings", key); }
};

}  // namespace rz
