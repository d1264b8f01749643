#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rz {

class Text;

/// Base of the widgets that write the text of their object at their start, and again whenever the language changes.
class TranslatedText : public Component {
public:
    void UpdateString();

protected:
    [[nodiscard]] virtual std::string Content() const = 0;

    void OnStart() override;
    void OnDestroy() override;

private:
    Handle<Text> TextComponent;
};

}  // namespace rz
