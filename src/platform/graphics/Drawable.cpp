/*
 * Keeps the drawables in play in one unordered array and draws them in sorted order. Each
 * remembers its index there in `Slot`, so that it can leave without a search. `DrawAll` culls into
 * a scratch list that keeps its memory between calls, sorts that and draws from it.
 */
#include "platform/graphics/Drawable.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

struct Visible {
    std::tuple<int, float, int> Order;
    const Drawable* Item;
    Affine Placement;
};

std::vector<Drawable*> inPlay;

}  // namespace

void Drawable::OnEnable() {
    Slot = inPlay.size();
    inPlay.push_back(this);
}

void Drawable::OnDisable() {
    // The last entry fills the gap, so its `Slot` must follow; when this is itself the last, both
    // lines change nothing.
    inPlay[Slot] = inPlay.back();
    inPlay[Slot]->Slot = Slot;
    inPlay.pop_back();
}

void Drawable::DrawAll(DrawList& list, Rect visibleArea) {
    static std::vector<Visible> visible;
    visible.clear();
    for (const Drawable* item : inPlay) {
        const Affine placement = item->Object().LocalToWorld();
        if (!item->MayShowIn(visibleArea, placement.Origin)) continue;
        // Negated so that north sorts first: y 5 gives -5, which comes before the -2 of y 2.
        const float south = -(placement.Origin.y + item->SortingOffset);
        visible.push_back({{item->SortingOrder, south, item->Object().Id()}, item, placement});
    }
    std::ranges::sort(visible, {}, &Visible::Order);
    for (const Visible& entry : visible) entry.Item->Draw(list, entry.Placement, visibleArea);
}

}  // namespace rz
