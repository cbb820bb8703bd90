#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Routine.h"
#include "presentation/api/ShadingMode.h"
#include "roads/api/GraphicsEvent.h"

#include <memory>
#include <string>

namespace Tarvo {

class Material;
class Mesh;
class MeshRenderer;
class PropsMeshDataBehaviour;
class Renderer;
class Shader;
class Texture;

TARVO_ENUM(TextureMode, NONE, TRIPLANAR, NORMAL);

/// A piece of the runner world that can be drawn through the combined mesh of its id: it keeps a copy of its mesh data
/// for merging and manages its material. A combinable props mesh that does not protect its material has no renderer or
/// material of its own at run time. Main thread only; the merge reads its data through PropsMeshDataBehaviour::Share.
class PropsMeshAbstractComponent : public ComponentDispatcher {
public:
    PropsMeshAbstractComponent();
    ~PropsMeshAbstractComponent() override;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

    /// Puts it back as it woke, active; the combined mesh is not told.
    virtual void Reset();
    virtual bool CamCombine() const { return isCombinable; }
    virtual Handle<Tarvo::Mesh> Mesh() const { return nullptr; }
    virtual Handle<Renderer> PropsRenderer() const { return nullptr; }

    /// Makes the mesh data when it is missing, and takes the placement.
    void InitMeshData();
    /// Copies the mesh anew and marks the data for merging.
    void SetDirty();
    void SetCombinable(bool flag);
    void SetIsAnimated(bool flag);
    /// Takes the placement at the end of every frame while it is combinable and animated.
    void EnableUpdate(bool flag);
    /// A hidden renderer means that the combined mesh draws it, so the data follows it every frame.
    void EnableRenderer(bool flag);

    void SetBasicTexture(Handle<Texture> texture);
    void SetTriplanarTextures(Handle<Texture> top, Handle<Texture> sides);
    void SetShadingMode(Tarvo::ShadingMode mode);
    void SetTint(const Color& color);
    void SetRenderQ(int queue);
    void SetRenderQ(CombinedMeshId id);

    void Enable();
    void Disable();
    void ScaleToZero();
    /// An invisible props mesh is left out of its combined mesh.
    void SetInvisible(bool flag) { isInvisible = flag; }
    bool IsInvisible() const { return isInvisible; }
    void ResetOriginalScale();
    void ResetOriginalLocalPosition();

    /// An empty box at the origin without a renderer.
    Box RendererBounds() const;
    SceneObject& MeshTransform() const { return transform(); }
    Tarvo::ShadingMode ShadingMode() const { return shadingMode; }
    Tarvo::TextureMode TextureMode() const { return textureMode; }
    /// -1 without a material.
    int RenderQ();
    const std::string& RootName() const { return rootName; }
    CombinedMeshId MeshId() const { return meshId; }
    void SetMeshId(CombinedMeshId id) { meshId = id; }
    bool IsAnimated() const { return isAnimated; }
    bool IsUpdating() const { return updateRoutine.IsRunning(); }
    /// Empty until the data is made.
    PropsMeshDataBehaviour* MeshData() const { return meshData.get(); }
    Handle<Texture> BasicTexture() const { return textureBasic; }
    /// The material that it manages: its renderer's own, in authoring views or when protected; empty otherwise.
    Handle<Material> ManagedMaterial();

protected:
    /// Copies the placement into the mesh data, marking it dirty when it moved.
    virtual void updateMeshData();
    void initMeshData();
    void applyShader();

    Vec3 prevPos{0};
    Quat prevRot{1, 0, 0, 0};
    Vec3 prevScale{0};
    Tarvo::TextureMode textureMode = Tarvo::TextureMode::NONE;
    Handle<Shader> shader;
    Color tint{1, 1, 1, 1};
    Vec3 originalScale{0};
    std::string rootName;
    Vec3 originalLocalPosition{0};
    bool isInvisible = false;
    bool autoShader = true;
    RoutineHandle updateRoutine;
    Handle<Material> cachedMaterial;
    bool isAnimated = true;
    Handle<Texture> textureTriTop;
    Handle<Texture> textureTriSides;
    Handle<Texture> textureBasic;
    float blendSharpness = 10;
    float topScale = 5;
    float sidesScale = 3;
    bool protectMaterial = false;
    std::unique_ptr<PropsMeshDataBehaviour> meshData;
    bool isCombinable = true;
    Tarvo::ShadingMode shadingMode = Tarvo::ShadingMode::OPAQUE;
    CombinedMeshId meshId = CombinedMeshId::NONE;

private:
    Routine update();
    void switchTextureMode(Tarvo::TextureMode mode);
    void applyTriplanarParameters();
    Handle<Shader> chooseShader();
};

/// A props mesh on a mesh renderer, whose mesh it merges.
class PropsMeshComponent : public PropsMeshAbstractComponent {
public:
    void onWake() override;
    void onDestroy() override;

    bool CamCombine() const override;
    Handle<Tarvo::Mesh> Mesh() const override;
    Handle<Renderer> PropsRenderer() const override;

protected:
    Handle<MeshRenderer> meshRenderer;
};

} // namespace Tarvo
