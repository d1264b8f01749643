#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/binding/LiveBindingManager.h"
#include "platform/controls/Element.h"
#include "platform/input/Key.h"
#include "platform/screens/ScreenBuilder.h"
#include "support/EngineTest.h"

namespace rz {

/// Screens without the game: a binding tree, a few texts, and a 1080 x 1920 display on which a unit is a pixel.
class ScreenTest : public EngineTest {
protected:
    ScreenTest();

    /// Replaces the screen by a canvas around `content`. `definitions` go before it in the file, Test.xml.
    void Show(std::string_view content, std::string_view definitions = {},
              Orientation orientation = Orientation::Portrait);
    /// Shows tests/fixtures/screens/Everything.xml.
    void ShowEverything();

    [[nodiscard]] SceneObject& Named(std::string_view name) const;
    template <class T>
    [[nodiscard]] T& Get(std::string_view name) const {
        return Named(name).Require<T>();
    }
    /// The node at a dotted path, made if it is missing.
    static LiveBindingNode& Node(std::string_view path);

    static Vec2 CenterOf(const SceneObject& object);
    static void SetMouse(Vec2 point, bool isDown);
    static void Click(const SceneObject& object);
    void Click(std::string_view name) const { Click(Named(name)); }
    /// Presses, moves over ten frames and releases.
    static void Drag(Vec2 from, Vec2 by);
    static void Type(const std::string& text);
    static void Press(Key key);

    Handle<SceneObject> Screen;

private:
    void Build(ScreenLibrary library, std::string_view name, Orientation orientation);
};

}  // namespace rz
