#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/content/ContentSources.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/binding/LiveBindingNode.h"
#include "support/EngineTest.h"

namespace rz {

/// The whole game without a display, on the small content of tests/fixtures/content.
class TestGame : public EngineTest {
protected:
    /// Opens the game, new or as the data folder holds it, and plays until the world is live or the save has failed to
    /// load. The snippets are TOML that adds records or replaces the fixture's.
    void Start(std::initializer_list<std::string> snippets = {});
    /// `Start`, then the tutorial is skipped.
    void StartWithoutTutorial(std::initializer_list<std::string> snippets = {});
    /// Quits as the player would, stays away that long and opens the game again. Every pointer into it is stale then.
    void Restart(double secondsAway = 0);
    /// Ends the game without a word to it, as a power cut would.
    static void Kill();
    /// Opens the game again after `Kill`.
    void Reopen();

    /// Sends the game to the background for that long; the absence is replayed before this returns.
    void Away(double seconds);
    /// Plays that long at one tick a frame: quicker than `RunSeconds`, and unlike `Away` online all the time.
    static void PlaySeconds(int seconds);
    void RunUntilLive();

    /// The node at a path such as "Selection/Production/OnPause"; it is an error if nothing has made it.
    static LiveBindingNode& Node(std::string_view path);
    /// Calls the node's command and runs a frame.
    static void Fire(std::string_view path);
    /// The text that a save would hold now.
    static std::string SaveText();

    static Island& ActiveIsland();
    /// Turns the active island's cells in the area into bare, unlocked grass, to build on regardless of the seed.
    static void MakeMeadow(RectInt area);
    /// Builds, free of charge, on the active island.
    static GameEntity& Build(std::string_view identifier, Vec2i cell);

    ContentSources Content{{RZ_FIXTURE_DIR "/content"}, {}};
};

}  // namespace rz
