#include "engine/render/ScenePass.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace Tarvo {

namespace {

/// Up to this size, moving a mesh's vertices ourselves costs less than a draw call.
constexpr size_t MAX_BATCHED_VERTICES = 64;
constexpr PropertyId TIME = "_Time";
constexpr PropertyId OUTLINE_WIDTH = "_OutlineWidth";
/// In pixels. A thinner outline is only a faint fringe, and not worth doubling the triangles for.
constexpr float THINNEST_OUTLINE = 0.7f;

float opacityOf(const Material& material) {
    const auto parameter = [&](PropertyId id) {
        const Vec4* value = material.Find(id);
        return value ? *value : Vec4(1);
    };
    return parameter(Property::COLOR).a * parameter(Property::ALPHA).x;
}

} // namespace

ScenePass::ScenePass(Device& device)
    : device(device),
      buffers(device, sizeof(TriangleBatch::Vertex),
              {{Attribute::Position, 3, offsetof(TriangleBatch::Vertex, position)},
               {Attribute::Color, 4, offsetof(TriangleBatch::Vertex, color), AttributeLayout::Type::UnsignedByte},
               {Attribute::Uv, 2, offsetof(TriangleBatch::Vertex, uv)}}) {}

void ScenePass::Draw(const Camera& camera) {
    const SceneObject& placement = camera.Owner();
    viewProjection = camera.Projection() * camera.View();
    pixelsPerUnit = camera.Projection()[1][1] * camera.PixelSize().y / 2;
    batch.right = placement.Right();
    batch.up = placement.Up();
    batch.forward = placement.Forward();
    batch.eye = placement.Position();
    frameProperties.SetFloat(TIME, static_cast<float>(Time().now));

    // The default state writes depth, without which it would not be cleared.
    device.SetState({});
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    collect(camera);
    for (const Item& item : items)
        draw(item);
    flush();
}

std::optional<ScenePass::Look> ScenePass::lookOf(const Material* material, Texture* spareTexture) {
    if (!material || !material->GetShader())
        return std::nullopt;
    Texture* own = material->GetTexture(Property::MAIN_TEXTURE);
    return Look{material, own ? own : spareTexture,
                material->GetShader()->State().blend == Blend::None && opacityOf(*material) < 1};
}

void ScenePass::collect(const Camera& camera) {
    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    items.clear();
    for (const Renderer* renderer : The<Stage>().renderers) {
        if (renderer->IsEmpty() || !(camera.layerMask >> renderer->Owner().Layer() & 1))
            continue;
        const std::optional<Look> look = lookOf(renderer->SharedMaterial(), renderer->texture);
        if (!look || opacityOf(*look->material) <= 0)
            continue;
        const Box bounds = renderer->Bounds();
        const float depth = Dot(bounds.center - batch.eye, batch.forward);
        if (std::isnan(depth) || (renderer->isCulled && !frustum.Intersects(bounds)))
            continue;
        const int queue = std::max(look->material->Queue(), look->isFaded ? RenderQueue::TRANSPARENT : 0);
        items.push_back({renderer, *look, queue, renderer->sortingOrder,
                         queue <= RenderQueue::LAST_SOLID ? depth : -depth, items.size()});
    }
    std::ranges::sort(items, {},
                      [](const Item& item) { return std::tie(item.queue, item.order, item.depth, item.serial); });
}

void ScenePass::draw(const Item& item) {
    const Shader& shader = *item.look.material->GetShader();
    const Mat4& model = item.renderer->Owner().LocalToWorld();
    Mesh* mesh = item.renderer->PlacedMesh();
    const bool isMirrored = mesh && glm::determinant(glm::mat3(model)) < 0;
    const bool joins =
        !mesh || (shader.IsBatchable() && !isMirrored && mesh->GetData().positions.size() <= MAX_BATCHED_VERTICES);
    if (!joins || item.look != batchLook)
        flush();
    batchLook = item.look;

    if (!mesh) {
        item.renderer->Build(batch);
    } else if (joins) {
        batch.AddMesh(mesh->GetData(), model);
    } else if (apply(item.look, model)) {
        glFrontFace(isMirrored ? GL_CCW : GL_CW);
        const int indexCount = mesh->Bind(device, shader.DrawsOutline());
        // The outline is the second half of the triangles.
        device.DrawIndexed(shader.DrawsOutline() && !isOutlineVisible(item) ? indexCount / 2 : indexCount);
        glFrontFace(GL_CW);
    }
}

bool ScenePass::isOutlineVisible(const Item& item) const {
    const Vec4* own = item.look.material->Find(OUTLINE_WIDTH);
    const Vec4* width = own ? own : item.look.material->GetShader()->Defaults().Find(OUTLINE_WIDTH);
    const Mat4& model = item.renderer->Owner().LocalToWorld();
    const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
    const float distance = (viewProjection * model[3]).w;
    return !width || width->x * scale * pixelsPerUnit >= THINNEST_OUTLINE * distance;
}

bool ScenePass::apply(const Look& look, const Mat4& model) {
    Shader& shader = *look.material->GetShader();
    Program* program = shader.Compile(device, look.texture != nullptr);
    if (!program)
        return false;
    DrawState state = shader.State();
    if (look.isFaded)
        state.blend = Blend::Alpha;
    device.SetState(state);
    program->Use(device, {look.material, &frameProperties, &ShaderGlobals(), &shader.Defaults()}, look.texture);
    program->SetMatrices(model, viewProjection);
    return true;
}

void ScenePass::flush() {
    if (!batch.indices.empty() && apply(batchLook, Mat4(1)))
        buffers.Draw(device, std::as_bytes(std::span(batch.vertices)), batch.indices);
    batch.Clear();
}

void ScenePass::WarmUp() {
    warmLooks.clear();
    Assets& assets = The<Assets>();
    for (const auto& [file, model] : The<MeshLibrary>().Models())
        for (const Model::Part& part : model.parts)
            if (const auto look = lookOf(assets.Load<Material>(part.material), nullptr))
                warmUp(*look, part.mesh.get());

    for (const Handle<Renderer>& renderer : The<Scenes>().FindComponents<Renderer>(Search::All))
        if (const auto look = lookOf(renderer->SharedMaterial(), renderer->texture))
            warmUp(*look, renderer->PlacedMesh());

    // Effects that do not exist yet: any of the stock materials, bare or with a picture.
    Texture picture(Image::Blank(2, 2));
    picture.SetMipmapped(true);
    for (const Handle<Material>& material : assets.LoadFolder<Material>("materials"))
        for (Texture* texture : {static_cast<Texture*>(nullptr), &picture})
            if (const auto look = lookOf(material, texture); look && material->GetShader()->IsBatchable())
                warmUp(*look, nullptr);
}

void ScenePass::warmUp(Look look, Mesh* mesh) {
    const Shader& shader = *look.material->GetShader();
    const int indexCount = mesh ? mesh->Bind(device, shader.DrawsOutline()) : 0;
    // Thousands of renderers share a few dozen looks, and a software driver holds memory for each draw call.
    if (!warmLooks.emplace(&shader, look.texture, mesh != nullptr).second)
        return;
    for (const bool isFaded : {false, shader.State().blend == Blend::None}) {
        look.isFaded = isFaded;
        if (mesh && apply(look, glm::scale(Mat4(1), Vec3(0))))
            device.DrawIndexed(std::min(3, indexCount));
        if (!mesh || shader.IsBatchable()) {
            batchLook = look;
            batch.AddSprite({}, {}, {}, Colors::WHITE);
            flush();
        }
    }
}

} // namespace Tarvo
