#pragma once

#include "engine/canvas/MeshEffect.h"

namespace Tarvo {

class Label;

/// An outline of eight shadows, and optionally a glint on some corners of each glyph.
class UIShadowOutline final : public DropShadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
    void Describe(Fields& fields) override;

private:
    float m_size = 3;
    bool glintEffect = false;
    int glintVertex = 0;
    int glintWidth = 0;
    Color glintColor;
};

/// Makes a label flash like a neon sign.
class UIShinyNeonText final : public Component {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    /// An effect whose colour alternates, in real time.
    struct Flasher {
        float period;
        Handle<DropShadow> effect{};
        Color color1{};
        Color color2{};
        Color current{};
        float timer = 0;

        void Advance();
    };

    Handle<Label> text;
    Color textColor1;
    Color textColor2;
    Flasher shadow{0.3f};
    Flasher boxOutline{0.15f};
};

} // namespace Tarvo
