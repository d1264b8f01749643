#pragma once

/// A game late in its run, for measuring, testing and looking at.
namespace rz::Empire {

/// Grows the new game that is running on the shipped content into an empire: conquered islands in every region with
/// towns of every tier, the chains that supply them, ships, portals, barracks, palaces and a siege. Some goods are
/// short on purpose. The largest island is left active. Equal seeds and calendars give equal empires.
///
/// Scale 1 is twelve islands. A smaller scale first drops islands down to five, and then shrinks those.
void Build(double scale);

}  // namespace rz::Empire
