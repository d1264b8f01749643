#include "desktop/SdlRenderer.h"

#include <SDL_opengl.h>

#include <algorithm>

#include "desktop/PictureFiles.h"
#include "desktop/SdlCheck.h"
#include "platform/base/ScopeExit.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture.h"
#include "platform/system/Display.h"
#include "platform/system/Memory.h"

namespace rz {
namespace {

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Premultiply(Picture& picture) {
    for (Pixel& pixel : picture.Pixels) {
        if (pixel.a == 255) continue;
        const auto scale = [alpha = pixel.a](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

/// The rows of an atlas page that are read and uploaded at a time. The last page goes up when the game holds the most,
/// so the band is small: half a MiB of a page 4,096 pixels wide.
constexpr int ROWS_PER_BAND = 32;

/// Runs a texture command of OpenGL on the texture, if the driver has it.
template <class Command>
bool WithBound(SDL_Texture* texture, Command command) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    command();
    SDL_GL_UnbindTexture(texture);
    return true;
}

/// Gives the texture the coverage as its only channel, which OpenGL draws as white of that coverage in every channel:
/// the same as the premultiplied picture, in a quarter of the memory.
bool DefineAsCoverage(SDL_Texture* texture, const Coverage& coverage) {
    using Define = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    const auto define = reinterpret_cast<Define>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto store = reinterpret_cast<void (*)(GLenum, GLint)>(SDL_GL_GetProcAddress("glPixelStorei"));
    if (!define || !store) return false;
    return WithBound(texture, [&] {
        store(GL_UNPACK_ALIGNMENT, 1);
        store(GL_UNPACK_ROW_LENGTH, 0);
        define(GL_TEXTURE_2D, 0, GL_INTENSITY8, coverage.Size.x, coverage.Size.y, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
               coverage.Values.data());
    });
}

/// SDL has no mipmaps, and without them a zoomed-out island glitters. The levels are laid out before the page is
/// uploaded: added later, they would be made in a copy of the whole texture, which would stand beside the first. The
/// storage that SDL made for one level goes first, by shrinking the texture, and then it grows again with its levels.
void PrepareMipmaps(SDL_Texture* texture, Vec2i size) {
    // As many levels as the gutters between the atlas's sprites allow; the bias keeps the middle distance sharp.
    constexpr int LEVELS = 2;
    constexpr float SHARPNESS_BIAS = -0.4f;
    using Define = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    const auto define = reinterpret_cast<Define>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto set = reinterpret_cast<void (*)(GLenum, GLenum, GLfloat)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (!define || !set) return;
    const auto storage = SDL_GL_ExtensionSupported("GL_ARB_texture_storage")
                             ? reinterpret_cast<PFNGLTEXSTORAGE2DPROC>(SDL_GL_GetProcAddress("glTexStorage2D"))
                             : nullptr;
    WithBound(texture, [&] {
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LEVELS);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SHARPNESS_BIAS);
        // The format in which SDL keeps a texture of RGBA32.
        define(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The driver filled that storage in, and the allocator may keep its pages rather than give them back.
        ReturnFreePages();
        // Defined level by level, the texture would get room for every level down to a pixel; storage of its own
        // has only those that are drawn from.
        if (storage) {
            storage(GL_TEXTURE_2D, LEVELS + 1, GL_RGBA8, size.x, size.y);
        } else {
            define(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    });
}

/// SDL's fixed pipeline turns texturing off in OpenGL when it makes or fills a texture, but keeps it on in its own
/// record, so the textured draws after it would come out blank. Binding a texture and letting it go leaves both off.
void ForgetTexturing(SDL_Texture* texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) SDL_GL_UnbindTexture(texture);
}

/// Works out the smaller levels from the uploaded page.
void AddMipmaps(SDL_Texture* texture) {
    const auto generate = reinterpret_cast<void (*)(GLenum)>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    if (generate) WithBound(texture, [&] { generate(GL_TEXTURE_2D); });
}

}  // namespace

struct SdlRenderer::Upload {
    OwnedTexture Copy{nullptr, SDL_DestroyTexture};
    Vec2i Size;
    int Revision = 0;
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool isOffScreen)
    : Backend(nullptr, SDL_DestroyRenderer), IsOffScreen(isOffScreen) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Everything is drawn as a texture times the vertices' colours, which the fixed pipeline does alike. SDL's shaders
    // would be compiled at the start for every format it knows, and a software driver keeps them all in memory.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    Backend.reset(SdlCheck(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                           "start OpenGL"));
    SdlCheck(SDL_SetRenderDrawBlendMode(Backend.get(), PremultipliedBlending()), "blend colours");
}

SdlRenderer::~SdlRenderer() {
    WaitForLastFrame();
    for (const std::weak_ptr<Upload>& entry : Uploads) {
        if (const auto upload = entry.lock()) upload->Copy.reset();
    }
}

void SdlRenderer::PresentFrame() {
    const bool shouldWait = Display::Current().VerticalSync && !Display::Current().IsHurrying;
    if (shouldWait != std::exchange(WaitsForDisplay, shouldWait)) SDL_RenderSetVSync(Backend.get(), shouldWait);
    DrawFrame(nullptr);
    SDL_RenderPresent(Backend.get());
    if (!IsOffScreen) return;
    WaitForLastFrame();
    const auto fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (fence) {
        LastFrame = fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    } else if (finish) {
        finish();
    }
}

void SdlRenderer::WaitForLastFrame() {
    if (!LastFrame) return;
    const auto sync = static_cast<GLsync>(std::exchange(LastFrame, nullptr));
    const auto wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    const auto remove = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (wait) wait(sync, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    if (remove) remove(sync);
}

Picture SdlRenderer::CaptureFrame() {
    Layer frame;
    const ScopeExit backToWindow([this] { SDL_SetRenderTarget(Backend.get(), nullptr); });
    DrawFrame(Fit(frame, Display::Current().Size));
    return ReadPixels(frame.Size);
}

Vec2i SdlRenderer::OutputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(Backend.get(), &size.x, &size.y);
    return size;
}

Picture SdlRenderer::Render(const DrawList& list, Vec2i size, Color background) {
    Layer picture;
    const ScopeExit backToWindow([this] { SDL_SetRenderTarget(Backend.get(), nullptr); });
    Begin(Fit(picture, size), background);
    Submit(list, size.y);
    return ReadPixels(size);
}

std::string SdlRenderer::EncodePng(const Picture& picture) {
    return PictureFiles::EncodePng(picture);
}

std::string SdlRenderer::EncodeJpeg(const Picture& picture, int quality) {
    return PictureFiles::EncodeJpeg(picture, quality);
}

void SdlRenderer::DrawFrame(SDL_Texture* target) {
    Begin(target, Camera::Main().Background);
    if (!Display::Current().IsHurrying) DrawWorld(target);
    List.Clear();
    Controls::Draw(List);
    Submit(List, Display::Current().Size.y);
}

void SdlRenderer::DrawWorld(SDL_Texture* target) {
    const Display& display = Display::Current();
    Camera camera = Camera::Main();
    const bool blooms = camera.UsesPostProcessing && display.Bloom;
    const bool needsLayer = blooms || display.RenderScale != 1;
    if (needsLayer) {
        const Vec2 scaled = display.Size.ToFloat() * display.RenderScale;
        camera.TargetSize = {CeilToInt(scaled.x), CeilToInt(scaled.y)};
        Begin(Fit(World, camera.PixelSize()), camera.Background);
    }
    List.Clear();
    camera.Draw(List);
    Submit(List, camera.PixelSize().y);
    if (blooms) AddBloom();
    if (needsLayer) {
        SDL_SetRenderTarget(Backend.get(), target);
        SDL_SetTextureBlendMode(World.Target.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(Backend.get(), World.Target.get(), nullptr, nullptr);
    }
    if (camera.UsesPostProcessing && display.Vignette) AddVignette(display.Size);
}

void SdlRenderer::AddBloom() {
    constexpr int POWER = 6;
    constexpr Uint8 STRENGTH = 90;
    const auto copy = [this](const Layer& from, SDL_Texture* to, SDL_BlendMode blending) {
        SDL_SetRenderTarget(Backend.get(), to);
        SDL_SetTextureBlendMode(from.Target.get(), blending);
        SDL_RenderCopy(Backend.get(), from.Target.get(), nullptr, nullptr);
    };
    // Multiplying a small copy by itself leaves only what is bright; shrinking and stretching it again blurs that.
    copy(World, Fit(Bright, World.Size / 4 + Vec2i{1, 1}), SDL_BLENDMODE_NONE);
    for (int i = 1; i < POWER; ++i) copy(World, Bright.Target.get(), SDL_BLENDMODE_MOD);
    copy(Bright, Fit(Glow, Bright.Size / 2 + Vec2i{1, 1}), SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(Glow.Target.get(), STRENGTH);
    copy(Glow, World.Target.get(), SDL_BLENDMODE_ADD);
}

void SdlRenderer::AddVignette(Vec2i size) {
    constexpr int STEPS = 24;
    constexpr float CLEAR_RADIUS = 0.55f;
    constexpr float DARKNESS = 0.75f;
    std::vector<DrawList::Vertex> grid;
    std::vector<int> triangles;
    for (int y = 0; y <= STEPS; ++y) {
        for (int x = 0; x <= STEPS; ++x) {
            const Vec2 share = Vec2i{x, y}.ToFloat() / STEPS;
            const float depth = std::max((share * 2 - Vec2{1, 1}).Length() - CLEAR_RADIUS, 0.f);
            const int corner = static_cast<int>(grid.size());
            grid.push_back(
                {share * size.ToFloat(), DrawList::Premultiply(Color::Black().Faded(depth * depth * DARKNESS))});
            const int above = corner + STEPS + 1;
            if (x < STEPS && y < STEPS)
                triangles.insert(triangles.end(), {corner, corner + 1, above, corner + 1, above + 1, above});
        }
    }
    List.Clear();
    List.AddTriangles(nullptr, grid, triangles);
    Submit(List, size.y);
}

void SdlRenderer::Begin(SDL_Texture* target, Color background) {
    SdlCheck(SDL_SetRenderTarget(Backend.get(), target), "draw into a picture");
    const Pixel color = DrawList::Premultiply(background);
    SDL_SetRenderDrawColor(Backend.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(Backend.get());
}

void SdlRenderer::Submit(const DrawList& list, int targetHeight) {
    Flipped.clear();
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        Flipped.push_back({vertex.Position.x, static_cast<float>(targetHeight) - vertex.Position.y});
    }
    constexpr int STRIDE = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto first = static_cast<size_t>(batch.FirstVertex);
        const DrawList::Vertex& vertex = list.Vertices()[first];
        SDL_RenderGeometryRaw(Backend.get(), batch.Source ? Uploaded(*batch.Source) : nullptr, &Flipped[first].x,
                              sizeof(Vec2), reinterpret_cast<const SDL_Color*>(&vertex.Tint), STRIDE, &vertex.Uv.x,
                              STRIDE, batch.VertexCount, list.Indices().data() + batch.FirstIndex, batch.IndexCount,
                              sizeof(int));
    }
}

Picture SdlRenderer::ReadPixels(Vec2i size) {
    Picture picture(size);
    const int pitch = size.x * static_cast<int>(sizeof(Pixel));
    SdlCheck(SDL_RenderReadPixels(Backend.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), pitch),
             "read a picture back");
    return picture;
}

SDL_Texture* SdlRenderer::Fit(Layer& layer, Vec2i size) {
    if (!layer.Target || layer.Size != size) {
        layer.Target.reset(
            SdlCheck(SDL_CreateTexture(Backend.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                     "make a picture"));
        layer.Size = size;
        ForgetTexturing(layer.Target.get());
    }
    return layer.Target.get();
}

void SdlRenderer::Fit(Upload& upload, Vec2i size) {
    if (upload.Copy && upload.Size == size) return;
    upload.Copy.reset(
        SdlCheck(SDL_CreateTexture(Backend.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                 "make a texture"));
    upload.Size = size;
    SDL_SetTextureBlendMode(upload.Copy.get(), PremultipliedBlending());
}

void SdlRenderer::UploadAtlasPage(Upload& upload, const std::filesystem::path& file) {
    // A page is the largest thing the game holds, so it goes up a band at a time.
    PictureFiles::LoadPngInBands(
        file, ROWS_PER_BAND,
        [&](Vec2i size) {
            Fit(upload, size);
            PrepareMipmaps(upload.Copy.get(), size);
        },
        [&](Picture& band, int top) {
            Premultiply(band);
            const SDL_Rect rows{0, top, band.Size.x, band.Size.y};
            SDL_UpdateTexture(upload.Copy.get(), &rows, band.Pixels.data(),
                              band.Size.x * static_cast<int>(sizeof(Pixel)));
        });
    AddMipmaps(upload.Copy.get());
}

void SdlRenderer::UploadCoverage(Upload& upload, const Coverage& coverage) {
    Fit(upload, coverage.Size);
    if (DefineAsCoverage(upload.Copy.get(), coverage)) return;
    // Where the driver cannot be reached, the texture stays as SDL made it, and gets the white a band at a time.
    const auto rowLength = static_cast<std::ptrdiff_t>(coverage.Size.x);
    Picture band({coverage.Size.x, std::min(ROWS_PER_BAND, coverage.Size.y)});
    for (int top = 0; top < coverage.Size.y; top += band.Size.y) {
        const int rows = std::min(band.Size.y, coverage.Size.y - top);
        if (rows < band.Size.y) band = Picture({coverage.Size.x, rows});
        const auto first = coverage.Values.begin() + top * rowLength;
        std::transform(first, first + rows * rowLength, band.Pixels.begin(), [](std::uint8_t covered) {
            return Pixel{covered, covered, covered, covered};
        });
        const SDL_Rect area{0, top, coverage.Size.x, rows};
        SDL_UpdateTexture(upload.Copy.get(), &area, band.Pixels.data(),
                          coverage.Size.x * static_cast<int>(sizeof(Pixel)));
    }
}

SDL_Texture* SdlRenderer::Uploaded(const Texture& texture) {
    if (!texture.Uploaded) {
        const auto upload = std::make_shared<Upload>();
        std::erase_if(Uploads, [](const std::weak_ptr<Upload>& entry) { return entry.expired(); });
        Uploads.push_back(upload);
        texture.Uploaded = upload;
    }
    Upload& upload = *static_cast<Upload*>(texture.Uploaded.get());
    if (upload.Copy && upload.Revision == texture.Revision) return upload.Copy.get();

    if (!texture.File.empty()) {
        UploadAtlasPage(upload, texture.File);
    } else {
        UploadCoverage(upload, texture.Contents);
    }
    ForgetTexturing(upload.Copy.get());
    upload.Revision = texture.Revision;
    return upload.Copy.get();
}

}  // namespace rz
