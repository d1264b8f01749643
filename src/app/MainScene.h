#pragma once

#include "app/content/ContentSources.h"
#include "platform/scene/Component.h"

namespace rz {

/// The game: one object that carries every manager, with the world and the interface below it.
class MainScene final : public Component {
public:
    /// Puts the game together and brings it to life; in its first frame it opens the slot played last. Throws, naming
    /// the file and line, when the content or a screen is broken.
    static SceneObject& Load(const ContentSources& content);

    /// The first half of `Load`: gives a dormant object the managers and all that is authored for them.
    static void Author(SceneObject& managers, const ContentSources& content);

private:
    /// Takes the game apart in the reverse order, so that everything finds what it relies on still there.
    void OnDestroy() override;
};

}  // namespace rz
