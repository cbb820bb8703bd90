#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Object.h"

#include <vector>

namespace Tarvo {

/// Keeps the game's time still for as long as anybody holds it, whoever else sets the time scale meanwhile.
/// Reach it with The<GameFreeze>().
class GameFreeze : public virtual Object {
public:
    GameFreeze();

    void Hold(Object& holder);
    /// The time runs again, at full speed, unless somebody else holds it.
    void Release(Object& holder);
    bool IsHeldBy(const Object& holder) const;
    /// Whether anybody still there holds it.
    bool IsHeld() const;

private:
    void enforce();

    std::vector<Handle<Object>> holders;
};

} // namespace Tarvo
