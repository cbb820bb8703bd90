/*
 * Keeps the loaded texture sets in texturesByLevel, the general one under level 0. A load request
 * is answered at once if the set counts as loaded; otherwise loadBundle() reads the bundle's list
 * and then its pictures over several frames, and stores the set only when it is whole. Listeners
 * learn the outcome from an event. InitGameActor() must come before a load, since the bundle's
 * file name depends on the quality provider. Lookups do not load anything: they log an error and
 * return null for a missing texture.
 */
#include "flow/loading/TextureManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "flow/api/IQualityProvider.h"
#include "flow/api/PreloadEvent.h"
#include "presentation/world/ShaderTable.h"

namespace Tarvo {
namespace {

constexpr std::string_view BUNDLE_FOLDER = "1_TEXTURES/";
constexpr int FIRST_LEVEL = 1;

struct BundleEntry {
    std::string name;
    std::string file;
};

/// Nothing, with the reason logged, for a bundle that cannot be used.
std::vector<BundleEntry> readBundle(const std::string& name, int level) {
    const std::string path = std::string(BUNDLE_FOLDER) + name;
    if (!The<Assets>().Locate(path)) {
        Log::Error("Texture Manager error - bundle loading.. : there is no file {}", path);
        return {};
    }
    std::vector<BundleEntry> entries;
    try {
        const Data bundle = The<Assets>().ReadJson(path);
        for (const auto& [texture, picture] : bundle.AsRecord())
            entries.push_back({texture, std::string(picture.AsText()).append(Texture::EXTENSION)});
    } catch (const ContentError&) {
        Log::Error(
            "Texture Manager error : the file was fetched but holds no bundle : {} --level_index : {} --path : {}",
            name, level, path);
        // Entries read before the failure are dropped too, so a damaged bundle is not used in
        // part.
        return {};
    }
    if (entries.empty())
        Log::Error("Texture Manager error : no textures were found in bundle.");
    return entries;
}

// A failure becomes null instead of an exception, so loadBundle() can carry on with the other
// pictures and report at the end.
std::shared_ptr<Asset> readTexture(const std::string& file) {
    try {
        return Texture::LoadAsset(The<Assets>(), file);
    } catch (const std::exception& failure) {
        Log::Error("Texture Manager error - bundle loading.. : {}", failure.what());
        return nullptr;
    }
}

} // namespace

Handle<Shader> TextureManager::GetShader(ShadingMode mode, ShaderId id) {
    return The<ShaderTable>().GetShader(mode, id);
}

void TextureManager::InitGameActor(Handle<IQualityProvider> quality) {
    if (std::exchange(isInit, true))
        return;
    qualityProvider = quality;
    The<ShaderTable>().Load();
    setReadyForGameInit();
}

void TextureManager::Reset() {
    UnloadLevelTextures(FIRST_LEVEL);
    UnloadGeneralTextures();
    BasicComponentGameActor::Reset();
}

void TextureManager::onDestroy() {
    texturesByLevel.clear();
    // The shader table is cleared only if this manager was initialised, and so had loaded it.
    if (isInit)
        The<ShaderTable>().Clear();
    BasicComponentGameActor::onDestroy();
}

void TextureManager::LoadGeneralTextures() {
    if (HasLoadedGeneralTextures())
        DispatchEvent(PreloadEvent::EVT_DID_REFRESH_GENERAL_TEXTURES);
    else
        StartRoutine(loadBundle(GENERAL));
}

void TextureManager::LoadLevelTextures(int level) {
    if (HasLoadedLevelTextures(level))
        notify(PreloadEvent::EVT_DID_REFRESH_LEVEL_TEXTURES, level);
    else
        StartRoutine(loadBundle(level));
}

std::string TextureManager::bundleName(int level) const {
    std::string quality(NameOf(qualityProvider->CurrentBundleQuality()));
    // The letters go through unsigned char because std::tolower is undefined for negative values.
    // For level 3 the result is "3." and the quality's name in lower case.
    std::ranges::transform(quality, quality.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return (level == GENERAL ? "general" : std::to_string(level)) + "." + quality;
}

Routine TextureManager::loadBundle(int level) {
    co_await NextFrame{};
    const std::vector<BundleEntry> entries = readBundle(bundleName(level), level);
    TextureSet textures;
    // An empty list covers a missing, unreadable or empty bundle, and leads to the error event
    // below.
    bool isWhole = !entries.empty();
    for (const BundleEntry& entry : entries) {
        // One picture a frame keeps the loading screen moving.
        co_await NextFrame{};
        const std::shared_ptr<Asset> texture = readTexture(entry.file);
        // The loop goes on after a failed picture, so that each broken file is logged in one
        // attempt.
        isWhole = isWhole && texture;
        textures.try_emplace(entry.name, texture);
    }
    if (!isWhole) {
        // Nothing is stored: the textures read so far are released with the local set, and the
        // level still counts as not loaded.
        notify(BasicEventTypes::ERROR, level);
        co_return;
    }
    // Two requests made before the first has finished both load. merge() keeps the textures
    // already stored under a name, so those handed out by GetLevelTexture() are not replaced.
    texturesByLevel[level].merge(textures);
    notify(level == GENERAL ? PreloadEvent::EVT_DID_REFRESH_GENERAL_TEXTURES
                            : PreloadEvent::EVT_DID_REFRESH_LEVEL_TEXTURES,
           level);
}

void TextureManager::UnloadGeneralTextures() {
    drop(GENERAL);
}

void TextureManager::UnloadLevelTextures(int level) {
    drop(level);
    // Sent even when there was no set to drop.
    notify(PreloadEvent::EVT_DID_REMOVE_LEVEL_TEXTURES, level);
}

void TextureManager::drop(int level) {
    if (texturesByLevel.erase(level) > 0)
        Log::Info("Unload bundle : {}", bundleName(level));
}

Handle<Texture> TextureManager::GetLevelTexture(int level, std::string_view name) const {
    // A level's bundle must name its textures with the level in front: "road" for level 2 is
    // looked up as "2_road".
    const std::string key = fmt::format("{}_{}", level, name);
    const Handle<Texture> texture = find(level, key);
    if (!texture)
        Log::Error("Texture Manager error : Cannot get texture for level : {} and name {}. Returnning null", level,
                   key);
    return texture;
}

Handle<Texture> TextureManager::GetGeneralTexture(std::string_view name) const {
    const Handle<Texture> texture = find(GENERAL, name);
    if (!texture)
        Log::Error("Texture Manager error : no textures were loaded. Cannot get texture for name {}. Returnning null",
                   name);
    return texture;
}

bool TextureManager::HasLoadedLevelTextures(int level) const {
    // With natural roads turned off every set counts as loaded, the general one included. Load
    // requests are then answered without reading a file, so a true result does not promise that a
    // lookup finds a texture.
    return !CoreGameConfig::Instance()->IsNaturalRoadsEnabled() || texturesByLevel.contains(level);
}

Handle<Texture> TextureManager::find(int level, std::string_view name) const {
    const auto set = texturesByLevel.find(level);
    if (set == texturesByLevel.end())
        return nullptr;
    const auto entry = set->second.find(name);
    // An asset of another type gives null as well, just like a missing name.
    return entry == set->second.end() ? nullptr : dynamic_cast<Texture*>(entry->second.get());
}

void TextureManager::notify(std::string_view type, int level) {
    PreloadEvent event;
    event.LevelIndex = level;
    DispatchEvent(type, event);
}

} // namespace Tarvo
