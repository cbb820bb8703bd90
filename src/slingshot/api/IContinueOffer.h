#pragma once

#include "engine/base/Object.h"

namespace Tarvo {

/// A game that holds its continue popup back after EVT_WILL_SHOW_POPUP_CONTINUE, until it is told to open it.
class IContinueOffer : public virtual Object {
public:
    virtual void FinishPopupContinue() = 0;
};

} // namespace Tarvo
