/*
 * Checks what the player sees and hears: icons, status indicators, animations, sound effects,
 * music and ambience. Most tests act on a live component, run frames for a set time and read the
 * state of the renderer or sound source. Times are chosen just before and just after an expected
 * change, so a test pins down when it happens as well as that it happens. Some also switch the
 * game clock offline, where indicators hold their icon and new sounds are dropped.
 */
#include <set>

#include "core/clock/GameTimeManager.h"
#include "core/content/RegionData.h"
#include "core/entities/GameEntity.h"
#include "foundation/TypeExtensions.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/system/Time.h"
#include "ui/InterfaceTest.h"
#include "ui/animation/AnimatorHelper.h"
#include "ui/animation/BeeAnimation.h"
#include "ui/animation/WaterMillAnimator.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/indicators/IndicatorHandler.h"
#include "ui/sound/Ambience.h"
#include "ui/sound/SoundManager.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

using PresentationTest = InterfaceTest;

TEST(IconTest, OnlyFieldsAndFlagsFallBackToTheRowForAllRegions) {
    using enum EnumRegion;
    const Sprite general, own;
    SpriteMappingManager icons;
    // Two rows share the key Wood and None, and the later one counts: the north gets general from
    // the second row, not own from the first.
    icons.ResourceFieldIcons = {{EnumResource::Wood, None, &own, &general},
                                {EnumResource::Wood, None, &general, &general},
                                {EnumResource::Wood, Southern, &own, nullptr}};
    icons.TileTypeIcons = {{EnumTileType::Grass, None, &general}};
    EXPECT_EQ(icons.ResourceFieldToIcon(EnumResource::Wood, Northern), &general);
    EXPECT_EQ(icons.ResourceFieldToIcon(EnumResource::Wood, Southern), &own);
    // The southern row matches but has no depleted icon. That empty entry is the answer, with no
    // fall back to the general row.
    EXPECT_EQ(icons.ResourceFieldToDepletedIcon(EnumResource::Wood, Southern), nullptr);
    // Tile types need a row for the very region, so the one for None does not help the north.
    EXPECT_EQ(icons.TileTypeToIcon(EnumTileType::Grass, Northern), nullptr);
    EXPECT_EQ(icons.CampTierToIcon(0, true), nullptr);
}

TEST_F(PresentationTest, TheMostUrgentIndicatorShowsOnceTheReplayIsOver) {
    using enum EnumIndicator;
    // The child stays dormant until the handler is assembled, and only then does Create bring it
    // to life.
    SceneObject& entity = Scene::Root().AddDormantChild("Building");
    IndicatorHandler& handler = IndicatorHandler::Assemble(entity);
    entity.Create();
    const auto shown = [&] { return handler.IconRenderer->IsEnabled() ? handler.IconRenderer->Sprite->Name : ""; };

    const Sprite good{"good"};
    handler.IndicateCustom(&good, true);
    handler.Indicate(UnderSiege, true);
    // All three indicators are on from here. Frozen ranks above UnderSiege, and UnderSiege above
    // the custom icon, whatever the order of the calls.
    handler.Indicate(Frozen, true);
    EXPECT_EQ(shown(), "indicator/Frozen");
    EXPECT_TRUE(handler.Overlay->IsActive() && !handler.ShineRenderer->IsEnabled());
    handler.RemoveOverlay();
    // Removing an overlay that is already gone must change nothing.
    handler.RemoveOverlay();
    handler.Indicate(Frozen, false);
    EXPECT_TRUE(handler.ShineRenderer->IsEnabled());

    GameTimeManager::Instance()->GoOffline();
    handler.Indicate(UnderSiege, false);
    // Offline the change is noted but not drawn, so the old icon stays until GoOnline picks the
    // most urgent one left.
    EXPECT_EQ(shown(), "indicator/UnderSiege");
    GameTimeManager::Instance()->GoOnline();
    EXPECT_EQ(shown(), "good");
    handler.IndicateCustom(&good, false);
    EXPECT_EQ(shown(), "");
}

TEST_F(PresentationTest, AnAnimatorStopsAfterItsLatestAnimation) {
    const AnimationSet set{{{"Jump", {.Name = "Jump", .Length = 1}}}};
    SceneObject& object = Scene::Root().AddChild("Spot");
    // Handles turn false once their component is destroyed, which the last check relies on; a
    // plain pointer would dangle.
    const Handle animator = &object.AddComponent<Animator>(set);
    const Handle helper = &object.AddComponent<AnimatorHelper>();
    helper->PlayAndRemove("Jump");
    RunSeconds(1);
    // Replaces the removal that is still pending from the first call. Otherwise the animator would
    // be gone before the checks below.
    helper->PlayAndDisable("Jump", true);
    RunSeconds(1.4);
    EXPECT_TRUE(animator->IsEnabled());
    RunSeconds(0.2);
    // The animator switches off between 1.4 and 1.6 seconds after the second start.
    EXPECT_FALSE(animator->IsEnabled());

    // A name that is not in the set must still lead to the removal of both components.
    helper->PlayAndRemove("Unknown");
    RunSeconds(2.6);
    EXPECT_FALSE(animator || helper);
    object.Destroy();
}

TEST_F(PresentationTest, AMillWheelLiesAlongItsRiver) {
    constexpr std::uint8_t WEST_TO_EAST = 0x14, NORTH_TO_WEST = 0x81;
    for (const std::uint8_t flow : {WEST_TO_EAST, NORTH_TO_WEST}) {
        Field({5, 5})->RiverFlow = flow;
        const auto* mill = Build("Sawmill", {5, 5}).TryGetComponent<WaterMillAnimator>();
        // Just one wheel turns up for each flow: the horizontal one for the straight river, the
        // vertical one for the bend.
        EXPECT_EQ(mill->HorizontalWheel->IsActive(), flow == WEST_TO_EAST);
        EXPECT_EQ(mill->VerticalWheel->IsActive(), flow == NORTH_TO_WEST);
    }
}

TEST_F(PresentationTest, ABeeIsInFrontOnlyOnTheNearHalfOfItsOrbit) {
    // The sign of the speed sets the direction of the orbit, and the rule has to hold both ways
    // round.
    for (const float speed : {400.0f, -400.0f}) {
        auto* bee = Build("Apiary", {5, 5}).Instance->FindInTree<BeeAnimation>();
        bee->Speed = speed;
        bee->Rotate = 0;
        for (int frame = 0; frame < 50; ++frame) {
            RunFrames();
            // Height of the pair against the middle of the orbit at 0.4. With both bees at 0.3 it
            // is -0.1, the near half, so the front bee must show.
            const float height = (bee->FrontBee->LocalPosition.y + bee->BackBee->LocalPosition.y) / 2 - 0.4f;
            // So close to the crossing, rounding could decide the sign.
            if (std::abs(height) < 0.001f) continue;
            EXPECT_EQ(bee->FrontBee->IsActive(), height < 0);
        }
    }
}

class SoundTest : public InterfaceTest {
protected:
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static SoundSource* Playing(const SoundClip& clip) {
        // Clips are told apart by address, so a copy with the same name would not be found.
        return FindF(SoundSource::Started(), [&](SoundSource* source) { return source->Clip == &clip; });
    }
};

TEST_F(SoundTest, AOneShotWaitsPlaysAndLeavesNothingBehind) {
    // Static, so the clip outlives any source that still points to it when the test ends.
    static const SoundClip clip("Chop", 1);
    RunSeconds(3);
    // The count to return to: a finished shot must take its object with it.
    const int objects = Sound().Object().ChildCount();
    Sound().PlayClipAtPoint(&clip, {.Point = Vec2{3, 4}, .Volume = 0.9f, .Delay = 0.25f});
    // At 0.2 seconds the delay of 0.25 still runs; at 0.4 the clip is playing.
    RunSeconds(0.2);
    EXPECT_EQ(Playing(clip), nullptr);
    RunSeconds(0.2);
    ASSERT_NE(Playing(clip), nullptr);
    EXPECT_EQ(Playing(clip)->Object().Position(), (Vec2{3, 4}));
    EXPECT_EQ(Playing(clip)->Output->Name, "SFX");

    GameTimeManager::Instance()->GoOffline();
    // If this shot were queued, its object would still be waiting out the 5 seconds when the
    // children are counted after one.
    Sound().PlayClipAtPoint(&clip, {.Delay = 5});
    RunSeconds(1);
    EXPECT_EQ(Sound().Object().ChildCount(), objects);
}

TEST_F(SoundTest, AChannelStaysOffAcrossRestartsAndComesBackAtItsLevel) {
    // Read before the toggle, so that the last check can ask for exactly this level again.
    const float level = Sound().Mixer.GetFloat("MusicVolume");
    Fire("Sound/OnToggleMusicEnabled");
    Restart();
    // A change of device must not bring the silenced channel back.
    Mixer::OnDeviceChanged().Raise();
    EXPECT_EQ(Sound().Mixer.GetFloat("MusicVolume"), MixerGroup::SILENT_DECIBELS);
    EXPECT_TRUE(Flag("Sound/SFX/Enabled") && !Flag("Sound/Music/Enabled"));
    Fire("Sound/OnToggleMusicEnabled");
    EXPECT_EQ(Sound().Mixer.GetFloat("MusicVolume"), level);
}

TEST_F(SoundTest, EveryPieceOfMusicPlaysOnceBeforeAnyRepeats) {
    RunFrames(2);
    std::set<const SoundClip*> heard;
    for (std::size_t piece = 0; piece < Sound().MusicClips.size(); ++piece) {
        ASSERT_TRUE(Sound().MusicSource->IsPlaying());
        heard.insert(Sound().MusicSource->Clip);
        // Jumps the clock to the end of the piece instead of running every frame of it.
        Time::Pass(Sound().MusicSource->Clip->Length());
        RunFrames(2);
        EXPECT_FALSE(Sound().MusicSource->IsPlaying());
        // Silence lasts for MusicPause before the next piece starts.
        Time::Pass(Sound().MusicPause);
        RunFrames();
    }
    // There are as many rounds as pieces, so a single repeat would leave the set smaller.
    EXPECT_EQ(heard.size(), Sound().MusicClips.size());
}

TEST_F(SoundTest, TheAmbienceFadesOverToTheRegionOnScreen) {
    const SoundSource& source = *Sound().AtmoSource;
    // Long enough for the fade in to reach full volume.
    RunSeconds(3.2);
    EXPECT_EQ(source.Clip, ActiveIsland().RegionData()->AtmoClips.at(1));
    EXPECT_FLOAT_EQ(source.Volume, Ambience::FULL_VOLUME);

    // Changing the region in place makes the ambience move on without a switch of island.
    ActiveIsland().MapSettings->Region = EnumRegion::Southern;
    RunSeconds(1.5);
    // Half the volume is gone after 1.5 seconds, so a full fade takes about 3.
    EXPECT_NEAR(source.Volume, Ambience::FULL_VOLUME / 2, 0.01f);
    RunSeconds(4.4);
    // At 5.9 seconds after the change there is still silence. The new clip starts before 6.2, so
    // the two never overlap on this one source.
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(0.3);
    EXPECT_EQ(source.Clip, ActiveIsland().RegionData()->AtmoClips.at(0));
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace rz
