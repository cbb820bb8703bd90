#include "ui/UIComponents.h"

#include "engine/scene/Registry.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UILoader.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UIText.h"

namespace Tarvo {

void RegisterUIComponents(Registry& registry) {
    // Framework
    registry.Add<UIMainCanvas, UIPopupBase, UIButton, UIText, UIProgress, UILoader>();

    // In a game

    // At the hub
}

} // namespace Tarvo
