#pragma once

namespace rz {

class Canvas;
class Image;
class SceneObject;

/// The objects of one orientation's interface that the shell switches.
struct InterfaceRoots {
    /// Finds them by their names below the canvas object; throws when one is missing.
    static InterfaceRoots Find(SceneObject& canvas);

    SceneObject* Canvas = nullptr;
    rz::Canvas* CanvasScaler = nullptr;
    Image* BlankImage = nullptr;

    /// Switched on exactly while a dialog is open.
    SceneObject* DialogContainer = nullptr;
    SceneObject* Dialogs = nullptr;
    SceneObject* SelectionPanel = nullptr;
    SceneObject* SelectionShipPanel = nullptr;
    SceneObject* PromptContainer = nullptr;
    SceneObject* Prompts = nullptr;
    SceneObject* ErrorDialog = nullptr;
    SceneObject* ErrorTextBox = nullptr;
    SceneObject* SheetContainer = nullptr;
    SceneObject* Sheets = nullptr;
    SceneObject* LoadingScreen = nullptr;
    SceneObject* LanguageIncompleteDialog = nullptr;
    SceneObject* SavegameFallbackDialog = nullptr;
    SceneObject* Blank = nullptr;

    /// Takes over from the other orientation: what is open there is open here, and only this canvas shows.
    void TakeOverFrom(const InterfaceRoots& other) const;
};

}  // namespace rz
