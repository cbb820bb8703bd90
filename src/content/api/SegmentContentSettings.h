#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"

#include <string>

namespace Tarvo {

/// Where one family of road objects comes from: the pool template's path and the pool's name, and the template spawned
/// when an item has no name of its own.
struct SegmentContentBaseSettings {
    bool isEnabled = true;
    std::string poolPath;
    std::string poolName;
    std::string defaultTemplateName;

    bool IsEnabled() const { return isEnabled; }
    const std::string& PoolPath() const { return poolPath; }
    const std::string& PoolName() const { return poolName; }
    const std::string& DefaultTemplateName() const { return defaultTemplateName; }

    void Describe(Fields& fields) {
        fields("isEnabled", isEnabled);
        fields("poolPath", poolPath);
        fields("poolName", poolName);
        fields("defaultTemplateName", defaultTemplateName);
    }
};

struct SegmentContentCoinsSettings : SegmentContentBaseSettings {};
struct SegmentContentTrapsSettings : SegmentContentBaseSettings {};
struct SegmentContentDecorSettings : SegmentContentBaseSettings {};
struct SegmentContentSpeedSettings : SegmentContentBaseSettings {};

/// The four families' settings, as the configuration holds them.
class SegmentContentSettings final : public SettingsAsset {
public:
    SegmentContentCoinsSettings coinsSettings;
    SegmentContentTrapsSettings trapsSettings;
    SegmentContentDecorSettings decorSettings;
    SegmentContentSpeedSettings speedSettings;

    const SegmentContentCoinsSettings& CoinsSettings() const { return coinsSettings; }
    const SegmentContentTrapsSettings& TrapsSettings() const { return trapsSettings; }
    const SegmentContentDecorSettings& DecorSettings() const { return decorSettings; }
    const SegmentContentSpeedSettings& SpeedSettings() const { return speedSettings; }

    void Describe(Fields& fields) override {
        fields("coinsSettings", coinsSettings);
        fields("trapsSettings", trapsSettings);
        fields("decorSettings", decorSettings);
        fields("speedSettings", speedSettings);
    }
};

} // namespace Tarvo
