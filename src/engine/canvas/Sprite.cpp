#include "engine/canvas/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/private/SpriteAtlas.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

/// The signature and the start of the header chunk. The width and the height follow.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};

/// In pixels. Larger sprites wait until they are shown: many never are, or only at half their size.
constexpr float MAX_AREA_PACKED_AHEAD = 30'000;

/// Layout needs only the size, and a game that is not drawn never needs more.
Vec2 pngSize(std::string_view bytes) {
    const auto number = [&](size_t index) {
        std::uint32_t value = 0;
        for (const char byte : bytes.substr(PNG_START.size() + 4 * index, 4))
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    if (!bytes.starts_with(PNG_START) || bytes.size() < PNG_START.size() + 8 || number(0) == 0 || number(1) == 0)
        throw std::runtime_error("not a PNG picture");
    return Vec2(number(0), number(1));
}

} // namespace

std::unique_ptr<Asset> Sprite::LoadAsset(Assets& assets, const std::string& file) {
    const Vec2 pixels = pngSize(assets.ReadFile(file));
    auto sprite = std::make_unique<Sprite>();
    sprite->file = file;
    sprite->size = pixels / PIXELS_PER_UNIT;
    sprite->borders = The<SpriteAtlas>().BordersOf(file);
    if (pixels.x * pixels.y <= MAX_AREA_PACKED_AHEAD && SpriteAtlas::IsSmall(pixels) && The<Graphics>().IsAttached())
        The<SpriteAtlas>().Expect(*sprite);
    return sprite;
}

} // namespace Tarvo
