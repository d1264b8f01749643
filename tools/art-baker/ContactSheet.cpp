/*
 * Draws paintings as labelled cards on one sheet of fixed width. The cards are laid out first,
 * because their lowest edge sets the height of the bitmap, and then each is drawn into its
 * rectangle through cairo. Cards and paintings are matched by index, so the layout must keep the
 * order of its input.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace rz::art {
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int THUMBNAIL = 48;
constexpr int MARGIN = 4;
constexpr int LABEL_HEIGHT = 16;
constexpr double LABEL_SIZE = 12;
constexpr int MIN_CARD_WIDTH = 120;
constexpr uint32_t GRASS = 0x8cc159;
constexpr uint32_t PANEL = 0x1c2b3a;
constexpr uint32_t CARD = 0x35506a;
constexpr uint32_t CREAM = 0xfbf3df;

// Fills rows from left to right. An image of 100 x 80 takes a card of 100 + 48 + 12 = 160 by 80 +
// 8 + 16 = 104, the three margins standing before, between and after the two pictures.
std::vector<PixelRect> LayOut(const std::vector<Painting>& paintings) {
    std::vector<PixelRect> cards;
    int x = 0, y = 0, bottom = 0;
    for (const Painting& painting : paintings) {
        const int width = std::max(MIN_CARD_WIDTH, painting.Image.Width + THUMBNAIL + 3 * MARGIN);
        const int height = std::max(THUMBNAIL, painting.Image.Height) + 2 * MARGIN + LABEL_HEIGHT;
        if (x + width > SHEET_WIDTH) {
            x = 0;
            // `bottom` is the lowest edge so far, so the new row clears even the tallest card of
            // the last one.
            y = bottom;
        }
        cards.push_back({x, y, width, height});
        x += width;
        bottom = std::max(bottom, y + height);
    }
    return cards;
}

// Takes 0xRRGGBB; the top byte must be zero, as red is not masked.
void SetColour(cairo_t* context, uint32_t rgb) {
    cairo_set_source_rgb(context, (rgb >> 16) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

void Fill(cairo_t* context, const PixelRect& rect, uint32_t rgb) {
    SetColour(context, rgb);
    cairo_rectangle(context, rect.X, rect.Y, rect.Width, rect.Height);
    cairo_fill(context);
}

void DrawImage(cairo_t* context, Bitmap& image, int x, int y, double scale) {
    const Surface surface = image.AsSurface();
    // Saving and restoring keeps the shift, the scale and the source of this image from reaching
    // what is drawn next.
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, surface.get(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void DrawCard(cairo_t* context, Painting& painting, const PixelRect& card) {
    Bitmap& image = painting.Image;
    const int top = card.Y + LABEL_HEIGHT + MARGIN;
    const int thumbnailX = card.X + image.Width + 2 * MARGIN;
    Fill(context, {card.X, top - MARGIN, image.Width + 2 * MARGIN, image.Height + 2 * MARGIN}, GRASS);
    DrawImage(context, image, card.X + MARGIN, top, 1);
    Fill(context, {thumbnailX, top, THUMBNAIL, THUMBNAIL}, CARD);
    // The longer side becomes 48 pixels: 96 x 64 is halved to 48 x 32, while 24 x 24 is doubled.
    DrawImage(context, image, thumbnailX, top, static_cast<double>(THUMBNAIL) / std::max(image.Width, image.Height));

    const std::string& name = painting.Source->Name;
    SetColour(context, CREAM);
    cairo_move_to(context, card.X + MARGIN, card.Y + LABEL_HEIGHT - MARGIN);
    // Shows the name without its first folder. Without a slash, `find` gives npos, which wraps to
    // 0 with the +1, so the whole name is shown.
    cairo_show_text(context, name.substr(name.find('/') + 1).c_str());
}

}  // namespace

Bitmap MakeContactSheet(std::vector<Painting> paintings) {
    const std::vector<PixelRect> cards = LayOut(paintings);
    // Starts at 1 so that the sheet has a row of pixels even without paintings.
    int height = 1;
    for (const PixelRect& card : cards) height = std::max(height, card.Y + card.Height);

    Bitmap sheet(SHEET_WIDTH, height);
    const Surface surface = sheet.AsSurface();
    const Context context(cairo_create(surface.get()), cairo_destroy);
    Fill(context.get(), {0, 0, sheet.Width, sheet.Height}, PANEL);
    cairo_select_font_face(context.get(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), LABEL_SIZE);
    for (size_t index = 0; index < paintings.size(); ++index) DrawCard(context.get(), paintings[index], cards[index]);
    // Makes cairo finish any pending drawing into the pixels before the sheet is handed out.
    cairo_surface_flush(surface.get());
    return sheet;
}

}  // namespace rz::art
