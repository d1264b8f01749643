#pragma once

#include "app/content/ContentSources.h"

namespace rz {

class SceneObject;

/// Fills the authored records, lists and tables of the dormant managers; docs/content.md describes the format.
/// An unknown key, name or reference throws an `Error` that names the file, the line and the record.
void ReadContent(const ContentSources& sources, SceneObject& managers);

}  // namespace rz
