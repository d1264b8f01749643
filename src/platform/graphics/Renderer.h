#pragma once

#include <string>

#include "platform/graphics/DrawList.h"

namespace rz {

/// Turns draw lists into pixels off screen, and pixels into picture files. Each operation throws when it fails.
class Renderer {
public:
    /// Throws where the host has installed none.
    static Renderer& Current();

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    virtual Picture Render(const DrawList& list, Vec2i size, Color background) = 0;
    virtual std::string EncodePng(const Picture& picture) = 0;
    virtual std::string EncodeJpeg(const Picture& picture, int quality) = 0;

protected:
    /// The new renderer is the current one while it lives.
    Renderer();
};

}  // namespace rz
