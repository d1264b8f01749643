/*
 * Composes sprite names and turns the sprites into the tiles and materials of the terrain. The
 * constructor fills what all regions share and the component keeps, while the static Dress stores
 * shared pointers in one region's data. Dress runs a helper for each part of the terrain, and
 * mountains must come before deposits, because the deposit tiles refer to the region's mountain
 * tile. The masks in a tile type's TileMapping serve both as keys and as the numbers in the sprite
 * names.
 */
#include "app/scene/TerrainArt.h"

#include <memory>
#include <string>

#include "core/content/RegionData.h"
#include "platform/base/Error.h"
#include "platform/graphics/Sprites.h"
#include "world/map/materials/GroundMaterial.h"
#include "world/map/materials/RiverMaterial.h"
#include "world/map/materials/WaterMaterial.h"
#include "world/map/tiles/CornerTile.h"
#include "world/map/tiles/RandomTile.h"
#include "world/map/tiles/WindTile.h"

namespace rz {
namespace {

constexpr int GROUND_PATTERN_CELLS = 4;
constexpr int CLOUD_KINDS = 4;
constexpr int WAVE_KINDS = 3;
constexpr float DECORATION_RATE = 0.07f;
constexpr float STATIC_DECORATION_RATE = 0.14f;

// Joins name and number with a dot: "terrain/wave" and 2 give "terrain/wave.2".
const Sprite* Variant(std::string_view name, int number) {
    return Sprites::Get(fmt::format("{}.{}", name, number));
}

// Numbers start at 0, so a count of 3 asks for the sprites .0, .1 and .2.
std::vector<const Sprite*> Variants(std::string_view name, int count) {
    std::vector<const Sprite*> sprites;
    for (int number = 0; number < count; ++number) sprites.push_back(Variant(name, number));
    return sprites;
}

std::vector<RandomSprite> WeightedVariants(std::string_view name, std::initializer_list<float> weights) {
    std::vector<RandomSprite> sprites;
    // The list's size before the push is the number of the next sprite. The weights {4, 4, 2, 1}
    // thus belong to variants 0, 1, 2 and 3, and adding a weight calls for another sprite.
    for (const float weight : weights) sprites.push_back({weight, Variant(name, static_cast<int>(sprites.size()))});
    return sprites;
}

/// Shallow and deep.
std::pair<Color, Color> SeaColors(EnumRegion region) {
    switch (region) {
        case EnumRegion::Southern: return {Color::Rgb(0x5FE0CF), Color::Rgb(0x1487AE)};
        case EnumRegion::Northern: return {Color::Rgb(0x7FB5C6), Color::Rgb(0x25496B)};
        case EnumRegion::HighSeas: return {Color::Rgb(0x6AA9DC), Color::Rgb(0x2C2F7C)};
        // Covers any region without a case of its own, so a new one gets these colours until it is
        // given others.
        default: return {Color::Rgb(0x5FC3CB), Color::Rgb(0x236C9E)};
    }
}

void DressSea(RegionData& region, const std::string& folder) {
    WaterMaterial water;
    std::tie(water.Shallow, water.Deep) = SeaColors(region.Identifier());
    for (const int mask : BlobTile::TileMapping) {
        // Unused entries of the mapping are no real masks, so no sprite is requested for them.
        if (mask != BlobTile::UNUSED) water.Coast[mask] = Variant(folder + "coast", mask);
    }
    // The copy is taken before the waves are set, so the simplified sea shares colours and coast
    // with the full one but not its waves. Moving this line below the next would change that.
    region.SimplifiedWater = std::make_shared<WaterMaterial>(water);
    water.Waves = Variants("terrain/wave", WAVE_KINDS);
    region.Water = std::make_shared<WaterMaterial>(water);
}

void DressRivers(RegionData& region, const std::string& folder) {
    constexpr std::array SIDES{LineTile::LEFT, LineTile::DOWN, LineTile::RIGHT, LineTile::UP};
    auto river = std::make_shared<RiverMaterial>();
    // Rivers never branch, so a piece has one open side or two.
    for (const int side : SIDES) {
        river->Mouth[side] = Variant(folder + "mouth", side);
        // Sides are combined as bits. When both loops are on the same side, side | side is that
        // side again, which gives the piece with one open end. Two different sides meet twice, as
        // LEFT | DOWN and DOWN | LEFT, and store the same sprite under the same mask.
        for (const int other : SIDES) river->Bed[side | other] = Variant(folder + "river", side | other);
    }
    river->Ripple = Sprites::Get("terrain/ripple");
    region.River = std::move(river);
}

/// It takes the place of the mountain's tile, and is joined by its neighbours all the same.
std::shared_ptr<Tile> RockTile(const RegionData& region, const std::string& name) {
    auto tile = std::make_shared<OverrideTile>(Sprites::Get(name));
    // A plain pointer to the region's current mountain tile. That tile must be set before this
    // call, and giving the region another one later would leave the rock tiles pointing to the old
    // one.
    tile->BaseType = region.MountainTile.get();
    return tile;
}

void DressMountains(RegionData& region, const std::string& folder) {
    auto mountain = std::make_shared<CornerTile>();
    mountain->Sprite = Variant(folder + "mountain", 0);
    for (const int mask : CornerTile::TileMapping) mountain->SetSprite(mask, Variant(folder + "mountain", mask));
    // Has to be stored before the RockTile calls below, which read it from the region.
    region.MountainTile = std::move(mountain);
    region.MountainRiverBottom = RockTile(region, folder + "MountainRiverBottom");
    region.MountainRiverLeft = RockTile(region, folder + "MountainRiverLeft");
    region.MountainRiverRight = RockTile(region, folder + "MountainRiverRight");
}

/// All deposits, so that a save from other content can still be drawn.
void DressDeposits(RegionData& region, const std::string& folder) {
    for (const EnumDeposit deposit : EnumValues<EnumDeposit>()) {
        if (deposit == EnumDeposit::None) continue;
        DepositTileData& tiles = region.DepositTileData.Add();
        tiles.Key = deposit;
        // A deposit has three looks. The two on a mountain come from the region's folder and stand
        // in for the mountain tile.
        tiles.Tile = RockTile(region, folder + "face." + EnumName(deposit));
        tiles.GrassOnMountainTile = RockTile(region, folder + "top." + EnumName(deposit));
        // The sprite's name has no region folder, so all regions show the same picture. As a plain
        // Tile it has no mountain as its base type.
        tiles.GrassTile = std::make_shared<Tile>(Sprites::Get("terrain/deposit." + EnumName(deposit)));
    }
}

void DressLand(RegionData& region, const std::string& folder) {
    region.Ground = std::make_shared<GroundMaterial>(*Sprites::Get(folder + "ground"), GROUND_PATTERN_CELLS);
    region.SimplifiedGround = std::make_shared<GroundMaterial>(*Sprites::Get(folder + "plain"), 1);

    auto grass = std::make_shared<WindTile>();
    grass->Sprites = WeightedVariants(folder + "grass", {4, 4, 2, 1});
    region.DecoWindTile = std::move(grass);
    auto pebbles = std::make_shared<RandomTile>();
    pebbles->Sprites = WeightedVariants(folder + "deco", {1, 1, 1, 1});
    region.DecoStaticTile = std::move(pebbles);
    region.DecoRate = DECORATION_RATE;
    region.DecoStaticRate = STATIC_DECORATION_RATE;
}

}  // namespace

TerrainArt::TerrainArt() : Clouds(Variants("terrain/cloud", CLOUD_KINDS)) {
    for (const int mask : BlobTile::TileMapping) {
        if (mask != BlobTile::UNUSED) Depth.SetSprite(mask, Variant("terrain/depth", mask));
    }
}

void TerrainArt::Dress(RegionData& region) {
    // The helpers append sprite names directly, so the closing slash is needed: Southern gives
    // "terrain/Southern/" and then "terrain/Southern/ground".
    const std::string folder = "terrain/" + EnumName(region.Identifier()) + "/";
    DressLand(region, folder);
    DressSea(region, folder);
    DressRivers(region, folder);
    DressMountains(region, folder);
    DressDeposits(region, folder);
}

}  // namespace rz
