#pragma once

#include "platform/base/Error.h"
#include "platform/graphics/Renderer.h"

namespace rz {

/// A renderer for tests without a display: its pictures are empty, and its files only say what they would hold.
class BlankRenderer final : public Renderer {
public:
    bool FailsToEncode = false;
    /// Of the list that was rendered last.
    size_t VertexCount = 0;

    Picture Render(const DrawList& list, Vec2i size, Color) override {
        VertexCount = list.Vertices().size();
        return Picture(size);
    }
    std::string EncodePng(const Picture& picture) override { return Describe("PNG", picture); }
    std::string EncodeJpeg(const Picture& picture, int quality) override {
        return Describe(fmt::format("JPEG {}", quality), picture);
    }

private:
    [[nodiscard]] std::string Describe(std::string_view format, const Picture& picture) const {
        if (FailsToEncode) throw Error("Cannot encode the picture");
        return fmt::format("{} {}x{}", format, picture.Size.x, picture.Size.y);
    }
};

}  // namespace rz
