/*
 * Fills the Text component of an object with whatever a subclass supplies as content, once at the
 * start and again on each language event until the object is destroyed.
 */
#include "foundation/translation/TranslatedText.h"

#include "foundation/SceneOperations.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/controls/Text.h"
#include "platform/system/Log.h"

namespace rz {

void TranslatedText::UpdateString() {
    // The handle is empty before the start step has found a Text, and the call then does nothing.
    if (TextComponent) TextComponent->SetContent(Content());
}

void TranslatedText::OnStart() {
    TextComponent = Object().Find<Text>();
    if (!TextComponent)
        return Log::Warning("TranslationHelper: Missing Text component on {}", NameWithFullPath(Object()));
    TranslationManager::OnLanguageChanged.Subscribe<&TranslatedText::UpdateString>(this);
    UpdateString();
}

void TranslatedText::OnDestroy() {
    TranslationManager::OnLanguageChanged.Unsubscribe<&TranslatedText::UpdateString>(this);
}

}  // namespace rz
