/*
 * Turns each composition of the library into finished drawings, one per edition, where an edition
 * is a look paired with a blob mask if the composition is a blob. For each edition the settings
 * give the measures and an expander gives the markup, which are joined into one SVG document. The
 * drawings are sorted by name at the end, which also brings clashing names together.
 */
#include "Composer.h"

#include <cmath>
#include <optional>

#include "Expander.h"
#include "Support.h"

namespace rz::art {
namespace {

/// One quarter of a blob tile: the mask bits of the three neighbours that shape it, and how the top left
/// quarter's pieces are mirrored into it.
struct Quarter {
    int Vertical;
    int Horizontal;
    int Diagonal;
    const char* Transform;

    [[nodiscard]] bool HasBothEdges(int mask) const { return (mask & Vertical) && (mask & Horizontal); }
    // Picks the piece by which neighbours are there. Mask 10 (2 + 8) gives "inner" at the top
    // left, "side" at the top right, "top" at the bottom left and "outer" at the bottom right;
    // mask 11 adds the corner, and the top left becomes "fill".
    [[nodiscard]] const char* Piece(int mask) const {
        if (HasBothEdges(mask)) return (mask & Diagonal) ? "fill" : "inner";
        if (mask & Vertical) return "side";
        return (mask & Horizontal) ? "top" : "outer";
    }
};

constexpr int BLOB_MASK_LIMIT = 256;
// The bits run row by row around the tile: 1, 2, 4 above, 8 and 16 beside, 32, 64, 128 below. A
// matrix with -1 and 128 sends x to 128 - x, so a piece drawn in 0 to 64 lands mirrored in 128 to
// 64.
constexpr std::array<Quarter, 4> QUARTERS{{{2, 8, 1, "matrix(1 0 0 1 0 0)"},
                                           {2, 16, 4, "matrix(-1 0 0 1 128 0)"},
                                           {64, 8, 32, "matrix(1 0 0 -1 0 128)"},
                                           {64, 16, 128, "matrix(-1 0 0 -1 128 128)"}}};

/// One of the sprites that a composition stands for.
struct Edition {
    std::string Look;
    std::optional<int> BlobMask;
};

/// A corner counts only between two edges, which leaves 47 of the masks.
bool IsBlobMask(int mask) {
    return std::ranges::all_of(QUARTERS,
                               [&](const Quarter& q) { return !(mask & q.Diagonal) || q.HasBothEdges(mask); });
}

std::vector<Edition> EditionsOf(const Composition& composition) {
    std::vector<std::string> looks = Split(composition.Setting("data-looks"));
    // Puts an empty look in front, so the plain edition is made even when other looks are listed.
    looks.emplace(looks.begin());
    const bool isBlob = !composition.Setting("data-blob").empty();

    std::vector<Edition> editions;
    for (const std::string& look : looks) {
        if (!isBlob) editions.push_back({look, std::nullopt});
        for (int mask = 0; isBlob && mask < BLOB_MASK_LIMIT; ++mask) {
            if (IsBlobMask(mask)) editions.push_back({look, mask});
        }
    }
    return editions;
}

// The look goes last, as the atlas finds a twin by adding `.LOOK` to the plain name: `wall` with
// mask 11 becomes `wall.11`, and `wall.11.LOOK` in a look.
std::string NameOf(std::string name, const Edition& edition) {
    if (edition.BlobMask) name += fmt::format(".{}", *edition.BlobMask);
    return edition.Look.empty() ? name : name + "." + edition.Look;
}

std::string MarkupOf(const Library& library, const Composition& composition, const Edition& edition) {
    Expander expander(library, edition.Look);
    std::string body = expander.Expand(composition);
    if (edition.BlobMask) {
        for (const Quarter& quarter : QUARTERS) {
            const std::string piece = composition.Setting("data-blob") + "-" + quarter.Piece(*edition.BlobMask);
            // The inner svg clips the piece to its 64 x 64 quarter, so that it cannot spill into
            // the others.
            body += fmt::format(R"(<g transform="{}"><svg width="64" height="64">{}</svg></g>)", quarter.Transform,
                                expander.ExpandPiece(piece, composition));
        }
    }
    // The definitions are read last, since expanding the body and the pieces is what collects
    // them.
    return fmt::format("<defs>{}</defs>{}", expander.Definitions(), body);
}

std::vector<double> Numbers(const Composition& composition, const char* name, size_t count, const char* fallback) {
    std::vector<double> numbers = Split<double>(composition.Setting(name, fallback));
    if (numbers.size() != count) Fail("{} needs {} number(s)", name, count);
    return numbers;
}

Fit FitOf(const Composition& composition) {
    const std::string fit = composition.Setting("data-fit", "trim");
    if (fit == "trim") return Fit::Trim;
    if (fit == "frame") return Fit::Frame;
    if (fit == "tile") return Fit::Tile;
    Fail("data-fit is trim, frame or tile, not {}", fit);
}

Drawing Draw(const Library& library, const std::string& id, const Composition& composition, const Edition& edition) {
    const std::vector<double> frame = Numbers(composition, "data-frame", 4, "");
    const std::vector<double> pivot = Numbers(composition, "data-pivot", 2, "0 0");
    const std::vector<double> borders = Numbers(composition, "data-borders", 4, "0 0 0 0");
    const double scale = Numbers(composition, "data-scale", 1, "1")[0];
    // Rounds halves away from zero: 65 at scale 0.5 is 32.5 and becomes 33. The pivot is not
    // rounded.
    const auto toPixels = [&](double length) { return static_cast<int>(std::lround(length * scale)); };

    Drawing drawing;
    drawing.Name = NameOf(id, edition);
    drawing.Sheet = composition.Sheet;
    drawing.Group = composition.Setting("data-page", "town");
    drawing.Look = edition.Look;
    drawing.Width = toPixels(frame[2]);
    drawing.Height = toPixels(frame[3]);
    if (drawing.Width <= 0 || drawing.Height <= 0) Fail("the frame is empty");
    // The pivot is given in the sheet's coordinates, so the frame's corner is taken off: pivot 0
    // in a frame that starts at -64 lies 64 in, before scaling.
    drawing.PivotX = (pivot[0] - frame[0]) * scale;
    drawing.PivotY = (pivot[1] - frame[1]) * scale;
    // Scaled along with the frame, so the sprite keeps its size in units: 128 pixels at 128 per
    // unit and 64 pixels at 64 per unit both make one.
    drawing.PixelsPerUnit = Numbers(composition, "data-unit", 1, "128")[0] * scale;
    std::ranges::transform(borders, drawing.Borders.begin(), toPixels);
    drawing.Fit = FitOf(composition);
    drawing.Svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" stroke-linecap="round" )"
                              R"(stroke-linejoin="round" font-family="Lato">{}</svg>)",
                              fmt::join(frame, " "), MarkupOf(library, composition, edition));
    return drawing;
}

}  // namespace

std::vector<Drawing> Compose(const Library& library) {
    std::vector<Drawing> drawings;
    for (const auto& [id, composition] : library.Compositions()) {
        try {
            for (const Edition& edition : EditionsOf(composition)) {
                drawings.push_back(Draw(library, id, composition, edition));
            }
        } catch (const std::runtime_error& error) {
            // Puts the sheet and the id in front, as the inner messages do not know them.
            Fail("{}: {}: {}", composition.Sheet, id, error.what());
        }
    }
    std::ranges::sort(drawings, {}, &Drawing::Name);
    // Sorting has put equal names side by side. A clash can come from composition `a` in look `b`
    // and another one called `a.b`.
    const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::Name);
    if (twin != drawings.end()) Fail("two compositions make {}", twin->Name);
    return drawings;
}

}  // namespace rz::art
