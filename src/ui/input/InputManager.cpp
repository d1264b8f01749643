/*
 * Holds the camera's side of the input: zoom limits, position, size and the timed glide. Changes
 * go through `SetCameraPosition` and `SetCameraSize`, which fit each request to the map's bounds.
 * Resizing does not clamp the position again; that takes another `SetCameraPosition`.
 */
#include "ui/input/InputManager.h"

#include "foundation/math/Arithmetic.h"
#include "foundation/math/Vectors.h"
#include "platform/graphics/Camera.h"
#include "ui/shell/UIManager.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

bool IsPortrait() {
    return UIManager::Instance()->IsPortrait();
}

Rect MapBounds() {
    return MapManager::Instance()->GetMapBounds();
}

}  // namespace

void InputManager::OnCreate() {
    Singleton::OnCreate();
    HoldTimer.Interval = HoldDuration;
    // The size comes first because the limits of the position are computed from it.
    ResetCameraSize();
    ResetCameraPosition();
}

float InputManager::MinZoom() const {
    return IsPortrait() ? MinZoomPortrait : MinZoomLandscape;
}

float InputManager::DefaultZoom() const {
    return IsPortrait() ? DefaultZoomPortrait : DefaultZoomLandscape;
}

float InputManager::MaxZoom() const {
    // `UnlimitedZoom` matters in portrait alone, where it replaces the limit of 21 with the
    // landscape one.
    return IsPortrait() && !UIManager::Instance()->UnlimitedZoom.Value() ? MaxZoomPortrait : MaxZoomLandscape;
}

Vec2 InputManager::CameraPosition() const {
    return Camera::Main().Position;
}

void InputManager::SetCameraPosition(Vec2 position) {
    if (!IsUsableFloat(position)) return;
    // Where the view is larger than the map the lower limit wins, which keeps their lower left corners together.
    const Rect bounds = MapBounds();
    // The centre stays half a view away from each edge: on a map from 0 to 100, a view 20 wide
    // keeps x between 10 and 90.
    const Vec2 min = bounds.Min() + CameraSize() / 2;
    const Vec2 max = bounds.Max() - CameraSize() / 2;
    Camera::Main().Position = {Helper::Clamp(position.x, min.x, max.x), Helper::Clamp(position.y, min.y, max.y)};
}

Vec2 InputManager::CameraSize() const {
    const float height = 2 * Camera::Main().OrthographicSize;
    return {height * Camera::Main().Aspect(), height};
}

void InputManager::SetCameraSize(Vec2 size) {
    if (!IsUsableFloat(size)) return;
    // The map's extent caps both limits, so a map smaller than the minimum fixes the view: in
    // landscape an extent of 12 turns 16 and 1032 into 12 and 12.
    const auto limit = [this](float requested, float mapExtent) {
        return Helper::Clamp(requested, std::min(MinZoom(), mapExtent), std::min(MaxZoom(), mapExtent));
    };
    const Rect bounds = MapBounds();
    Camera& camera = Camera::Main();
    // The tighter side decides. A request of 21 by 21 at aspect 1.5 on a large map gives min(21 /
    // 1.5, 21) = 14, and half of it, 7, is stored.
    const float height = std::min(limit(size.x, bounds.width) / camera.Aspect(), limit(size.y, bounds.height));
    // Before the first island the map is empty, and a view of no size could not be drawn.
    if (height > 0) camera.OrthographicSize = height / 2;
}

void InputManager::ChangeCameraSize(float change) {
    SetCameraSize(Add(CameraSize(), change));
}

void InputManager::ResetCameraSize() {
    SetCameraSize({DefaultZoom(), DefaultZoom()});
}

void InputManager::ResetCameraPosition() {
    SetCameraPosition(MapBounds().Center());
}

void InputManager::MoveCameraTo(Vec2 target, Vec2 screenPoint) {
    const Camera& camera = Camera::Main();
    MoveStart = camera.Position;
    // The camera keeps its distance to the point now under `screenPoint`: with the camera at x 5,
    // that point at 8 and a target of 20, it must go to 20 - 8 + 5 = 17.
    MoveTarget = target - camera.ScreenToWorld(screenPoint * camera.PixelSize().ToFloat()) + camera.Position;
    MoveTimer.Start(MoveDuration);
}

void InputManager::MoveCameraToCoordinate(Vec2i coordinate) {
    MoveCameraTo(MapManager::Instance()->CoordinateToWorld(coordinate));
}

void InputManager::UpdateGlide() {
    const float share = MoveTimer.Delta();
    SetCameraPosition(Lerp(MoveStart, MoveTarget, Helper::CosLerp(share)));
    // Stopped only after the move, so that the frame reaching a share of 1 still sets the
    // position.
    if (share >= 1) MoveTimer.Stop();
}

}  // namespace rz
