#pragma once

#include "ui/shell/EnumDialog.h"

namespace rz {

class EnemyCamp;
class GameEntityData;
class GridField;

/// What taps on the island and the selection panel agree on.
namespace SelectionRules {

/// Null for an empty field.
const GameEntityData* RecordOn(const GridField& field);

/// Under the clouds, or enemy land that the tutorial has not told of yet.
bool IsHidden(const GridField& field);

/// Does nothing for a camp that is gone.
void OpenBattleDialog(EnemyCamp* camp, EnumDialog dialog);

}  // namespace SelectionRules
}  // namespace rz
