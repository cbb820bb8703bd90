#include "presentation/graphics/SmokeFX.h"

namespace Tarvo {

namespace {

constexpr float STRIP_HEIGHT = 10;
constexpr float WEAKEST_WIND = 2;
constexpr float STRONGEST_WIND = 3;
/// How far shaders/smoke.glsl may move the strip's edge, which is half a unit out, at the top: it widens it by up to
/// 2.875 times and leans it by up to 0.6 of the wind and 0.4 more.
constexpr float SMOKE_REACH = 0.5f * 1.875f + 0.6f * STRONGEST_WIND + 0.4f;

/// Rows from the bottom up to `length` of the whole column, which the shader sways as it would the whole one.
MeshData buildStrip(std::uint32_t subdivisions, float length, const Gradient& colors) {
    MeshData strip;
    for (std::uint32_t row = 0; row <= subdivisions; ++row) {
        const float t = length * static_cast<float>(row) / static_cast<float>(subdivisions);
        for (const float across : {0.0f, 1.0f}) {
            strip.positions.emplace_back(across - 0.5f, STRIP_HEIGHT * t, 0);
            strip.uvs.emplace_back(across, t);
            strip.colors.push_back(colors.Evaluate(t));
        }
        if (row < subdivisions)
            strip.AddQuad(2 * row, 2 * row + 1, 2 * row + 3, 2 * row + 2);
    }
    return strip;
}

} // namespace

void SmokeFX::Describe(Fields& fields) {
    fields("meshRenderer", meshRenderer);
    fields("smokeMaterial", smokeMaterial);
    fields("smokeColor", smokeColor);
    fields("defaultAlpha", defaultAlpha);
    fields("subdivisions", subdivisions);
    fields("length", length);
    fields("useSharedMaterial", useSharedMaterial);
}

void SmokeFX::onWake() {
    setUp();
}

void SmokeFX::setUp() {
    if (std::exchange(isInit, true))
        return;
    if (!meshRenderer)
        meshRenderer = Owner().GetOrAdd<MeshRenderer>();
    meshRenderer->SetSharedMaterial(smokeMaterial ? smokeMaterial : The<Assets>().Load<Material>("materials/smoke"));
    rendererMat = useSharedMaterial ? meshRenderer->SharedMaterial() : meshRenderer->OwnMaterial();
    meshRenderer->SetMesh(
        buildStrip(static_cast<std::uint32_t>(std::max(subdivisions, 1)), std::clamp(length, 0.0f, 1.0f), smokeColor));
    meshRenderer->reach = {SMOKE_REACH, 0, 0};
    rendererMat->SetFloat("_Wind", SharedRandom().Range(WEAKEST_WIND, STRONGEST_WIND));
    rendererMat->SetFloat(Property::ALPHA, 0);
}

void SmokeFX::Appear(float time) {
    willDisappear = false;
    Owner().SetActive(true);
    fadeTo(defaultAlpha, time);
}

void SmokeFX::Disappear(float time) {
    willDisappear = true;
    fadeTo(0, time);
    hideIfGone();
}

void SmokeFX::fadeTo(float alpha, float time) {
    setUp();
    alphaInterpolator.setTarget(rendererMat->GetFloat(Property::ALPHA));
    if (time > 0)
        alphaInterpolator.setTarget(alpha, time);
    else
        rendererMat->SetFloat(Property::ALPHA, alpha);
}

void SmokeFX::onFrame() {
    if (alphaInterpolator.isAnimated())
        rendererMat->SetFloat(Property::ALPHA, alphaInterpolator.value());
    hideIfGone();
}

void SmokeFX::hideIfGone() {
    if (!alphaInterpolator.isAnimated() && std::exchange(willDisappear, false))
        Owner().SetActive(false);
}

} // namespace Tarvo
