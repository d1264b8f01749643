/*
 * Listens to the log between OnCreate and OnDestroy and gathers the text of exceptions. ShowError
 * keeps the text, and ShowDialog writes it into the boxes of both orientations, so that it is
 * still there after a rotation.
 */
#include "ui/shell/ErrorManager.h"

#include "core/save/SavegameManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "platform/base/Utf8.h"
#include "platform/controls/Text.h"
#include "platform/system/Log.h"
#include "ui/shell/UIManager.h"

namespace rz {

void ErrorManager::OnCreate() {
    Singleton::OnCreate();
    Log::OnMessage().Subscribe<&ErrorManager::OnLogMessageReceived>(this);
    LiveBindingManager::T("Error").UpdateEvent([this] { SendError(); }, "OnSend");
}

void ErrorManager::OnDestroy() {
    Log::OnMessage().Unsubscribe<&ErrorManager::OnLogMessageReceived>(this);
    Singleton::OnDestroy();
}

void ErrorManager::OnLogMessageReceived(const LogEntry& entry) {
    if (entry.Kind != LogKind::Exception) return;
    // The save is protected first: showing the dialog could fail too.
    SavegameManager::IsSaveFileValid = false;
    ShowError(entry.Message + ";" + entry.Stack + ";" + StackTrace::Capture().ToString(), true);
}

void ErrorManager::ShowError(std::string_view error, bool append) {
    // New text goes to the end and the cut keeps the front. With 1990 units kept, only about 10 of
    // the next error fit, and once the limit is reached later errors change nothing.
    const std::string text = (append ? _ErrorMessage : std::string()).append(error);
    _ErrorMessage = Utf8::Prefix(text, MAX_MESSAGE_LENGTH);
    ShowDialog(true);
}

void ErrorManager::Reset() {
    _ErrorMessage.clear();
    ShowDialog(false);
}

void ErrorManager::SendError() {
    SavegameManager::Instance()->SendSaveGame("Unexpected Error", "Error message:\n\n" + _ErrorMessage);
}

void ErrorManager::ShowDialog(bool shown) {
    const UIManager* ui = UIManager::Instance();
    // An error can arrive while there is no interface. Its text is already stored by then and
    // shows up with the next error that is appended.
    if (!ui) return;
    ui->ErrorDialog().SetActive(shown);
    ui->SavegameFallbackDialog().SetActive(false);
    for (const InterfaceRoots* roots : {&ui->Portrait, &ui->Landscape}) {
        if (Text* text = roots->ErrorTextBox->FindInTree<Text>()) text->SetContent(_ErrorMessage);
    }
}

}  // namespace rz
