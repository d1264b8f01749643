#pragma once

#include <cstdint>

#include "foundation/Singleton.h"
#include "foundation/options/SettingsBoolOption.h"
#include "ui/graphics/EnumPerformanceMode.h"

namespace rz {

/// Decides whether the device is a tablet, applies the frame-rate policy and the graphics options, and measures the
/// frame rate for the settings screen.
class GraphicsManager final : public Singleton<GraphicsManager> {
public:
    GraphicsManager();

    /// Decided when the manager is created.
    static inline bool IsTablet = false;

    /// These two are only stored and shown.
    SettingsBoolOption RunInBackground{"Graphics", "RunInBackground", true};
    SettingsBoolOption WindowedMode{"Graphics", "WindowedMode", !CanUseFullscreen()};
    /// Bloom is never on without the detailed water: each of the two switches the other as needed.
    SettingsBoolOption EnableNiceWater{"Graphics", "EnableNiceWater", true};
    SettingsBoolOption EnableBloom{"Graphics", "EnableBloom", false};
    SettingsBoolOption EnableVignette{"Graphics", "EnableVignette", false};
    SettingsBoolOption FullResolution{"Graphics", "FullResolution", true};

    /// Width over height.
    static float AspectRatio();
    /// The longer side over the shorter.
    static float UnifiedAspectRatio();
    static bool CanUseFullscreen();
    static float DeviceDiagonalSizeInInches();
    /// Only tablets turn to landscape.
    static void UpdateAutoRotation(bool isTablet);

    float FPS() const { return _FPS; }
    static int FPSLimit();
    EnumPerformanceMode PerformanceMode() const { return _PerformanceMode; }
    void SetPerformanceMode(EnumPerformanceMode mode);
    void ToggleBatterySaver() { Toggle(EnumPerformanceMode::BatterySaver); }
    void ToggleHighPerformanceMode() { Toggle(EnumPerformanceMode::HighPerformanceMode); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Toggle(EnumPerformanceMode mode);
    void OnNiceWaterSet(bool enabled);
    void OnBloomSet(bool enabled);
    void CheckPostProcessingUsage() const;

    EnumPerformanceMode _PerformanceMode = EnumPerformanceMode::None;
    float _FPS = 0;
    std::int64_t measuredAtFrame = 0;
    double measuredAtTime = 0;
};

}  // namespace rz
