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

    StringMap<Sprite> Sprites;

private:
    bool ReadLine(std::string_view line, const FilePath& folder) {
        std::istringstream words{std::string(line)};
        std::string kind, name;
        if (!(words >> kind >> name)) return kind.empty();
        if (kind == "page") {
            Pages.push_back({.File = folder / name});
            return bool(words >> PageSize.x >> PageSize.y);
        }
        if (kind != "sprite" || Pages.empty()) return false;
        Sprite sprite{.Name = name, .Page = &Pages.back()};
        Vec2 corner;
        words >> corner.x >> corner.y >> sprite.PixelSize.x >> sprite.PixelSize.y >> sprite.Pivot.x >> sprite.Pivot.y >>
            sprite.PixelsPerUnit >> sprite.Border.Left >> sprite.Border.Top >> sprite.Border.Right >>
            sprite.Border.Bottom;
        sprite.Uv = Rect::Between(corner / PageSize, (corner + sprite.PixelSize) / PageSize);
        return words && Sprites.emplace(name, sprite).second;
    }

    std::deque<Texture> Pages;
    Vec2 PageSize;
};

const StringMap<Sprite>& Baked() {
    static const Atlas atlas;
    return atlas.Sprites;
}

StringMap<Sprite> missing;

std::vector<const Sprite*> ByName(const StringMap<Sprite>& sprites) {
    std::vector<const Sprite*> list;
    for (const auto& [name, sprite] : sprites) list.push_back(&sprite);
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

}  // namespace rz::Sprites
