// The statistics dialog, its picture, and the table of all playthroughs.

#include <algorithm>

#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/statistics/StatisticsTexts.h"
#include "platform/base/ScopeExit.h"
#include "platform/controls/Canvas.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Services.h"

namespace rz {
namespace {

constexpr int JPEG_QUALITY = 95;

/// Shows the game in English for as long as it lives. The language is a stored preference, so it must come back
/// however the scope is left.
class EnglishScope {
public:
    // The old language is kept by the member initializers below, which run before this body
    // switches it.
    EnglishScope() { Translations().SetCurrentLanguage(std::string(TranslationManager::DefaultLanguage), false); }
    EnglishScope(const EnglishScope&) = delete;
    EnglishScope& operator=(const EnglishScope&) = delete;
    ~EnglishScope() {
        // The manager may already be gone when the scope ends, for instance at shutdown; there is
        // then nothing to restore.
        if (TranslationManager::Instance()) Translations().SetCurrentLanguage(_Language, _IsFromExternal);
    }

private:
    static TranslationManager& Translations() { return *TranslationManager::Instance(); }

    std::string _Language = Translations().CurrentLanguage();
    bool _IsFromExternal = Translations().CurrentLanguageIsFromExternal();
};

/// None when the picture could not be made or written: that is logged, but as no exception, which would stop a sound
/// game and its saving.
std::optional<FilePath> WritePicture(Canvas& canvas, Vec2i size) {
    try {
        DrawList list;
        canvas.Draw(list, size);
        Renderer& renderer = Renderer::Current();
        // JPEG has no transparency, so the panel is drawn over opaque black.
        const std::string bytes = renderer.EncodeJpeg(renderer.Render(list, size, Color{0, 0, 0, 1}), JPEG_QUALITY);

        const FilePath file =
            Files::DataFolder() / ("Statistics_" + DateTime::Now().Format("yy_MM_dd_HH_mm_ss") + ".jpg");
        Files::Write(file, bytes);
        return file;
    } catch (const std::exception& failure) {
        Log::Error("Could not save the statistics picture: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace

void StatisticsManager::ShareAsImage(bool showInEnglish) {
    if (!_IsSharing) StartRoutine(ShareAsImageAsync(showInEnglish));
}

// The locals undo their work in reverse order on every way out, exceptions included: the language
// comes back, the panel is hidden, and last the flag allows the next picture.
Routine StatisticsManager::ShareAsImageAsync(bool showInEnglish) {
    const ScopedValue sharing(_IsSharing, true);
    const Handle<SceneObject> panel = &Required(ExportCanvas, "panel for the statistics picture");
    const ScopeExit hidePanel([&panel] {
        // The handle is tested because the panel may be destroyed while the routine waits for the
        // next frame.
        if (panel) panel->SetActive(false);
    });
    // An optional lets the scope begin on request and still last to the end of the routine, past
    // the wait and the drawing.
    std::optional<EnglishScope> english;
    if (showInEnglish) english.emplace();

    LiveBindingNode& node = LiveBindingManager::T("Statistics");
    panel->SetActive(true);
    // Comes after the language switch, so the texts are written in the language of the picture.
    UpdateLiveBindings(node);
    // The panel's widgets bind, and its lists grow their rows, in the frame that follows.
    co_await NextFrame();

    const std::string title = Trans::Translate("Strings", "Statistics/Title") + " - " +
                              StatisticsTexts::PlaythroughTitle(ShownStatistics()->Playthrough);
    node.UpdateString(title, "Export", "Title");
    // On failure nothing is shared, and the cleanup above still runs.
    if (const std::optional<FilePath> file = WritePicture(panel->Require<Canvas>(), ExportTexture)) {
        Services::Current().Sharing->Share(*file, {}, {});
    }
}

void StatisticsManager::UpdateLiveBindings(LiveBindingNode& node) {
    // Worked out anew at each click, as the history can have changed since. With 3 earlier
    // playthroughs it is 2, so OnPrevious goes from -1 through 0 and 1 to 2 and stays there; with
    // none it is -1 and the index does not move.
    const auto oldest = [this] { return static_cast<int>(StatisticsHistory.size()) - 1; };
    const bool isEnglish = TranslationManager::Instance()->CurrentLanguage() == TranslationManager::DefaultLanguage;
    // The history has the newest first, so going to the next playthrough lowers the index, down to
    // -1 for the running one.
    node.UpdateEvent([this] { ShareAsImage(false); }, "OnShareAsImage")
        .UpdateEvent([this] { ShareAsImage(true); }, "OnShareAsImageEnglish")
        .UpdateBool(!isEnglish, "ShowShareAsImageEnglish")
        .UpdateBool(SelectedStatistic >= 0, "HasNext")
        .UpdateEvent([this] { SelectedStatistic = std::max(-1, SelectedStatistic - 1); }, "OnNext")
        .UpdateBool(SelectedStatistic < oldest(), "HasPrevious")
        .UpdateEvent([this, oldest] { SelectedStatistic = std::min(oldest(), SelectedStatistic + 1); }, "OnPrevious")
        .UpdateString(StatisticsTexts::PlaythroughTitle(ShownStatistics()->Playthrough), "Playthrough")
        .UpdateObject(ShownStatistics(), "Selected");
    // This is the minimum over all playthroughs, though it is written beneath the selected one.
    StatisticsTexts::ShowDifficulty(node.T("Selected", "MinDifficulty"), MinDifficulty());
}

void StatisticsManager::UpdateRunStatistics(LiveBindingNode& node) const {
    // The running playthrough comes first, then the history, newest first. The pointers hold until
    // the history changes.
    std::vector<const GameStatistics*> runs{&CurrentStatistics};
    for (const GameStatistics& record : StatisticsHistory) runs.push_back(&record);

    const auto writeRun = [](LiveBindingNode& row, const GameStatistics* run) {
        row.UpdateString(StatisticsTexts::PlaythroughTitle(run->Playthrough), "Text");
        run->UpdateGeneralLiveBindings(row);
    };
    node.UpdateList(runs, writeRun, "Runs");

    const auto totalTime = [&](auto ticks) {
        // std::invoke takes a member function, such as TotalTicks, as well as a field, such as
        // IngameTicks; the stated int result turns a Tally into a number.
        return StatisticsTexts::Duration(
            SumF(runs, [&](const GameStatistics* run) -> int { return std::invoke(ticks, run); }));
    };
    const AscensionManager& ascension = *AscensionManager::Instance();
    LiveBindingNode& total = node.T("Total");
    // The challenge counts come from the AscensionManager, not from the records.
    total.UpdateString(totalTime(&GameStatistics::TotalTicks), "TotalTime")
        .UpdateString(totalTime(&GameStatistics::IngameTicks), "IngameTime")
        .UpdateString(totalTime(&GameStatistics::OfflineTicks), "OfflineTime")
        .UpdateString(fmt::format("{}/{}", ascension.CompletedChallengeCount(), ascension.AvailableChallengeCount()),
                      "Challenge");
    StatisticsTexts::ShowDifficulty(total.T("MinDifficulty"), MinDifficulty());
}

}  // namespace rz
