/*
 * Drives a colour between two others frame by frame. The base class holds the timing and the
 * switching on and off, and reaches the actual target only through targetColor() and
 * setTargetColor(), which the subclasses here implement for a material parameter and for a glow.
 */
#include "presentation/animation/ColorPingPong.h"

namespace Tarvo {

void ColorPingPongBase::Describe(Fields& fields) {
    fields("color1", color1);
    fields("color2", color2);
    fields("pingPongLength", pingPongLength);
    fields("enable", enable);
}

void ColorPingPongBase::onWake() {
    originalColor = targetColor().value_or(originalColor);
    wasEnabled = enable;
}

void ColorPingPongBase::onFrame() {
    // wasEnabled lags enable by one frame, so the first frame with enable cleared still writes
    // once, to put originalColor back. After that the colour is left alone.
    if ((enable || wasEnabled) && targetColor()) {
        currentColor =
            enable ? Lerp(color1, color2, PingPong(static_cast<float>(Time().now), pingPongLength)) : originalColor;
        setTargetColor(currentColor);
    }
    wasEnabled = enable;
}

void ColorPingPong::Describe(Fields& fields) {
    ColorPingPongBase::Describe(fields);
    fields("thisRenderer", thisRenderer);
    fields("overrideAttribute", overrideAttribute);
    fields("useSharedMaterial", useSharedMaterial);
}

void ColorPingPong::onWake() {
    if (!overrideAttribute.empty())
        shaderAttributeHash = overrideAttribute;
    if (thisRenderer)
        mat = useSharedMaterial ? thisRenderer->SharedMaterial() : thisRenderer->OwnMaterial();
    // Comes last, because it reads the starting colour through the mat and attribute chosen above.
    ColorPingPongBase::onWake();
}

std::optional<Color> ColorPingPong::targetColor() const {
    return mat ? std::optional(mat->GetColor(shaderAttributeHash)) : std::nullopt;
}

void ColorPingPong::setTargetColor(const Color& color) {
    mat->SetColor(shaderAttributeHash, color);
}

void LightColorPingPong::onWake() {
    thisLight = Owner().Get<Glow>();
    ColorPingPongBase::onWake();
}

std::optional<Color> LightColorPingPong::targetColor() const {
    return thisLight ? std::optional(thisLight->color) : std::nullopt;
}

void LightColorPingPong::setTargetColor(const Color& color) {
    thisLight->color = color;
}

} // namespace Tarvo
