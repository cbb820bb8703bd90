#pragma once

#include "engine/base/Enum.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Tarvo {

/// The way in which a picture grows with its fill amount. The round ones start at the top.
TARVO_ENUM(FillDirection, NONE, RIGHT, LEFT, UP, DOWN, CLOCKWISE, COUNTERCLOCKWISE);
/// STRETCH keeps the sprite's borders; the others keep its proportions, inside the rectangle or cut to it.
TARVO_ENUM(PictureFit, STRETCH, CONTAIN, COVER);

/// Shows a sprite, or without one a plain rectangle in its colour.
class Picture final : public Graphic {
public:
    static constexpr Rect WHOLE{{0, 0}, {1, 1}};

    Handle<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Handle<Sprite> value);

    float FillAmount() const { return amount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);

    /// The part of the sprite that is shown, in fractions of it. Beyond 0..1 the sprite repeats.
    Rect UvRect() const { return uv; }
    void SetUvRect(const Rect& value);

    void Describe(Fields& fields) override;
    Vec2 NaturalSize(Vec2 size, glm::bvec2 fitted) override;
    /// Starts to decode a large sprite for the size that the picture is laid out at, if it has been, even in a game
    /// that is not drawn yet: so the launch has its loading screen's painting decoded while the driver loads. A small
    /// one is left to be packed when it is drawn.
    void Prefetch();
    /// A large sprite is decoded while the picture fades or slides in.
    void onEnable() override;

private:
    void checkDrawing() override;
    /// How many of the sprite's pixels fall on one of the screen, for the area that it has now.
    float minification() const;
    bool isLaidOut() const;
    void build(Drawing& drawing, const Rect& area) override;
    Rect spriteArea(const Rect& area) const;
    /// The fill as it runs on the canvas: a picture that is not flipped fills from the other side when mirrored.
    FillDirection placedFill() const;
    bool isSliced() const;

    Handle<Sprite> sprite;
    PictureFit fit = PictureFit::STRETCH;
    FillDirection fill = FillDirection::NONE;
    float amount = 1;
    Rect uv = WHOLE;
    bool isHollow = false;
    /// It points a way, as an arrow does, and so is flipped on a mirrored canvas. Other pictures are not.
    bool isDirectional = false;
    /// On a mirrored canvas its UV rectangle starts at minus its x, unflipped: a strip that scrolls along it goes the
    /// other way, as a flipped one would, while its picture reads as drawn. For a strip that repeats and whose places
    /// along it are their own opposites, as 0 and a half are for a strip of two.
    bool scrollsMirrored = false;
    SpriteRegion region;
};

} // namespace Tarvo
