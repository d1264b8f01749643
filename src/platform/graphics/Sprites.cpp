/*
 * Reads the atlas index on first use and answers lookups by name from it. Names without a sprite
 * get an invisible one from a second map. Callers hold plain pointers to the sprites, so a change
 * of look rewrites the page and place inside the existing sprites instead of replacing them.
 */
#include "platform/graphics/Sprites.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Texture.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace rz::Sprites {
namespace {

class Atlas {
public:
    // A missing index is logged and leaves the atlas empty, but a line that cannot be read throws,
    // with its number counted from 1.
    Atlas() {
        const FilePath index = Files::AssetFolder() / "atlas/atlas.txt";
        if (!Files::Exists(index)) {
            Log::Error("{} is missing", index.string());
            return;
        }
        const std::string text = Files::Read(index);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++number;
            if (!ReadLine(line, index.parent_path()))
                throw Error("{}:{}: not a page or a sprite", index.string(), number);
        }
    }

    void UseLook(std::string_view look) {
        for (const LookPlace& entry : LookPlaces) {
            // Going from the plain look to one called `snow`, an entry for `snow` has only
            // `isInLook` set: the plain page drops its uploaded copy and the sprite moves to its
            // `snow` place. An entry for neither look is skipped.
            const bool wasInLook = entry.Look == Look, isInLook = entry.Look == look;
            if (wasInLook == isInLook) continue;
            (wasInLook ? entry.InLook : entry.Plain).Page->Uploaded.reset();
            const Place& place = isInLook ? entry.InLook : entry.Plain;
            entry.Target->Page = place.Page;
            entry.Target->Uv = place.Uv;
        }
        Look = look;
    }

    // `LookPlaces` and callers point into this map, so its entries must not be moved or erased.
    StringMap<Sprite> Sprites;

private:
    struct Place {
        const rz::Texture* Page = nullptr;
        Rect Uv;
    };
    /// A sprite's place on the pages of a look, beside the one where it was first listed.
    struct LookPlace {
        Sprite* Target = nullptr;
        std::string Look;
        Place Plain, InLook;
    };

    bool ReadLine(std::string_view line, const FilePath& folder) {
        std::istringstream words{std::string(line)};
        std::string kind, name;
        // A blank line is accepted; a single word on its own is not.
        if (!(words >> kind >> name)) return kind.empty();
        if (kind == "page") {
            Pages.push_back({.File = folder / name});
            if (!(words >> PageSize.x >> PageSize.y)) return false;
            // Cleared first because a read that finds no word leaves the string as it was, and a
            // plain page would then inherit the look of the page before.
            PageLook.clear();
            words >> PageLook;
            return true;
        }
        if (kind != "sprite" || Pages.empty()) return false;
        Sprite sprite{.Name = name, .Page = &Pages.back()};
        Vec2 corner;
        words >> corner.x >> corner.y >> sprite.PixelSize.x >> sprite.PixelSize.y >> sprite.Pivot.x >> sprite.Pivot.y >>
            sprite.PixelsPerUnit >> sprite.Border.Left >> sprite.Border.Top >> sprite.Border.Right >>
            sprite.Border.Bottom;
        // Must use the listed size, before a frame replaces it below. On a page of 1000 by 500, a
        // corner at (100, 50) and a size of 200 by 100 give fractions from (0.1, 0.1) to (0.3,
        // 0.3).
        sprite.Uv = Rect::Between(corner / PageSize, (corner + sprite.PixelSize) / PageSize);
        if (!words) return false;
        // An icon cut down to its ink names its whole frame and where in it the pixels begin, from the top left.
        if (Vec2 frame, start; words >> frame.x >> frame.y >> start.x >> start.y) {
            if (frame.x <= 0 || frame.y <= 0) return false;
            // For a frame of 100 by 100, pixels of 50 by 40 and a start of (10, 20), this is (10,
            // 40). The ink then runs from (0.1, 0.4) to (0.6, 0.8), and a pivot of (0.5, 0.5)
            // becomes (0.35, 0.6). `PixelSize` is replaced last because both sums need the old
            // one.
            const Vec2 fromBottom{start.x, frame.y - start.y - sprite.PixelSize.y};
            sprite.Pivot = (sprite.Pivot * sprite.PixelSize + fromBottom) / frame;
            sprite.Ink = Rect::Between(fromBottom / frame, (fromBottom + sprite.PixelSize) / frame);
            sprite.PixelSize = frame;
        }
        const auto [entry, isNew] = Sprites.emplace(name, sprite);
        if (isNew) return true;
        // Listed again on a page of a look: the same picture, in another place.
        Sprite& first = entry->second;
        // A repeat is accepted once for each look, and only on another page than the first
        // listing; any other repeat makes the line invalid.
        const bool isOtherLook = !PageLook.empty() && std::ranges::none_of(LookPlaces, [&](const LookPlace& place) {
            return place.Target == &first && place.Look == PageLook;
        });
        if (!isOtherLook || first.Page == sprite.Page) return false;
        // Only the page and place of the repeat are kept; its size, pivot and borders are dropped.
        LookPlaces.push_back({&first, PageLook, {first.Page, first.Uv}, {sprite.Page, sprite.Uv}});
        return true;
    }

    // A deque, because sprites point at the pages and adding at its end leaves the earlier ones
    // where they are.
    std::deque<Texture> Pages;
    Vec2 PageSize;
    /// The look of the page read last, empty for the plain one.
    std::string PageLook;
    std::vector<LookPlace> LookPlaces;
    std::string Look;
};

Atlas& TheAtlas() {
    // Built by the first caller. If the constructor throws, the next call tries again.
    static Atlas atlas;
    return atlas;
}

const StringMap<Sprite>& Baked() {
    return TheAtlas().Sprites;
}

// Filled by `Get` alone and never emptied, which is how a name is known to have been logged
// already.
StringMap<Sprite> missing;

std::vector<const Sprite*> ByName(const StringMap<Sprite>& sprites) {
    std::vector<const Sprite*> list;
    for (const auto& [name, sprite] : sprites) list.push_back(&sprite);
    // Sorted here so that the result does not depend on the map's own order.
    std::ranges::sort(list, {}, &Sprite::Name);
    return list;
}

}  // namespace

const Sprite* Find(std::string_view name) {
    const auto found = Baked().find(name);
    return found != Baked().end() ? &found->second : nullptr;
}

const Sprite* Get(std::string_view name, std::string_view askedBy) {
    if (const Sprite* sprite = Find(name)) return sprite;
    const auto [entry, isNew] = missing.try_emplace(std::string(name), Sprite{.Name = std::string(name)});
    if (isNew) Log::Error("{}{}there is no sprite {}", askedBy, askedBy.empty() ? "" : ": ", name);
    return &entry->second;
}

std::vector<const Sprite*> All() {
    return ByName(Baked());
}

std::vector<const Sprite*> Missing() {
    return ByName(missing);
}

void UseLook(std::string_view look) {
    TheAtlas().UseLook(look);
}

}  // namespace rz::Sprites
