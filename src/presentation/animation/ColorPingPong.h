#pragma once

#include "core/ComponentBase.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Glow.h"

namespace Tarvo {

/// Blends a colour back and forth on scaled time, and restores it once when `enable` is cleared.
class ColorPingPongBase : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// The target's colour when this woke.
    Color OriginalColor() const { return originalColor; }
    Color CurrentColor() const { return currentColor; }

    Color color1 = Colors::WHITE;
    Color color2 = Colors::BLACK;
    /// The blend factor rises to this in as many seconds, then falls; from 1 up it shows `color2`.
    float pingPongLength = 2;
    bool enable = true;

protected:
    void onWake() override;
    void onFrame() override;

private:
    /// Nothing without a target.
    virtual std::optional<Color> targetColor() const = 0;
    virtual void setTargetColor(const Color& color) = 0;

    Color currentColor;
    Color originalColor;
    bool wasEnabled = true;
};

/// Ping-pongs a colour parameter of a renderer's material.
class ColorPingPong final : public ColorPingPongBase {
public:
    void Describe(Fields& fields) override;

private:
    void onWake() override;
    std::optional<Color> targetColor() const override;
    void setTargetColor(const Color& color) override;

    Handle<Renderer> thisRenderer;
    /// The parameter's name, if not "_PingPongColor".
    std::string overrideAttribute;
    bool useSharedMaterial = false;

    PropertyId shaderAttributeHash = "_PingPongColor";
    Handle<Material> mat;
};

/// Ping-pongs the colour of the glow on its object.
class LightColorPingPong final : public ColorPingPongBase {
    void onWake() override;
    std::optional<Color> targetColor() const override;
    void setTargetColor(const Color& color) override;

    Handle<Glow> thisLight;
};

/// Ping-pongs the colour of a graphic on the canvas.
class UIImageColorPingPong final : public ColorPingPongBase {
public:
    void Describe(Fields& fields) override;

private:
    std::optional<Color> targetColor() const override;
    void setTargetColor(const Color& color) override;

    Handle<Graphic> image;
};

} // namespace Tarvo
