/*
 * Divides the room in an element among its children by the rules for rows, wrapped lines, grids,
 * columns and stacks. The constructor gathers the children that do not float. Width adds up their
 * measured widths; Height first breaks them into lines for a given width, because the height of a
 * child depends on its width. Arrange does the same with the final size, then grants each line its
 * height and places the children, whose own Arrange continues the recursion. Floating children
 * come last and take no room from the others.
 */
#include "platform/controls/FlowLayout.h"

#include <utility>

#include "platform/controls/Element.h"

namespace rz {
namespace {

/// Forgives rounding when sizes that were added up are compared with their sum.
constexpr float TOLERANCE = 0.01f;

float Lead(Align align, float spare) {
    switch (align) {
        case Align::Center:
        // A stretched child that its maximum keeps smaller than the room is centred in it.
        case Align::Stretch: return spare / 2;
        case Align::End: return spare;
        default: return 0;
    }
}

Extent Resolved(Extent content, const Length& length, float room, float margins) {
    // A share includes the margins: 0.25 of 400 is 100 in all. A room of 0 means that it is not
    // known yet, and the content counts instead.
    if (length.Kind == Length::Unit::Share && room > 0) return {room * length.Value, room * length.Value};
    return {content.Least + margins, content.Preferred + margins};
}

}  // namespace

FlowLayout::FlowLayout(Element& parent) : _Parent(parent), _Rules(parent.Rules()) {
    const auto children = parent.Children();
    _Items.reserve(children.size());
    for (Element* child : children) {
        if (!child->Rules().Floats) _Items.push_back({child, {}, 0});
    }
}

Extent FlowLayout::OuterWidth(Element& child, float room) {
    return Resolved(child.MeasureWidth(), child.Rules().Width, room, child.Rules().Margin.Horizontal());
}

Extent FlowLayout::Width() const {
    if (_Items.empty()) return {};
    // The test for no items has to come first, since size() - 1 would wrap around.
    const float gaps = _Rules.Gap.x * static_cast<float>(_Items.size() - 1);
    Extent widest, sum{gaps, gaps};
    for (const Item& item : _Items) {
        // The room is what is being asked for, so children with a share are measured by their
        // content.
        const Extent width = OuterWidth(*item.Child, 0);
        widest = {std::max(widest.Least, width.Least), std::max(widest.Preferred, width.Preferred)};
        sum = {sum.Least + width.Least, sum.Preferred + width.Preferred};
    }
    switch (_Rules.Flow) {
        case Flow::Row: return sum;
        // At the narrowest each child has a line to itself; at the widest all stand in one.
        case Flow::Wrap: return {widest.Least, sum.Preferred};
        case Flow::Grid: {
            const auto columns = static_cast<float>(_Rules.Columns > 0 ? size_t(_Rules.Columns) : _Items.size());
            const float cell = _Rules.Columns > 0 ? widest.Preferred : _Rules.CellSize.x;
            // Without a set number of columns all items are counted side by side: five cells of
            // 100 with gaps of 10 prefer 540 and need at least 100.
            return {cell, cell * columns + _Rules.Gap.x * (columns - 1)};
        }
        default: return widest;
    }
}

/// Those that grow divide what the others leave, but never get less than their least. When there is too little room
/// the others give way, each in proportion to what it can spare.
void FlowLayout::Share(std::span<Claim> claims, float room, float gap, Align align) {
    if (claims.empty()) return;
    float spare = room - gap * static_cast<float>(claims.size() - 1);
    float slack = 0, shares = 0;
    for (Claim& claim : claims) {
        // Those that grow start from their least, so that what is left over is theirs to divide.
        claim.Granted.Size = claim.Grow > 0 ? claim.Wanted.Least : claim.Wanted.Preferred;
        spare -= claim.Granted.Size;
        slack += claim.Granted.Size - claim.Wanted.Least;
        shares += claim.Grow;
    }
    if (spare < -TOLERANCE && slack > 0) {
        // For example, 150 and 100 wanted in a room of 200, with leasts of 50 and 100, lack 50 and
        // can spare 100. Each gives half of what it can spare, which leaves 100 and 100. At 1 all
        // are down to their least and the rest overflows.
        const float given = std::min(1.0f, -spare / slack);
        for (Claim& claim : claims) claim.Granted.Size -= (claim.Granted.Size - claim.Wanted.Least) * given;
        spare += slack * given;
    } else if (spare > 0 && shares > 0) {
        float pool = spare;
        for (const Claim& claim : claims) pool += claim.Grow > 0 ? claim.Granted.Size : 0;
        // Whoever would get less than its least keeps that and leaves the division, which shrinks
        // the pool for the others, so they are checked again. With a pool of 300, equal shares and
        // leasts of 200 and 50, the first would get 150, so it keeps 200 and the second gets 100.
        for (bool settled = false; !settled;) {
            settled = true;
            for (Claim& claim : claims) {
                if (claim.Grow <= 0 || pool * claim.Grow / shares >= claim.Wanted.Least - TOLERANCE) continue;
                pool -= claim.Wanted.Least;
                shares -= std::exchange(claim.Grow, 0);
                settled = false;
            }
        }
        for (Claim& claim : claims) {
            if (claim.Grow > 0) claim.Granted.Size = pool * claim.Grow / shares;
        }
        spare = 0;
    }
    // Claims that overflow start at the beginning of the room and are not shifted in front of it.
    spare = std::max(spare, 0.0f);
    // With 60 to spare, three claims and a gap of 10, each gap becomes 40.
    if (align == Align::Between && claims.size() > 1) gap += spare / static_cast<float>(claims.size() - 1);
    float next = Lead(align, spare);
    for (Claim& claim : claims) {
        claim.Granted.Start = next;
        next += claim.Granted.Size + gap;
    }
}

FlowLayout::Span FlowLayout::Fit(Span room, Extent wanted, const Length& length, float most, Align align) {
    // The least wins over the room, so the result may overflow. A share or stretched content
    // ignores the wanted extent and follows the room up to the maximum.
    float size = std::max(wanted.Least, std::min(wanted.Preferred, room.Size));
    if (length.Kind == Length::Unit::Share) size = std::min(room.Size * length.Value, most);
    if (length.Kind == Length::Unit::Content && align == Align::Stretch) size = std::min(room.Size, most);
    size = std::max(size, 0.0f);
    // The spare room may be negative: 140 centred in 100 starts at -20 and sticks out equally on
    // both sides.
    return {room.Start + Lead(align, room.Size - size), size};
}

FlowLayout::Span FlowLayout::FitWidth(Element& child, Span room, Align align) {
    const LayoutRules& rules = child.Rules();
    room = {room.Start + rules.Margin.Left, room.Size - rules.Margin.Horizontal()};
    if (rules.Floats || child.Parent()->Rules().Flow == Flow::Stack)
        room = {room.Start + room.Size * rules.AnchorMin.x, room.Size * (rules.AnchorMax.x - rules.AnchorMin.x)};
    Extent wanted = child.MeasureWidth();
    // Equal anchors mark a point and leave no room, so the preferred size is enforced. With both
    // anchors at 0.5 in a room of 400 and SelfX at Center, a child that prefers 100 starts at 150.
    if (rules.Floats && room.Size <= 0) wanted.Least = wanted.Preferred;
    return Fit(room, wanted, rules.Width, rules.MaxSize.x, rules.SelfX.value_or(align));
}

// Expects the final width in `across`, without margins, because the height is measured for it;
// `room` still includes the vertical margins.
void FlowLayout::Place(Element& child, Span across, Span room, Align align) {
    const LayoutRules& rules = child.Rules();
    room = {room.Start + rules.Margin.Top, room.Size - rules.Margin.Vertical()};
    Length height = rules.Height;
    const Flow flow = child.Parent()->Rules().Flow;
    if (rules.Floats || flow == Flow::Stack) {
        // Anchors count from the bottom while the layout runs down: 0.75 to 1 in a room of 400
        // gives start 0 and size 100, the top quarter.
        room = {room.Start + room.Size * (1 - rules.AnchorMax.y), room.Size * (rules.AnchorMax.y - rules.AnchorMin.y)};
    } else if (flow == Flow::Column && height.Kind == Length::Unit::Share) {
        height.Value = 1;  // the line is that share already
    }
    const Span down = Fit(room, child.MeasureHeight(across.Size), height, rules.MaxSize.y, rules.SelfY.value_or(align));
    child._Corner = {across.Start, down.Start};
    child.Arrange({across.Size, down.Size});
}

// Gets the full size of the parent, so padding does not hold a floating child back.
void FlowLayout::PlaceFloating(Element& child, Vec2 size) {
    Place(child, FitWidth(child, {0, size.x}, Align::Stretch), {0, size.y}, Align::Stretch);
}

void FlowLayout::FillLine(std::span<Item> items, float width) const {
    std::vector<Claim> claims;
    claims.reserve(items.size());
    for (const Item& item : items) claims.push_back({OuterWidth(*item.Child, width), item.Child->Rules().Grow, {}});
    Share(claims, width, _Rules.Gap.x, _Rules.ChildrenX.value_or(Align::Start));
    for (size_t i = 0; i < items.size(); ++i) {
        const LayoutRules& rules = items[i].Child->Rules();
        const Span granted = claims[i].Granted;
        // The claims include margins, which come off here. Share knows no maximum, so a child that
        // reaches its own leaves the rest of its grant empty.
        items[i].Across = {granted.Start + rules.Margin.Left,
                           std::min(granted.Size - rules.Margin.Horizontal(), rules.MaxSize.x)};
    }
}

void FlowLayout::WrapLines(float width) {
    size_t line = 0;
    for (size_t first = 0, end = 0; first < _Items.size(); first = end, ++line) {
        for (float used = 0; end < _Items.size(); used += _Rules.Gap.x, ++end) {
            used += OuterWidth(*_Items[end].Child, width).Preferred;
            // The first item of a line is accepted even if it is too wide, otherwise the loop
            // would not advance. With a width of 300, a gap of 10 and items of 140, two use 290
            // and a third would reach 440, so it starts the next line.
            if (end > first && used > width + TOLERANCE) break;
            _Items[end].Line = line;
        }
        FillLine(std::span(_Items).subspan(first, end - first), width);
    }
}

void FlowLayout::FillGrid(float width) {
    const float gap = _Rules.Gap.x;
    // One gap is added because n cells have n - 1 gaps: a width of 320 with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3 columns. The tolerance keeps rounding from losing the last one.
    const float fitting = (width + gap + TOLERANCE) / std::max(1.0f, _Rules.CellSize.x + gap);
    const auto columns = static_cast<size_t>(_Rules.Columns > 0 ? _Rules.Columns : std::max(1, int(fitting)));
    const auto count = static_cast<float>(columns);
    // A set number of columns divides the width and ignores CellSize.x: three columns in 320 with
    // gaps of 10 are 100 wide each.
    const float cell = _Rules.Columns > 0 ? (width - gap * (count - 1)) / count : _Rules.CellSize.x;
    const float lead = Lead(_Rules.ChildrenX.value_or(Align::Start), width - cell * count - gap * (count - 1));
    for (size_t i = 0; i < _Items.size(); ++i) {
        const Span room{lead + static_cast<float>(i % columns) * (cell + gap), cell};
        _Items[i].Across = FitWidth(*_Items[i].Child, room, Align::Stretch);
        _Items[i].Line = i / columns;
    }
}

void FlowLayout::BreakIntoLines(float width) {
    switch (_Rules.Flow) {
        case Flow::Row: return FillLine(_Items, width);
        case Flow::Wrap: return WrapLines(width);
        case Flow::Grid: return FillGrid(width);
        case Flow::Stack:
        case Flow::Column:
            for (size_t i = 0; i < _Items.size(); ++i) {
                _Items[i].Across = FitWidth(*_Items[i].Child, {0, width}, _Rules.ChildrenX.value_or(Align::Stretch));
                _Items[i].Line = _Rules.Flow == Flow::Column ? i : 0;
            }
    }
}

// BreakIntoLines must have run, as it sets the widths and line numbers. Lines are numbered in item
// order, so the last item tells how many there are, and each is as high as its highest item.
std::vector<FlowLayout::Claim> FlowLayout::LineHeights(float room) const {
    std::vector<Claim> lines(_Items.empty() ? 0 : _Items.back().Line + 1);
    const bool isColumn = _Rules.Flow == Flow::Column;
    for (const Item& item : _Items) {
        const LayoutRules& rules = item.Child->Rules();
        Extent height = Resolved(item.Child->MeasureHeight(item.Across.Size), rules.Height, isColumn ? room : 0,
                                 rules.Margin.Vertical());
        if (_Rules.Flow == Flow::Grid && _Rules.CellSize.y > 0) height = {_Rules.CellSize.y, _Rules.CellSize.y};
        Claim& line = lines[item.Line];
        line.Wanted = {std::max(line.Wanted.Least, height.Least), std::max(line.Wanted.Preferred, height.Preferred)};
        // A line holds a single item here, so its Grow can act on the height.
        if (isColumn) line.Grow = rules.Grow;
    }
    return lines;
}

Extent FlowLayout::Height(float innerWidth) {
    if (_Items.empty()) return {};
    BreakIntoLines(innerWidth);
    // Starts one gap short because the loop adds one for every line: three lines of 100 with gaps
    // of 10 make 320.
    Extent sum{-_Rules.Gap.y, -_Rules.Gap.y};
    for (const Claim& line : LineHeights(0)) {
        sum.Least += line.Wanted.Least + _Rules.Gap.y;
        sum.Preferred += line.Wanted.Preferred + _Rules.Gap.y;
    }
    return sum;
}

void FlowLayout::Arrange(Vec2 size) {
    const Box inner = Box::At({}, size).Inset(_Rules.Padding);
    BreakIntoLines(std::max(0.0f, inner.Width()));
    std::vector<Claim> lines = LineHeights(inner.Height());

    const bool centersChildren = _Rules.Flow == Flow::Row || _Rules.Flow == Flow::Wrap;
    Align inLine = centersChildren ? Align::Center : Align::Stretch;
    // A row or stack has one line, which gets the full inner height, and ChildrenY aligns the
    // children within it. Otherwise ChildrenY aligns the lines as a block.
    if (_Rules.Flow == Flow::Row || _Rules.Flow == Flow::Stack) {
        inLine = _Rules.ChildrenY.value_or(inLine);
        for (Claim& line : lines) line.Granted = {0, inner.Height()};
    } else {
        Share(lines, inner.Height(), _Rules.Gap.y, _Rules.ChildrenY.value_or(Align::Start));
    }
    for (const Item& item : _Items) {
        const Span line = lines[item.Line].Granted;
        Place(*item.Child, {inner.Left + item.Across.Start, item.Across.Size}, {inner.Top + line.Start, line.Size},
              inLine);
    }
    for (Element* child : _Parent.Children()) {
        if (child->Rules().Floats) PlaceFloating(*child, size);
    }
}

}  // namespace rz
