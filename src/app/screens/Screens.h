#pragma once

#include <memory>

namespace rz {

class SceneObject;
class ScreenBuilder;
class ScreenLibrary;

/// The game's interface, as written in assets/screens.
namespace Screens {

/// The objects of the two canvases. Both hold the same names, such as "Dialogs" and "ErrorDialog".
struct Canvases {
    SceneObject& Portrait;
    SceneObject& Landscape;
};

/// Builds both canvases and the switched-off "StatisticsExport" below `parent`. A mistake in a screen file throws.
Canvases Build(SceneObject& parent);

/// A builder for these screens that knows the game's bindings, widgets and actions.
std::shared_ptr<ScreenBuilder> MakeBuilder(ScreenLibrary library);
/// The screen files that ship with the game.
ScreenLibrary ReadShipped();

}  // namespace Screens
}  // namespace rz
