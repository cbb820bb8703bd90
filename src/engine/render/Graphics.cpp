#include "engine/render/Graphics.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/FilePages.h"
#include "engine/base/Log.h"
#include "engine/render/Compositor.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tarvo {

namespace {

/// The software driver's compiler library is the largest the game loads: loading it reads its relocation and symbol
/// tables, and generating the shaders' code runs much of it, once. Its pages stay counted in the game's memory.
void releaseDriverPages(std::string_view after) {
    const auto start = std::chrono::steady_clock::now();
    const long released = ReleaseFilePages();
    Log::Debug("{}: {:.1f} MiB of mapped files released in {:.1f} ms", after, static_cast<double>(released) / (1 << 20),
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

/// Generating a shader's code fills the heap with the compiler's scratch memory, which it frees as it finishes, in
/// holes between what stays. The allocator keeps those pages; a warm-up that makes many shaders in a row would hold
/// the scratch of all of them at once, on top of everything loaded by then.
void returnFreedHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// With the driver's cache empty, the warm-up generates code for a few seconds, and the compiler's pages that it
/// touches meanwhile would all stay counted until its end. With the code cached it is done well within this.
constexpr std::chrono::duration<double, std::milli> RELEASE_WHILE_WARMING{250};
/// With the code cached, the warm-up is done within that time, yet loading the cached code and linking the shaders
/// still runs through much of the compiler library: its pages are given back, too, whenever this much more of the
/// mapped files has come into memory since the last time.
constexpr long RELEASE_AFTER_FILE_GROWTH = 20L << 20;
/// Looks drawn between two such checks.
constexpr int LOOKS_PER_STEP = 32;

} // namespace

Graphics::Graphics() {
    Engine::Current().On(Phase::Draw).Add({this, &Graphics::Draw});
}

Graphics::~Graphics() = default;

void Graphics::Attach() {
    if (!glGetString(GL_VERSION))
        throw std::runtime_error("there is no current OpenGL ES context");
    if (!compositor)
        compositor = std::make_unique<Compositor>();
    // The driver's libraries are loaded with the first context and stay for the life of the process.
    static bool isDriverLoaded = false;
    if (!std::exchange(isDriverLoaded, true))
        releaseDriverPages("the driver loaded");
    filesAfterRelease = ResidentFileBytes();
}

PixelRect Graphics::Viewport() const {
    const Screen& screen = Engine::Current().screen;
    PixelRect area = viewport.value_or(PixelRect{0, 0, screen.width, screen.height});
    area.width = std::max(area.width, 1);
    area.height = std::max(area.height, 1);
    return area;
}

PixelRect Graphics::Surface() const {
    const PixelRect area = Viewport();
    const glm::ivec2 size = surfaceSize.value_or(glm::ivec2(area.x * 2 + area.width, area.y * 2 + area.height));
    return {0, 0, std::max(size.x, 1), std::max(size.y, 1)};
}

void Graphics::WarmUp() {
    if (!compositor)
        return;
    // A later warm-up, for scenes loaded since, often finds all drawn already.
    if (!compositor->WarmUp(Viewport(), Surface()))
        return;
    returnFreedHeap();
    releaseDriverPages("the shaders' code generated");
}

bool Graphics::WarmUpSome(int looks) {
    return warmUpSome(looks, {});
}

bool Graphics::warmUpSome(int looks, std::optional<std::chrono::steady_clock::time_point> until) {
    if (!compositor)
        return true;
    const auto start = std::chrono::steady_clock::now();
    const bool isDone = compositor->WarmUpSome(Viewport(), Surface(), looks, until);
    returnFreedHeap();
    warmedSinceRelease += std::chrono::steady_clock::now() - start;
    if (warmedSinceRelease >= RELEASE_WHILE_WARMING ||
        ResidentFileBytes() - filesAfterRelease >= RELEASE_AFTER_FILE_GROWTH) {
        releaseDriverPages("some shaders' code generated");
        warmedSinceRelease = {};
        filesAfterRelease = ResidentFileBytes();
    }
    return isDone;
}

bool Graphics::WarmUpWithin(std::chrono::duration<double, std::milli> budget) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(budget);
    while (!warmUpSome(LOOKS_PER_STEP, until))
        if (std::chrono::steady_clock::now() >= until)
            return false;
    return true;
}

float Graphics::WarmedShare() const {
    return compositor ? compositor->WarmedShare() : 1;
}

void Graphics::Draw() {
    if (compositor)
        compositor->Draw(Viewport(), Surface(), overlay);
}

Image Graphics::ReadPicture(std::optional<PixelRect> part) const {
    if (!compositor)
        throw std::logic_error("there is no picture before Graphics::Attach");
    const PixelRect area = part.value_or(Viewport());
    Image image = Image::Blank(area.width, area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](int y) { return image.pixels.data() + static_cast<size_t>(y) * area.width * 4; };
    for (int y = 0; y < area.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(area.height - 1 - y));
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4)
        image.pixels[alpha] = 255;
    return image;
}

DriverSettings DriverSettings::Read() {
    Assets& assets = The<Assets>();
    assets.RegisterSettings<DriverSettings>();
    const Handle<DriverSettings> found = assets.Load<DriverSettings>(PATH);
    DriverSettings settings = found ? *found : DriverSettings();
    if (settings.rasteriserThreads < 0 || settings.rasteriserThreads > MOST_RASTERISER_THREADS) {
        Log::Error("{}: rasteriserThreads must be from 0 to {}, not {}", PATH, MOST_RASTERISER_THREADS,
                   settings.rasteriserThreads);
        settings.rasteriserThreads = DEFAULT_RASTERISER_THREADS;
    }
    return settings;
}

void DriverSettings::Describe(Fields& fields) {
    fields("rasteriserThreads", rasteriserThreads);
}

void Graphics::PrepareDriver(std::optional<int> rasteriserThreads) {
    // Left to itself, Mesa's rasteriser spreads a frame over a thread for each core. Its threads rasterise for more
    // work than the game's own thread does, but spread the heaviest frames (the drawing notes have the figures). A
    // setting of the player's own is kept; other drivers ignore it.
    setenv("LP_NUM_THREADS",
           std::to_string(rasteriserThreads.value_or(DriverSettings::DEFAULT_RASTERISER_THREADS)).c_str(),
           /* overwrite */ 0);
}

void Graphics::Finish() const {
    if (compositor)
        glFinish();
}

void Graphics::SetStretchesOnProcessor(bool value) {
    if (compositor)
        compositor->stretchesOnProcessor = value;
}

FrameStats Graphics::Stats() const {
    return compositor ? compositor->Stats() : FrameStats{};
}

} // namespace Tarvo
