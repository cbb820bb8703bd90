/*
 * Lets the shared logic of ColorPingPongBase drive a canvas graphic's colour. While image is
 * empty, nothing is read or written.
 */
#include "presentation/animation/ColorPingPong.h"

namespace Tarvo {

void UIImageColorPingPong::Describe(Fields& fields) {
    ColorPingPongBase::Describe(fields);
    fields("image", image);
}

std::optional<Color> UIImageColorPingPong::targetColor() const {
    return image ? std::optional(image->GetColor()) : std::nullopt;
}

void UIImageColorPingPong::setTargetColor(const Color& color) {
    image->SetColor(color);
}

} // namespace Tarvo
