/*
 * Connects the statistics export and the tutorial to the scene: an export screen that must already
 * be a child of the managers, the size of its texture, and four tutorial sounds.
 */
#include "app/scene/Assembly.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/audio/SoundClip.h"
#include "platform/base/Numbers.h"
#include "platform/controls/Canvas.h"
#include "platform/scene/SceneObject.h"

namespace rz {

void AssembleMeta(SceneObject& managers) {
    StatisticsManager& statistics = managers.Require<StatisticsManager>();
    statistics.ExportCanvas = &Required(managers.FindChild("StatisticsExport"), "screen StatisticsExport");
    const Canvas& canvas = statistics.ExportCanvas->Require<Canvas>();
    // Each side of the canvas's reference resolution is rounded to a whole number, so 1079.6 would
    // become 1080.
    statistics.ExportTexture = {RoundToInt(canvas.ReferenceResolution().x), RoundToInt(canvas.ReferenceResolution().y)};

    TutorialManager& tutorial = managers.Require<TutorialManager>();
    tutorial.SheetOpenSound = Sounds::Get("SheetOpenSound");
    tutorial.SheetOpenFemaleSound = Sounds::Get("SheetOpenFemaleSound");
    tutorial.QuestStartedSound = Sounds::Get("QuestStartedSound");
    tutorial.QuestFinishedSound = Sounds::Get("QuestFinishedSound");
}

}  // namespace rz
