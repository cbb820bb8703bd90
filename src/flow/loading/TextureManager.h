#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "flow/api/ITextureProvider.h"
#include "presentation/api/ShadingMode.h"

#include <map>

namespace Tarvo {

class Asset;
class IQualityProvider;
class Shader;

/// Loads and drops the texture sets: a general one, and one for each level. A set's bundle is a file in 1_TEXTURES/
/// that gives each texture's name and picture. The set owns its textures, so dropping it frees them at once.
class TextureManager final : public BasicComponentGameActor, public ITextureManager {
public:
    static Handle<Shader> GetShader(ShadingMode mode, ShaderId id);

    void InitGameActor(Handle<IQualityProvider> quality);
    void Reset() override;
    void onDestroy() override;

    void LoadLevelTextures(int level) override;
    void LoadGeneralTextures() override;
    void UnloadGeneralTextures() override;
    void UnloadLevelTextures(int level) override;

    Handle<Texture> GetLevelTexture(int level, std::string_view name) const override;
    Handle<Texture> GetGeneralTexture(std::string_view name) const override;
    bool HasLoadedGeneralTextures() const override { return HasLoadedLevelTextures(GENERAL); }
    bool HasLoadedLevelTextures(int level) const override;

private:
    static constexpr int GENERAL = 0;

    using TextureSet = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

    std::string bundleName(int level) const;
    Routine loadBundle(int level);
    void drop(int level);
    Handle<Texture> find(int level, std::string_view name) const;
    void notify(std::string_view type, int level);

    /// None is empty.
    std::map<int, TextureSet> texturesByLevel;
    Handle<IQualityProvider> qualityProvider;
};

} // namespace Tarvo
