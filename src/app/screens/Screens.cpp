/*
 * Pairs a library of screen files with a registry of the game's words and builds the canvases from
 * the two. The single builder is kept in a static and shared by later calls.
 */
#include "app/screens/Screens.h"

#include "app/screens/GameVocabulary.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz::Screens {

Canvases Build(SceneObject& parent) {
    // The files are read once, however many games the process builds.
    static const std::shared_ptr<ScreenBuilder> builder = MakeBuilder(ReadShipped());
    const Canvases canvases{builder->Build(parent, "Shell", Orientation::Portrait),
                            builder->Build(parent, "Shell", Orientation::Landscape)};
    // Built under the same parent, but not part of the returned pair.
    builder->Build(parent, "StatisticsExport", Orientation::Landscape);
    return canvases;
}

std::shared_ptr<ScreenBuilder> MakeBuilder(ScreenLibrary library) {
    // The registry has to be filled before it is moved into the builder.
    ScreenRegistry registry;
    RegisterBindingDirectives(registry);
    RegisterBoundProperties(registry);
    RegisterViewComponents(registry);
    RegisterStateActions(registry);
    return std::make_shared<ScreenBuilder>(std::move(library), std::move(registry));
}

ScreenLibrary ReadShipped() {
    ScreenLibrary library;
    library.AddFolder(Files::AssetFolder() / "screens");
    return library;
}

}  // namespace rz::Screens
