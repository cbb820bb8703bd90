/*
 * Adds an outline and glint to a text's mesh, and flashes a label and two shadow effects between
 * pairs of colours. The label follows a smooth blend, while each effect switches abruptly on its
 * own countdown.
 */
#include "ui/framework/UITextEffects.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Engine.h"

#include <array>

namespace Tarvo {

void UIShadowOutline::Describe(Fields& fields) {
    DropShadow::Describe(fields);
    fields("size", m_size);
    fields("glintEffect", glintEffect);
    fields("glintVertex", glintVertex);
    fields("glintWidth", glintWidth);
    fields("glintColor", glintColor);
}

void UIShadowOutline::ModifyMesh(UiMesh& mesh) {
    constexpr int QUAD = 6;
    if (glintEffect) {
        // The remainder of a negative number is negative in C++, hence the added QUAD: with vertex
        // 0 and k at -1 the start is 5, the last corner of each group of six. A width of 0 colours
        // one corner.
        for (int k = -glintWidth; k <= glintWidth; ++k)
            for (size_t i = ((k + glintVertex) % QUAD + QUAD) % QUAD; i < mesh.size(); i += QUAD)
                mesh[i].color = glintColor;
    }
    const float s = m_size;
    // The diagonal shadows lie at s times the root of 2, so with a size of 3 they are about 4.24
    // away and the straight ones 4.5, which makes the outline nearly round.
    const float far = 1.5f * s;
    addShadows(mesh,
               std::array<Vec2, 8>{{{s, s}, {s, -s}, {-s, s}, {-s, -s}, {0, far}, {far, 0}, {-far, 0}, {0, -far}}});
}

void UIShinyNeonText::Describe(Fields& fields) {
    fields("text", text);
    fields("shadow", shadow.effect);
    fields("boxOutline", boxOutline.effect);
    fields("shadowColor1", shadow.color1);
    fields("shadowColor2", shadow.color2);
    fields("boxOutlineColor1", boxOutline.color1);
    fields("boxOutlineColor2", boxOutline.color2);
    fields("textColor1", textColor1);
    fields("textColor2", textColor2);
}

void UIShinyNeonText::onWake() {
    for (Flasher* flasher : {&shadow, &boxOutline})
        if (flasher->effect)
            flasher->current = flasher->effect->EffectColor();
}

void UIShinyNeonText::onFrame() {
    if (text)
        text->SetColor(Lerp(textColor1, textColor2, PingPong(static_cast<float>(Time().now), 0.5f)));
    shadow.Advance();
    boxOutline.Advance();
}

void UIShinyNeonText::Flasher::Advance() {
    if (timer <= 0) {
        // The timer starts at 0, so the first frame already switches. A current colour that
        // matches neither goes to color1.
        current = current == color1 ? color2 : color1;
        // Time overrun is dropped, so a long frame causes one switch and not several.
        timer = period;
    }
    if (effect)
        effect->SetEffectColor(current);
    timer -= Time().realDelta;
}

} // namespace Tarvo
