#pragma once

#include <string>
#include <string_view>

#include "platform/controls/Graphic.h"
#include "platform/controls/text/ShapedText.h"

namespace rz {

struct TextStyle {
    FontFace Face = FontFace::Regular;
    /// The em, in canvas units.
    float Size = 40;
    /// The smallest part of `Size` to which the text shrinks so that a word, or all of it, fits.
    float LeastScale = 0.6f;
    /// 0 is no limit. What does not fit after shrinking ends in an ellipsis.
    int MaxLines = 0;
    Align AlignX = Align::Start;
    Align AlignY = Align::Center;
    bool HasMarkup = true;
};

/// Text that wraps, and shrinks where wrapping is not enough.
class Text final : public Graphic {
public:
    Color Tint = Color::White();
    /// Drawn around the letters, for text that stands on a picture or on the world.
    Color Outline{0, 0, 0, 0};

    [[nodiscard]] const std::string& Content() const { return _Content; }
    void SetContent(std::string_view content);
    [[nodiscard]] const TextStyle& Style() const { return _Style; }
    /// The style, for changing.
    TextStyle& EditStyle();

    /// Whether some of the text is not shown at the element's present size.
    [[nodiscard]] bool IsCutOff();

    [[nodiscard]] Extent ContentWidth() override;
    [[nodiscard]] float ContentHeight(float width) override;
    void Paint(Painter& painter, const Box& box) override;

private:
    struct Fitted {
        float Size = 0;
        std::vector<TextLine> Lines;
        bool IsCutOff = false;
    };

    void Forget();
    [[nodiscard]] const ShapedText& Shaped();
    [[nodiscard]] Fitted Fit(Vec2 room);
    [[nodiscard]] const Fitted& FittedToElement();
    void PaintLines(Painter& painter, const Box& inner, std::optional<Color> flatColor);

    std::string _Content;
    TextStyle _Style;
    std::optional<ShapedText> _Shaped;
    std::optional<Fitted> _Fitted;
    Vec2 _FittedRoom;
};

}  // namespace rz
