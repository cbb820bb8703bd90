#pragma once

#include "core/game/CoreGameScript.h"

namespace Tarvo {

/// The start scene's script: it asks for the first step at the end of each start-up phase, and leaves on arrival.
class CoreGameInitScript final : public CoreGameScript, public virtual IGameInitProgressAware {
public:
    void OnGameInitStart() override {}
    void OnGameInitProgress(float, std::string_view) override {}
    void OnGameInitEnd() override;

private:
    void destroy();
};

} // namespace Tarvo
