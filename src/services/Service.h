#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/actors/BasicGameActor.h"

namespace Tarvo {

/// What the services share: they are ready as soon as their init has run, and are reset when they are disposed.
template <class Actor>
class BasicService : public Actor {
public:
    void Dispose() override {
        this->Reset();
        Actor::Dispose();
    }

protected:
    void finishInit() {
        this->isInit = true;
        this->setReadyForGameInit();
    }
};

using Service = BasicService<BasicGameActor>;
using ComponentService = BasicService<BasicComponentGameActor>;

} // namespace Tarvo
