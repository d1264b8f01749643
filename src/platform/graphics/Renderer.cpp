/*
 * Remembers the renderer made last as the current one.
 */
#include "platform/graphics/Renderer.h"

#include "platform/base/Error.h"

namespace rz {
namespace {

Renderer* current = nullptr;

}  // namespace

Renderer& Renderer::Current() {
    return Required(current, "renderer");
}

Renderer::Renderer() {
    current = this;
}

Renderer::~Renderer() {
    // An older renderer that goes after a newer one was made must not unseat it.
    if (current == this) current = nullptr;
}

}  // namespace rz
