#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/assets/Asset.h"

namespace Tarvo {

/// A settings asset that announces events. Once disposed it takes no listeners until it is enabled again.
class AssetDispatcher : public SettingsAsset, public virtual IEventDispatcher {
public:
    void onEnable() override { openDispatcher(); }
    void Dispose() override { closeDispatcher(); }
};

} // namespace Tarvo
