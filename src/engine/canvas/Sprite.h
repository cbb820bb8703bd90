#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/UiGeometry.h"

namespace Tarvo {

class Assets;

/// A PNG file as the canvas shows it. Small ones share an atlas.
class Sprite final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static constexpr float PIXELS_PER_UNIT = 2;
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    /// In canvas units.
    Vec2 Size() const { return size; }
    /// The edges that do not stretch, in canvas units, from pictures/borders.json.
    const Insets& Borders() const { return borders; }

private:
    Vec2 size;
    Insets borders;
};

} // namespace Tarvo
