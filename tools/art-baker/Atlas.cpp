#include "Atlas.h"

#include <fstream>
#include <map>
#include <set>

#include "Support.h"

namespace rz::art {
namespace {

constexpr int PAGE_SIZE = 4096;
/// Two mipmap levels merge blocks of 4 x 4 pixels, so sprites start on such a block and leave one free around them.
constexpr int GUTTER = 4;

/// A place on a page, shared by all sprites with the same pixels.
struct Slot {
    std::vector<const Painting*> Users;
    int X = 0;
    int Y = 0;

    [[nodiscard]] const Bitmap& Image() const { return Users.front()->Image; }
};

/// The sprites of a group that one look draws: those of its own, and of the others those that have no twin in it.
struct Set {
    std::string Group;
    /// Empty for the plain look.
    std::string Look;

    auto operator<=>(const Set&) const = default;
};

struct Page {
    Set Of;
    std::vector<Slot> Slots{};
    /// How far down each column of blocks is taken.
    std::vector<int> Skyline = std::vector<int>(PAGE_SIZE / GUTTER);
    int Width = 0;
    int Height = 0;
    std::string File{};
};

int Padded(int length) {
    return (length + GUTTER - 1) / GUTTER * GUTTER + 2 * GUTTER;
}

bool IsTile(const Painting& painting) {
    return painting.Source->Fit == Fit::Tile;
}

/// A game draws the sprites of one look, so each look of a group has pages of its own, and a sprite that both looks
/// draw lies on the pages of either. A look draws a plain sprite unless it has a twin `NAME.LOOK`.
std::map<Set, std::vector<const Painting*>> PaintingsBySet(const std::vector<Painting>& paintings) {
    std::map<std::string, std::set<std::string>> looks;
    std::set<std::string> names;
    for (const Painting& painting : paintings) {
        if (!painting.Source->Look.empty()) looks[painting.Source->Group].insert(painting.Source->Look);
        names.insert(painting.Source->Name);
    }
    std::map<Set, std::vector<const Painting*>> sets;
    for (const Painting& painting : paintings) {
        const Drawing& drawing = *painting.Source;
        sets[{drawing.Group, drawing.Look}].push_back(&painting);
        if (!drawing.Look.empty()) continue;
        for (const std::string& look : looks[drawing.Group]) {
            if (!names.contains(drawing.Name + "." + look)) sets[{drawing.Group, look}].push_back(&painting);
        }
    }
    return sets;
}

bool IsCutToBlocks(const Painting& painting) {
    const Drawing& drawing = *painting.Source;
    return drawing.Fit == Fit::Frame && drawing.Group == "icons" && drawing.Borders == std::array<int, 4>{};
}

/// An icon keeps its frame, so that it sits in its box as drawn, but only the blocks of it that hold ink go on the
/// page: cut along the blocks that mipmaps merge, its levels come out as they would for the whole frame.
std::vector<Painting> CutToBlocks(const std::vector<Painting>& paintings) {
    std::vector<Painting> cut(paintings.size());
    ParallelFor(paintings.size(), [&](size_t index) {
        const Painting& painting = paintings[index];
        cut[index] = painting;
        if (!IsCutToBlocks(painting)) return;
        const PixelRect ink = painting.Image.Ink();
        const auto up = [](int length) { return (length + GUTTER - 1) / GUTTER * GUTTER; };
        const int left = ink.X / GUTTER * GUTTER, top = ink.Y / GUTTER * GUTTER;
        const int right = std::min(painting.Image.Width, up(ink.X + ink.Width));
        const int bottom = std::min(painting.Image.Height, up(ink.Y + ink.Height));
        cut[index].Image = painting.Image.Crop({left, top, right - left, bottom - top});
        cut[index].Left = painting.Left + left;
        cut[index].Top = painting.Top + top;
    });
    return cut;
}

std::vector<Slot> SlotsOf(const std::vector<const Painting*>& paintings) {
    std::vector<Slot> slots;
    for (const Painting* painting : paintings) {
        const auto twin = std::ranges::find_if(slots, [&](const Slot& slot) {
            const Painting& user = *slot.Users.front();
            const bool isSameFrame = user.Left == painting->Left && user.Top == painting->Top &&
                                     user.Source->Width == painting->Source->Width &&
                                     user.Source->Height == painting->Source->Height;
            return IsTile(user) == IsTile(*painting) && (isSameFrame || !IsCutToBlocks(user)) &&
                   slot.Image() == painting->Image;
        });
        (twin == slots.end() ? slots.emplace_back() : *twin).Users.push_back(painting);
    }
    return slots;
}

/// Drops the slot as far up the page as it goes; false when the page has no room for it.
bool Place(Slot& slot, Page& page) {
    const int width = Padded(slot.Image().Width), height = Padded(slot.Image().Height);
    const int columns = width / GUTTER;
    auto best = page.Skyline.begin();
    int bestY = PAGE_SIZE;
    for (auto first = page.Skyline.begin(); page.Skyline.end() - first >= columns; ++first) {
        if (*first >= bestY) continue;
        const int y = *std::max_element(first, first + columns);
        if (y < bestY) std::tie(best, bestY) = std::pair(first, y);
    }
    if (bestY + height > PAGE_SIZE) return false;

    const int x = static_cast<int>(best - page.Skyline.begin()) * GUTTER;
    std::fill_n(best, columns, bestY + height);
    slot.X = x + GUTTER;
    slot.Y = bestY + GUTTER;
    page.Width = std::max(page.Width, x + width);
    page.Height = std::max(page.Height, bestY + height);
    return true;
}

/// Places the slots, tallest first, and starts another page when one is full.
void Pack(const Set& set, std::vector<Slot> slots, std::vector<Page>& pages) {
    std::ranges::stable_sort(slots, std::greater{}, [](const Slot& slot) {
        return std::pair(Padded(slot.Image().Height), Padded(slot.Image().Width));
    });
    pages.push_back({set});
    for (Slot& slot : slots) {
        while (!Place(slot, pages.back())) {
            if (pages.back().Slots.empty()) Fail("{} is larger than a page", slot.Users.front()->Source->Name);
            pages.push_back({set});
        }
        pages.back().Slots.push_back(std::move(slot));
    }
}

void WritePage(Page& page, const std::filesystem::path& folder) {
    Bitmap image(page.Width, page.Height);
    for (const Slot& slot : page.Slots) {
        image.Paste(slot.Image(), slot.X, slot.Y, IsTile(*slot.Users.front()) ? GUTTER : 0);
    }
    const std::string look = page.Of.Look.empty() ? "" : "." + page.Of.Look;
    page.File = fmt::format("{}{}-{:016x}.png", page.Of.Group, look, image.Hash());
    if (std::filesystem::exists(folder / page.File)) return;
    const std::filesystem::path unfinished = folder / (page.File + ".part");
    image.WritePng(unfinished);
    std::filesystem::rename(unfinished, folder / page.File);
}

/// Where a sprite is drawn from: its pixels, and for an icon cut down to its ink as much of the clear gutter around
/// them as its frame had, which is what filtering spreads the ink to.
PixelRect DrawnPart(const Painting& painting, const Slot& slot) {
    PixelRect part{slot.X, slot.Y, painting.Image.Width, painting.Image.Height};
    if (!IsCutToBlocks(painting)) return part;
    const int left = std::min(GUTTER, painting.Left), top = std::min(GUTTER, painting.Top);
    const int right = std::min(GUTTER, painting.Source->Width - painting.Left - part.Width);
    const int bottom = std::min(GUTTER, painting.Source->Height - painting.Top - part.Height);
    return {part.X - left, part.Y - top, part.Width + left + right, part.Height + top + bottom};
}

std::string SpriteLine(const Painting& painting, const Slot& slot) {
    const Drawing& drawing = *painting.Source;
    const PixelRect part = DrawnPart(painting, slot);
    const int left = painting.Left - (slot.X - part.X), top = painting.Top - (slot.Y - part.Y);
    const std::string frame =
        IsCutToBlocks(painting) ? fmt::format(" {} {} {} {}", drawing.Width, drawing.Height, left, top) : "";
    return fmt::format("sprite {} {} {} {} {} {:.5f} {:.5f} {:g} {}{}\n", drawing.Name, part.X, part.Y, part.Width,
                       part.Height, (drawing.PivotX - left) / part.Width, 1 - (drawing.PivotY - top) / part.Height,
                       drawing.PixelsPerUnit, fmt::join(drawing.Borders, " "), frame);
}

void WriteIndex(const std::vector<Page>& pages, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const Page& page : pages) {
        const std::string look = page.Of.Look.empty() ? "" : " " + page.Of.Look;
        out << fmt::format("page {} {} {}{}\n", page.File, page.Width, page.Height, look);
        for (const Slot& slot : page.Slots) {
            for (const Painting* painting : slot.Users) out << SpriteLine(*painting, slot);
        }
    }
    if (!out.flush()) Fail("cannot write {}", file.string());
}

void RemoveOldPages(const std::vector<Page>& pages, const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const bool isInUse = std::ranges::find(pages, entry.path().filename().string(), &Page::File) != pages.end();
        if (entry.path().extension() == ".png" && !isInUse) std::filesystem::remove(entry);
    }
}

}  // namespace

size_t WriteAtlas(const std::vector<Painting>& paintings, const std::filesystem::path& folder) {
    std::vector<Page> pages;
    const std::vector<Painting> cut = CutToBlocks(paintings);
    for (const auto& [set, members] : PaintingsBySet(cut)) Pack(set, SlotsOf(members), pages);

    std::filesystem::create_directories(folder);
    ParallelFor(pages.size(), [&](size_t index) { WritePage(pages[index], folder); });
    WriteIndex(pages, folder / "atlas.txt");
    RemoveOldPages(pages, folder);

    // A look that a group lacks draws the group's plain pages.
    std::map<std::string, std::map<std::string, size_t>> pixelsByGroup;
    std::set<std::string> looks{""};
    for (const Page& page : pages) {
        pixelsByGroup[page.Of.Group][page.Of.Look] += static_cast<size_t>(page.Width) * page.Height;
        looks.insert(page.Of.Look);
    }
    size_t largest = 0;
    for (const std::string& look : looks) {
        size_t pixels = 0;
        for (const auto& [group, byLook] : pixelsByGroup) {
            pixels += byLook.contains(look) ? byLook.at(look) : byLook.at("");
        }
        largest = std::max(largest, pixels);
    }
    return largest;
}

}  // namespace rz::art
