/*
 * Carries the graphics settings over to the display and the main camera, and publishes them to the
 * bindings that the interface shows. The constructor attaches the reactions to the options,
 * `OnCreate` then restores the stored mode and initialises the options, and `OnFrame` measures the
 * frame rate. Water and bloom depend on each other, so each can switch the other.
 */
#include "ui/graphics/GraphicsManager.h"

#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/Trans.h"
#include "platform/graphics/Camera.h"
#include "platform/system/Display.h"
#include "platform/system/Preferences.h"
#include "platform/system/Time.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr std::string_view MODE_KEY = "Graphics.PerformanceMode";
/// What versions with only a battery saver stored.
constexpr std::string_view FORMER_MODE_KEY = "Graphics.BatterySaver";

constexpr float MIN_DPI = 72;
constexpr float LARGEST_PHONE_INCHES = 6.5f;
constexpr float WIDEST_ASPECT_RATIO = 2;
// Not a real rate but a marker: `FPSLimit` and the choice of vertical sync both test for it.
constexpr int PLATFORM_FRAME_RATE = -1;
constexpr int ASSUMED_PLATFORM_FRAME_RATE = 30;
constexpr int BATTERY_SAVER_FRAME_RATE = 15;
constexpr double MEASURING_SECONDS = 0.5;

Vec2 ScreenSize() {
    return Display::Current().Size.ToFloat();
}

int FrameRateOf(EnumPerformanceMode mode) {
    switch (mode) {
        case EnumPerformanceMode::BatterySaver: return BATTERY_SAVER_FRAME_RATE;
        case EnumPerformanceMode::HighPerformanceMode: return RoundToInt(Display::Current().RefreshRate);
        default: return PLATFORM_FRAME_RATE;
    }
}

}  // namespace

GraphicsManager::GraphicsManager() {
    // Attached here so that the reactions are in place before `OnCreate` initialises the options.
    EnableNiceWater.UpdateCallback = [this](bool enabled, bool) { OnNiceWaterSet(enabled); };
    EnableBloom.UpdateCallback = [this](bool enabled, bool) { OnBloomSet(enabled); };
    EnableVignette.UpdateCallback = [this](bool enabled, bool) {
        Display::Current().Vignette = enabled;
        CheckPostProcessingUsage();
    };
    FullResolution.UpdateCallback = [](bool enabled, bool) { Display::Current().RenderScale = enabled ? 1.0f : 0.5f; };
}

float GraphicsManager::AspectRatio() {
    return ScreenSize().x / ScreenSize().y;
}

float GraphicsManager::UnifiedAspectRatio() {
    const auto [width, height] = ScreenSize();
    // Independent of how the device is held: 1080 by 2400 and 2400 by 1080 both give about 2.22.
    return std::max(width, height) / std::min(width, height);
}

bool GraphicsManager::CanUseFullscreen() {
    // Portrait screens and very wide ones are refused: 1920 by 1080 gives 1.78 and passes, 2400 by
    // 1080 gives 2.22 and does not.
    return AspectRatio() >= 1 && AspectRatio() <= WIDEST_ASPECT_RATIO;
}

float GraphicsManager::DeviceDiagonalSizeInInches() {
    // The lower limit also keeps a reported density of 0 from dividing by zero. A screen of 1536
    // by 2048 at 320 dots an inch is 4.8 by 6.4 inches, so 8 across.
    return (ScreenSize() / std::max(MIN_DPI, Display::Current().Dpi)).Length();
}

void GraphicsManager::UpdateAutoRotation(bool isTablet) {
    Display::Current().MayRotateToLandscape = isTablet;
}

int GraphicsManager::FPSLimit() {
    const int target = Display::Current().TargetFrameRate;
    return target == PLATFORM_FRAME_RATE ? ASSUMED_PLATFORM_FRAME_RATE : target;
}

void GraphicsManager::OnCreate() {
    Singleton::OnCreate();
    // Size alone is not enough: a long phone of 6.7 inches with a ratio of 2.2 still counts as a
    // phone.
    IsTablet = DeviceDiagonalSizeInInches() > LARGEST_PHONE_INCHES && UnifiedAspectRatio() < WIDEST_ASPECT_RATIO;

    // The former key counts only while the present one gives no number; a 1 stored there becomes
    // `BatterySaver`. With neither, the mode is `None`.
    const auto stored = EnumPerformanceMode{Preferences::GetInt(MODE_KEY, Preferences::GetInt(FORMER_MODE_KEY))};
    // A stored number that is no mode falls back to `None`. The call also writes the mode under
    // the present key, so the former one is not needed again.
    SetPerformanceMode(IsDefined(stored) ? stored : EnumPerformanceMode::None);
    for (SettingsBoolOption* option :
         {&RunInBackground, &WindowedMode, &EnableNiceWater, &EnableBloom, &EnableVignette, &FullResolution}) {
        option->Init();
    }
    UpdateAutoRotation(IsTablet);
}

void GraphicsManager::OnStart() {
    measuredAtFrame = Time::FrameCount();
    measuredAtTime = Time::RealTime();
    LiveBindingManager::T("Graphics")
        .UpdateBool(CanUseFullscreen(), "CanUseFullscreen")
        .UpdateEvent([this] { ToggleBatterySaver(); }, "OnToggleBatterySaver")
        .UpdateEvent([this] { ToggleHighPerformanceMode(); }, "OnToggleHighPerformanceMode");
}

void GraphicsManager::OnFrame() {
    const double now = Time::RealTime();
    // The count runs on until more than half a second has passed, which evens out single frames:
    // 30 frames in 0.6 seconds show as 50.
    if (now - measuredAtTime <= MEASURING_SECONDS) return;
    _FPS = static_cast<float>(static_cast<double>(Time::FrameCount() - measuredAtFrame) / (now - measuredAtTime));
    measuredAtFrame = Time::FrameCount();
    measuredAtTime = now;
    const std::string rate = FormatText("{0:n1} / {1}", _FPS, FPSLimit());
    LiveBindingManager::T("FPS").UpdateString(
        Trans::TranslateFormat("Strings", "Settings/Graphics/CurrentFramerate", rate));
}

void GraphicsManager::OnDestroy() {
    IsTablet = false;
    Singleton::OnDestroy();
}

void GraphicsManager::SetPerformanceMode(EnumPerformanceMode mode) {
    _PerformanceMode = mode;
    LiveBindingManager::T("Graphics")
        .UpdateBool(mode == EnumPerformanceMode::BatterySaver, "BatterySaver")
        .UpdateBool(mode == EnumPerformanceMode::HighPerformanceMode, "HighPerformanceMode");
    Preferences::SetInt(MODE_KEY, ToInt(mode));
    Display& display = Display::Current();
    display.TargetFrameRate = FrameRateOf(mode);
    // Vertical sync is on only when the platform chooses the rate; the other modes set a target of
    // their own.
    display.VerticalSync = display.TargetFrameRate == PLATFORM_FRAME_RATE;
}

void GraphicsManager::Toggle(EnumPerformanceMode mode) {
    // Choosing the active mode again switches it off. As both switches share one value, turning
    // one on turns the other off.
    SetPerformanceMode(_PerformanceMode == mode ? EnumPerformanceMode::None : mode);
}

void GraphicsManager::OnNiceWaterSet(bool enabled) {
    // Bloom does not stay on without nice water. This acts only on switching off and `OnBloomSet`
    // only on switching on, so the two cannot chase each other in a circle.
    if (!enabled && EnableBloom.Value()) EnableBloom.SetValue(false);
    if (MapManager* map = MapManager::Instance()) map->UpdateWaterMaterial();
}

void GraphicsManager::OnBloomSet(bool enabled) {
    if (enabled && !EnableNiceWater.Value()) EnableNiceWater.SetValue(true);
    Display::Current().Bloom = enabled;
    Display::Current().HighDynamicRange = enabled;
    CheckPostProcessingUsage();
}

void GraphicsManager::CheckPostProcessingUsage() const {
    // Either effect is enough, so switching the vignette off leaves post-processing on while bloom
    // still uses it.
    Camera::Main().UsesPostProcessing = EnableBloom.Value() || EnableVignette.Value();
}

}  // namespace rz
