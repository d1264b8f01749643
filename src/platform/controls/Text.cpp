#include "platform/controls/Text.h"

#include <array>
#include <cmath>

#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"

namespace rz {
namespace {

/// Sizes come in steps, so that shrunk texts share their glyph pictures.
constexpr float SHRINK_STEP = 0.05f;
constexpr float TOLERANCE = 0.01f;
constexpr float OUTLINE_EMS = 0.06f;
constexpr std::array<Vec2, 8> OUTLINE_DIRECTIONS = {
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}}};

const ShapedText& Ellipsis() {
    static const ShapedText ellipsis("…", FontFace::Regular, false);
    return ellipsis;
}

float Lead(Align align, float spare) {
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

}  // namespace

void Text::SetContent(std::string_view content) {
    if (content == _Content) return;
    _Content = content;
    Forget();
}

TextStyle& Text::EditStyle() {
    Forget();
    return _Style;
}

void Text::Forget() {
    _Shaped.reset();
    _Fitted.reset();
    InvalidateLayout();
}

const ShapedText& Text::Shaped() {
    if (!_Shaped) _Shaped.emplace(_Content, _Style.Face, _Style.HasMarkup);
    return *_Shaped;
}

Extent Text::ContentWidth() {
    const Extent ems = Shaped().Width();
    // A single line can always be cut short; it gives way no further than to a few letters.
    constexpr float SHORTEST_LINE_EMS = 4;
    const float least = _Style.MaxLines == 1 ? std::min(ems.Preferred, SHORTEST_LINE_EMS) : ems.Least;
    return {least * _Style.Size * _Style.LeastScale, ems.Preferred * _Style.Size};
}

float Text::ContentHeight(float width) {
    const float line = _Style.Size * ShapedText::LINE_HEIGHT;
    if (_Style.MaxLines == 1) return line;
    const Fitted fitted = Fit({width, LayoutRules::UNLIMITED});
    return std::max(line, static_cast<float>(fitted.Lines.size()) * fitted.Size * ShapedText::LINE_HEIGHT);
}

Text::Fitted Text::Fit(Vec2 room) {
    const ShapedText& shaped = Shaped();
    for (float scale = 1;; scale -= SHRINK_STEP) {
        Fitted fitted{_Style.Size * scale, {}, false};
        const float width = (room.x + TOLERANCE) / fitted.Size;
        fitted.Lines = shaped.Break(width);
        float lines = std::max(1.0f, std::floor((room.y + TOLERANCE) / (fitted.Size * ShapedText::LINE_HEIGHT)));
        if (_Style.MaxLines > 0) lines = std::min(lines, static_cast<float>(_Style.MaxLines));

        fitted.IsCutOff = static_cast<float>(fitted.Lines.size()) > lines;
        const bool isSmallest = scale - SHRINK_STEP < _Style.LeastScale - TOLERANCE;
        if (!isSmallest && (fitted.IsCutOff || shaped.Width().Least > width)) continue;
        if (fitted.IsCutOff) {
            const size_t end = fitted.Lines[static_cast<size_t>(lines)].End;
            fitted.Lines.resize(static_cast<size_t>(lines));
            TextLine& last = fitted.Lines.back();
            last = {last.First, last.First, Ellipsis().Width().Preferred};
            while (last.End < end && last.Width + shaped.Glyphs()[last.End].Advance <= width &&
                   shaped.Glyphs()[last.End].Character != U'\n')
                last.Width += shaped.Glyphs()[last.End++].Advance;
        }
        return fitted;
    }
}

const Text::Fitted& Text::FittedToElement() {
    const Vec2 room = Box::At({}, Element().Size()).Inset(Element().Rules().Padding).Size();
    if (!_Fitted || room != _FittedRoom) {
        _Fitted = Fit(room);
        _FittedRoom = room;
    }
    return *_Fitted;
}

bool Text::IsCutOff() {
    return FittedToElement().IsCutOff;
}

void Text::Paint(Painter& painter, const Box& box) {
    if (_Content.empty()) return;
    const Box inner = box.Inset(Element().Rules().Padding * painter.Scale());
    if (Outline.a > 0) {
        const float reach = std::max(1.0f, FittedToElement().Size * painter.Scale() * OUTLINE_EMS);
        for (const Vec2 direction : OUTLINE_DIRECTIONS) PaintLines(painter, inner.Moved(direction * reach), Outline);
    }
    PaintLines(painter, inner, std::nullopt);
}

void Text::PaintLines(Painter& painter, const Box& inner, std::optional<Color> flatColor) {
    const Fitted& fitted = FittedToElement();
    const float em = fitted.Size * painter.Scale();
    const float lineHeight = em * ShapedText::LINE_HEIGHT;
    const float spare = inner.Height() - lineHeight * static_cast<float>(fitted.Lines.size());
    Vec2 pen{0, inner.Top + Lead(_Style.AlignY, spare) + lineHeight / 2 + em * ShapedText::BASELINE};
    const Color color = flatColor.value_or(Tint);
    for (const TextLine& line : fitted.Lines) {
        pen.x = inner.Left + Lead(_Style.AlignX, inner.Width() - line.Width * em);
        const auto glyphs = std::span(Shaped().Glyphs()).subspan(line.First, line.End - line.First);
        pen.x = painter.DrawGlyphs(pen, glyphs, em, color, flatColor.has_value());
        if (fitted.IsCutOff && &line == &fitted.Lines.back()) painter.DrawGlyphs(pen, Ellipsis().Glyphs(), em, color);
        pen.y += lineHeight;
    }
}

}  // namespace rz
