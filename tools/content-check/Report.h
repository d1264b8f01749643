#pragma once

#include <string>

#include "content-check/Catalog.h"

namespace rz {

/// For each tier what a hundred full houses need and give, and the times to the game's milestones.
std::string PacingReport(const Catalog& catalog);

}  // namespace rz
