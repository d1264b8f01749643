#include "Atlas.h"

#include <fstream>
#include <map>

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

struct Page {
    std::string Group;
    std::vector<Slot> Slots{};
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

std::map<std::string, std::vector<Slot>> SlotsByGroup(const std::vector<Painting>& paintings) {
    std::map<std::string, std::vector<Slot>> groups;
    for (const Painting& painting : paintings) {
        std::vector<Slot>& slots = groups[painting.Source->Group];
        const auto twin = std::ranges::find_if(slots, [&](const Slot& slot) {
            return IsTile(*slot.Users.front()) == IsTile(painting) && slot.Image() == painting.Image;
        });
        (twin == slots.end() ? slots.emplace_back() : *twin).Users.push_back(&painting);
    }
    return groups;
}

/// Lays the slots out in rows, tallest first, and starts another page when one is full.
void Pack(const std::string& group, std::vector<Slot> slots, std::vector<Page>& pages) {
    std::ranges::stable_sort(slots, std::greater{}, [](const Slot& slot) { return slot.Image().Height; });
    pages.push_back({group});
    int x = 0, y = 0;
    for (Slot& slot : slots) {
        const int width = Padded(slot.Image().Width), height = Padded(slot.Image().Height);
        if (std::max(width, height) > PAGE_SIZE) Fail("{} is larger than a page", slot.Users.front()->Source->Name);
        if (x + width > PAGE_SIZE) {
            x = 0;
            y = pages.back().Height;
        }
        if (y + height > PAGE_SIZE) {
            pages.push_back({group});
            x = y = 0;
        }
        slot.X = x + GUTTER;
        slot.Y = y + GUTTER;
        x += width;
        Page& page = pages.back();
        page.Width = std::max(page.Width, x);
        page.Height = std::max(page.Height, y + height);
        page.Slots.push_back(std::move(slot));
    }
}

void WritePage(Page& page, const std::filesystem::path& folder) {
    Bitmap image(page.Width, page.Height);
    for (const Slot& slot : page.Slots) {
        image.Paste(slot.Image(), slot.X, slot.Y, IsTile(*slot.Users.front()) ? GUTTER : 0);
    }
    page.File = fmt::format("{}-{:016x}.png", page.Group, image.Hash());
    if (std::filesystem::exists(folder / page.File)) return;
    const std::filesystem::path unfinished = folder / (page.File + ".part");
    image.WritePng(unfinished);
    std::filesystem::rename(unfinished, folder / page.File);
}

std::string SpriteLine(const Painting& painting, const Slot& slot) {
    const Drawing& drawing = *painting.Source;
    const Bitmap& image = painting.Image;
    return fmt::format("sprite {} {} {} {} {} {:.5f} {:.5f} {:g} {}\n", drawing.Name, slot.X, slot.Y, image.Width,
                       image.Height, (drawing.PivotX - painting.Left) / image.Width,
                       1 - (drawing.PivotY - painting.Top) / image.Height, drawing.PixelsPerUnit,
                       fmt::join(drawing.Borders, " "));
}

void WriteIndex(const std::vector<Page>& pages, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const Page& page : pages) {
        out << fmt::format("page {} {} {}\n", page.File, page.Width, page.Height);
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
    for (auto& [group, slots] : SlotsByGroup(paintings)) Pack(group, std::move(slots), pages);

    std::filesystem::create_directories(folder);
    ParallelFor(pages.size(), [&](size_t index) { WritePage(pages[index], folder); });
    WriteIndex(pages, folder / "atlas.txt");
    RemoveOldPages(pages, folder);

    size_t pixels = 0;
    for (const Page& page : pages) pixels += static_cast<size_t>(page.Width) * page.Height;
    return pixels;
}

}  // namespace rz::art
