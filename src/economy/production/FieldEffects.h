#pragma once

#include <span>
#include <vector>

#include "core/islands/EnumFieldFlag.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class Island;
struct Sprite;

/// What the two kinds of effect emitter have in common.
namespace FieldEffects {

/// Lays the effects on the fields that an emitter on `origin` reaches, or takes them off again.
void Emit(const GridField& origin, int range, int cornerCutting, std::span<const EnumFieldFlag> flags, bool apply);

/// The buildings around the selection that make use of the effects, each counted once.
int CountUsers(FieldPanelHandler& handler, int range, int cornerCutting, const std::vector<EnumFieldFlag>& flags,
               bool emitsNeed);

/// The effect's icon in the island's region; without an island, in that of the active one.
const Sprite* Icon(EnumFieldFlag flag, const Island* island);

}  // namespace FieldEffects

}  // namespace rz
