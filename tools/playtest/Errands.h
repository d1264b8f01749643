#pragma once

#include <string_view>

namespace rz {

class GridField;

/// What takes a player several clicks and taps in a row.
namespace Errands {

/// Opens the construction dialog, finds the entity among its tabs and begins to place it.
void Choose(std::string_view entity);
/// Taps the best site for what is being placed.
void TapSite(const GridField* anchor);
/// Chooses the entity, taps that many sites and confirms.
void Build(std::string_view entity, int count, const GridField* anchor);

}  // namespace Errands
}  // namespace rz
