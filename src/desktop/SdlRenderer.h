#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/graphics/Renderer.h"

namespace rz {

struct Coverage;

/// Draws into a window, and off screen, with SDL's OpenGL renderer.
class SdlRenderer final : public Renderer {
public:
    /// Off screen nothing shows the frames, so nothing waits for them either: the renderer then keeps to one frame in
    /// flight itself, where otherwise the driver would queue every frame with the memory it draws from.
    SdlRenderer(SDL_Window* window, bool isOffScreen);
    ~SdlRenderer() override;

    /// Draws the world as the main camera sees it, and the controls over it, and shows that in the window.
    void PresentFrame();
    /// The same frame as pixels.
    Picture CaptureFrame();

    [[nodiscard]] Vec2i OutputSize() const;

    Picture Render(const DrawList& list, Vec2i size, Color background) override;
    std::string EncodePng(const Picture& picture) override;
    std::string EncodeJpeg(const Picture& picture, int quality) override;

private:
    using OwnedTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Upload;

    /// A texture to draw into, made anew when its size changes.
    struct Layer {
        OwnedTexture Target{nullptr, SDL_DestroyTexture};
        Vec2i Size;
    };

    void WaitForLastFrame();
    void DrawFrame(SDL_Texture* target);
    void DrawWorld(SDL_Texture* target);
    void AddBloom();
    void AddVignette(Vec2i size);

    void Begin(SDL_Texture* target, Color background);
    void Submit(const DrawList& list, int targetHeight);
    Picture ReadPixels(Vec2i size);
    SDL_Texture* Fit(Layer& layer, Vec2i size);
    SDL_Texture* Uploaded(const Texture& texture);
    /// Makes the upload's texture anew unless it has that size.
    void Fit(Upload& upload, Vec2i size);
    void UploadAtlasPage(Upload& upload, const std::filesystem::path& file);
    void UploadCoverage(Upload& upload, const Coverage& coverage);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> Backend;
    /// Textures can outlive the renderer; their uploads cannot.
    std::vector<std::weak_ptr<Upload>> Uploads;
    bool WaitsForDisplay = false;
    bool IsOffScreen = false;
    /// The fence after the last frame that was presented off screen.
    void* LastFrame = nullptr;
    DrawList List;
    std::vector<Vec2> Flipped;
    Layer World;
    Layer Bright;
    Layer Glow;
};

}  // namespace rz
