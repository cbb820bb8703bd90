/*
 * Announces the disposal first, while listeners are still attached, then destroys the owner.
 */
#include "core/events/ComponentDispatcher.h"

namespace Tarvo {

void ComponentDispatcher::Dispose() {
    DispatchEvent(BasicEventTypes::WILL_DISPOSE);
    Owner().Destroy();
}

} // namespace Tarvo
