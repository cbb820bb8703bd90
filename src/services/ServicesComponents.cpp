/*
 * Adds the services' component and data types to the registry it is given, CoreLevelScriptBase in
 * a call of its own and the rest together in a second one, and keeps no state itself.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/Registry.h"
#include "services/api/AchievementData.h"
#include "services/api/CurrencySettings.h"
#include "services/api/DifficultySettings.h"
#include "services/api/ScoreConfig.h"
#include "services/levels/CoreLevelScriptBase.h"
#include "services/score/MultiplierBehaviour.h"
#include "services/score/ScoreBehaviour.h"

namespace Tarvo {

void RegisterServicesComponents(Registry& registry) {
    registry.Add<CoreLevelScriptBase>();
    registry.Add<AchievementData, CurrencySettings, DifficultySettings, LevelSetting, MultiplierBehaviour,
                 ScoreBehaviour, ScoreConfig>();
}

} // namespace Tarvo
