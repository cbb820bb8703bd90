#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// Loads a bank file into the mixer when it wakes. The sounds stay for the rest of the game.
class SoundBank final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void onWake() override;

    std::string bank;
};

} // namespace Tarvo
