#pragma once

#include <array>

#include "foundation/Singleton.h"
#include "ui/input/Timer.h"

namespace rz {

/// Turns mouse, fingers and keys into movement of the camera, and into clicks and long presses on the island. It
/// keeps the view inside the map and within the zoom limits of the screen's orientation.
class InputManager final : public Singleton<InputManager> {
public:
    /// The pixels that a pointer must move before it pans or pinches.
    float TouchMinMoveDistance = 15;
    /// Seconds of a glide.
    float MoveDuration = 0.4f;
    /// Seconds until a press is a long one, and the share of them after which the indicator shows.
    float HoldDuration = 0.75f;
    float HoldOffset = 0.2f;
    /// Optional; carries a `CircularProgressBar`.
    SceneObject* HoldIndicator = nullptr;
    /// Extents of the view in world units. In landscape only the map's size bounds it.
    float MinZoomPortrait = 10;
    float DefaultZoomPortrait = 16;
    float MaxZoomPortrait = 21;
    float MinZoomLandscape = 16;
    float DefaultZoomLandscape = 21;
    float MaxZoomLandscape = 1032;
    /// World units for a step of the wheel, and for a second of a zoom key.
    float WheelZoomSpeed = 0.8f;
    float KeyboardZoomSpeed = 18;

    float MinZoom() const;
    float DefaultZoom() const;
    float MaxZoom() const;

    Vec2 CameraPosition() const;
    /// Keeps the view inside the map; a position that is not finite is ignored.
    void SetCameraPosition(Vec2 position);
    /// The view's width and height in world units.
    Vec2 CameraSize() const;
    /// Takes the largest view that fits into the size, within the zoom limits; one that is not finite is ignored.
    void SetCameraSize(Vec2 size);
    void ResetCameraSize();
    void ResetCameraPosition();

    /// Glides until the target lies under that point of the screen, given in fractions from the bottom left.
    void MoveCameraTo(Vec2 target, Vec2 screenPoint = {0.5f, 0.5f});
    void MoveCameraToCoordinate(Vec2i coordinate);

private:
    enum class GesturePhase { Idle, Pressed, Active };

    struct Pan {
        GesturePhase Phase = GesturePhase::Idle;
        Vec2 StartScreenPosition;
        /// The world point that stays under the pointer.
        Vec2 GrabbedPoint;
    };

    struct Pinch {
        GesturePhase Phase = GesturePhase::Idle;
        std::array<Vec2, 2> StartScreenPositions;
        /// The world points that stay under the fingers.
        std::array<Vec2, 2> GrabbedPoints;
    };

    void OnCreate() override;
    void OnFrame() override;

    void UpdateGlide();
    void HandleGestures();
    void HandleWheel();
    bool HandlePanning();
    bool HandlePinching();
    void HandleHold();
    void HandleClicks();
    void HandleKeys();
    void ShowHoldProgress(Vec2 worldPoint);
    void ChangeCameraSize(float change);

    Timer HoldTimer;
    Timer MoveTimer;
    Vec2 MoveStart;
    Vec2 MoveTarget;
    Pan Panning;
    Pinch Multitouch;
    /// The release of the current press is no click.
    bool PreventClick = false;
    bool WasCursorOverUI = false;
};

}  // namespace rz
