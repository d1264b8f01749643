#pragma once

namespace rz {

class SceneObject;

// Each of these gives the managers of one folder what is authored with the scene: scene objects, tile maps, templates,
// sounds and fixed sprites. They run after the content was read and before any creation step, so `managers` is dormant,
// no `Instance` is set yet, and children added to `managers` come to life right after the managers themselves.

void AssembleCore(SceneObject& managers);
void AssembleEconomy(SceneObject& managers);
void AssembleWorld(SceneObject& managers);
void AssembleMilitary(SceneObject& managers);
void AssembleMeta(SceneObject& managers);
void AssembleInterface(SceneObject& managers);

}  // namespace rz
