/*
 * Gives interface tests a running game with a meadow and short ways to act on it and read it.
 * Click and Hold call the UIManager directly, without going through input, and run a frame so that
 * the bindings read afterwards are up to date.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/system/Display.h"
#include "support/TestGame.h"
#include "ui/shell/UIManager.h"

namespace rz {

/// A game past its tutorial, with a meadow to build on.
class InterfaceTest : public TestGame {
protected:
    static constexpr RectInt MEADOW{2, 2, 9, 9};

    void SetUp() override {
        StartWithoutTutorial();
        MakeMeadow(MEADOW);
    }

    static UIManager& UI() { return *UIManager::Instance(); }
    static GridField* Field(Vec2i cell) { return ActiveIsland().GetField(cell); }
    static void Click(Vec2i cell) {
        UI().ExecuteFieldClick(Field(cell)->Position());
        RunFrames();
    }
    static void Hold(Vec2i cell) {
        UI().ExecuteHoldField(Field(cell)->Position());
        RunFrames();
    }
    static void Turn() {
        // Swapping the sides turns an upright display into a wide one, and a second call turns it
        // back.
        std::swap(Display::Current().Size.x, Display::Current().Size.y);
        RunFrames();
    }

    // Throws if the node has not received a value of this type yet, which fails the test.
    static bool Flag(std::string_view path) { return Node(path).LastBoolValue.value(); }
    static std::string TextAt(std::string_view path) { return Node(path).LastStringValue.value(); }
    /// The rows of a list that are shown.
    static std::vector<LiveBindingNode*> Rows(std::string_view path) {
        std::vector<LiveBindingNode*> rows = Node(path).Children();
        // A row without any value counts as hidden too, since an empty optional differs from true.
        std::erase_if(rows, [](const LiveBindingNode* row) { return row->LastBoolValue != true; });
        return rows;
    }
};

}  // namespace rz
