/*
 * Paints the SVG text of drawings into bitmaps with librsvg and cairo, either afresh or through a
 * folder of stored pixels. Both entry points share the work out with `ParallelFor` and return the
 * paintings in the order of the drawings. A painting points to its drawing, so the vector passed
 * in must outlive the result and must not be changed meanwhile. A drawing that cannot be rendered,
 * leaves no ink or, when trimmed, touches its frame throws.
 */
#include "Painter.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <map>
#include <optional>

#include "Support.h"

namespace rz::art {
namespace {

Bitmap Render(const Drawing& drawing) {
    Bitmap frame(drawing.Width, drawing.Height);
    const Surface surface = frame.AsSurface();
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(frame.Width), static_cast<double>(frame.Height)};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.Svg.data()), drawing.Svg.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        // The text is copied before the error that owns it is freed. Either of the two calls may
        // have failed, possibly without setting an error.
        const std::string message = error ? error->message : "cannot be painted";
        g_clear_error(&error);
        Fail("{}: {}", drawing.Name, message);
    }
    // Cairo may hold back drawing until a flush, and the pixels are read directly from here on.
    cairo_surface_flush(surface.get());
    return frame;
}

Painting PaintOne(const Drawing& drawing) {
    Bitmap frame = Render(drawing);
    const PixelRect ink = frame.Ink();
    if (ink.Width == 0) Fail("{}: nothing is drawn inside the frame", drawing.Name);
    // Other fits keep the whole frame, with the offsets at zero.
    if (drawing.Fit != Fit::Trim) return {&drawing, std::move(frame)};
    // Ink on the border counts as cut off, because what lies beyond it cannot be seen. In a frame
    // 64 wide, ink from 10 with a width of 54 ends at 64 and fails; a width of 53 passes.
    const bool isCutOff =
        ink.X == 0 || ink.Y == 0 || ink.X + ink.Width == frame.Width || ink.Y + ink.Height == frame.Height;
    if (isCutOff) Fail("{}: the drawing runs out of its frame", drawing.Name);
    return {&drawing, frame.Crop(ink), ink.X, ink.Y};
}

// Drawings with equal text, size and fit get the same name, whatever they are called. The painting
// code is not part of it, so after a change there the cache must be emptied for new pixels to
// appear.
std::string CacheName(const Drawing& drawing) {
    return fmt::format("{:016x}-{}x{}-{}.pixels", std::hash<std::string>{}(drawing.Svg), drawing.Width, drawing.Height,
                       static_cast<int>(drawing.Fit));
}

std::streamsize ByteCount(const Bitmap& image) {
    return static_cast<std::streamsize>(image.Pixels.size() * sizeof(uint32_t));
}

/// None when the file is absent, or was cut short by an interrupted build.
std::optional<Painting> Load(const Drawing& drawing, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    PixelRect rect;
    if (!in.read(reinterpret_cast<char*>(&rect), sizeof rect)) return std::nullopt;
    // Checked before the bitmap is allocated, as a damaged header could ask for any size. A
    // trimmed image is never larger than its frame.
    if (rect.Width <= 0 || rect.Width > drawing.Width || rect.Height <= 0 || rect.Height > drawing.Height) {
        return std::nullopt;
    }
    Painting painting{&drawing, Bitmap(rect.Width, rect.Height), rect.X, rect.Y};
    if (!in.read(reinterpret_cast<char*>(painting.Image.Pixels.data()), ByteCount(painting.Image))) return std::nullopt;
    return painting;
}

// The layout is the rectangle and then the raw pixels, as `Load` reads them. Both are in the
// machine's own byte order, so a change to `PixelRect` or the pixel format makes old files
// unreadable.
void Store(const Painting& painting, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const PixelRect rect{painting.Left, painting.Top, painting.Image.Width, painting.Image.Height};
    out.write(reinterpret_cast<const char*>(&rect), sizeof rect);
    out.write(reinterpret_cast<const char*>(painting.Image.Pixels.data()), ByteCount(painting.Image));
}

Painting LoadOrPaint(const Drawing& drawing, const std::filesystem::path& file) {
    if (std::optional<Painting> stored = Load(drawing, file)) return std::move(*stored);
    Painting painting = PaintOne(drawing);
    Store(painting, file);
    return painting;
}

}  // namespace

std::vector<Painting> Paint(const std::vector<Drawing>& drawings) {
    std::vector<Painting> paintings(drawings.size());
    // The vector has its full size beforehand and each call writes only its own element, so the
    // threads need no lock.
    ParallelFor(drawings.size(), [&](size_t index) { paintings[index] = PaintOne(drawings[index]); });
    return paintings;
}

std::vector<Painting> PaintCached(const std::vector<Drawing>& drawings, const std::filesystem::path& cache) {
    // Groups the drawings by cache file: if 0 and 2 are alike, their name maps to both indices and
    // they are painted once.
    std::map<std::string, std::vector<size_t>> users;
    for (size_t index = 0; index < drawings.size(); ++index) users[CacheName(drawings[index])].push_back(index);

    std::filesystem::create_directories(cache);
    for (const auto& entry : std::filesystem::directory_iterator(cache)) {
        // Only `.pixels` files that no drawing uses are dropped; other files in the folder stay.
        const bool isStale = entry.path().extension() == ".pixels" && !users.contains(entry.path().filename().string());
        if (isStale) std::filesystem::remove(entry);
    }

    // `ParallelFor` hands out indices, which a map cannot be accessed by. Each name is one job, so
    // no two threads write the same file.
    const std::vector<std::pair<std::string, std::vector<size_t>>> jobs(users.begin(), users.end());
    std::vector<Painting> paintings(drawings.size());
    ParallelFor(jobs.size(), [&](size_t job) {
        const auto& [name, indices] = jobs[job];
        const Painting painting = LoadOrPaint(drawings[indices.front()], cache / name);
        for (const size_t index : indices) {
            paintings[index] = painting;
            // The shared painting still points to the first drawing of the group, so each copy is
            // turned to its own.
            paintings[index].Source = &drawings[index];
        }
    });
    return paintings;
}

}  // namespace rz::art
