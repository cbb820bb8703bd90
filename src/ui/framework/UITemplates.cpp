/*
 * Loads templates by path, makes instances of them and hangs components under the main canvas,
 * reporting failure by an empty handle or false.
 */
#include "ui/framework/UITemplates.h"

#include "core/config/CoreGameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "ui/framework/UIMainCanvas.h"

namespace Tarvo {

Handle<SceneObject> InstantiateTemplate(std::string_view path) {
    const Handle<Template> source = The<Assets>().Load<Template>(path);
    return source ? source->Instantiate() : nullptr;
}

Handle<SceneObject> InstantiateUI(std::string_view templateName) {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    if (!config)
        return nullptr;
    // The two parts are joined with nothing between them, so the root path must bring its own
    // separator.
    const std::string path = config->UITemplatesRootPath() + std::string(templateName);
    const Handle<SceneObject> instance = InstantiateTemplate(path);
    if (!instance)
        Log::Error("Error : could not load the UI template {}", path);
    return instance;
}

bool AddToMainCanvas(Component& element) {
    // This may build the canvas, which itself goes through InstantiateUI; that function must
    // therefore not depend on the canvas.
    const Handle<UIMainCanvas> canvas = UIMainCanvas::Instance();
    if (!canvas) {
        Log::Error("Error : could not load canvas");
        return false;
    }
    canvas->AddChild(&element);
    return true;
}

} // namespace Tarvo
