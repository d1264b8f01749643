#include "ui/widgets/CircularProgressBar.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

constexpr int SORTING_ORDER = 10000;
constexpr float HALF_SIDE = 0.7f;

}  // namespace

void CircularProgressBar::SetProgress(float progress) {
    _Progress = progress;
    UpdateMesh();
}

void CircularProgressBar::UpdateMesh() {
    // Beyond its range the mesh would show the sprite's neighbours in the atlas.
    const float shown = Clamp01(_Progress);
    const float top = HALF_SIDE - 2 * HALF_SIDE * (1 - shown);
    auto& mesh = Object().Require<MeshRenderer>();
    mesh.SortingOrder = SORTING_ORDER;
    mesh.Vertices = {{-HALF_SIDE, -HALF_SIDE}, {HALF_SIDE, -HALF_SIDE}, {-HALF_SIDE, top}, {HALF_SIDE, top}};
    mesh.Uvs = {{0, 0}, {1, 0}, {0, shown}, {1, shown}};
    mesh.Triangles = {0, 2, 1, 2, 3, 1};
}

}  // namespace rz
