#pragma once

#include "core/actors/BasicGameActor.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/behaviours/CustomBehaviours.h"

#include <memory>
#include <vector>

namespace Tarvo {

class IRunLogicProvider;

/// Serves the runners their behaviours by type. The designers' tuned assets, loaded once from DATA/BEHAVIOURS/ and one
/// folder per kind, are shared: every request for a type gets its one asset, state and listeners included. A type
/// without an asset gets a new instance from the built-in defaults on every request, with a warning. It also makes the
/// custom behaviours that serve tuning.
///
/// It owns what it makes, the custom behaviours and the instances it hands out alike, for its whole life; the assets
/// belong to the asset store. Main thread only.
class GameplayBehaviourFactory final : public BasicGameActor, public IGameplayBehaviourFactory {
public:
    static constexpr std::string_view behavioursDataPath = "DATA/BEHAVIOURS/";

    /// The run logic gives the lanes their width. Loads the assets; does nothing once initialised.
    void InitGameActor(Handle<IRunLogicProvider> runLogic);
    /// Idles every loaded asset and drops its listeners. They stay initialised, and are served again.
    void Reset() override;
    void Dispose() override;

    Handle<IJumper> GetJumpBehaviour(JumpBehaviourType type) override { return GetJumpBehaviourMutable(type); }
    Handle<ISpeeder> GetSpeedBehaviour(SpeedBehaviourType type) override { return GetSpeedBehaviourMutable(type); }
    Handle<ICorridorSwitcher> GetCorridorSwitchBehaviour(SwitchCorridorBehaviourType type) override {
        return GetSwitchCorridorBehaviourMutable(type);
    }
    Handle<IRoller> GetRollBehaviour(RollBehaviourType type) override { return GetRollBehaviourMutable(type); }
    /// A new one for each request; only the character turns.
    Handle<IIntersectionTurner> GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType type) override;

    Handle<JumpBehaviour> GetJumpBehaviourMutable(JumpBehaviourType type);
    Handle<SpeedBehaviour> GetSpeedBehaviourMutable(SpeedBehaviourType type);
    /// Set to the road's width and put back on its initial lane, or held on its own.
    Handle<SwitchCorridorBehaviour> GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType type);
    Handle<RollBehaviour> GetRollBehaviourMutable(RollBehaviourType type);

    // For tuning. With an index of 0 or more, the custom behaviour there, clamped into the list, once there is one.
    // Otherwise a new one, tuned as `copy` when that is initialised, else as the character's.
    Handle<CustomJumpBehaviour> GetCustomJumpBehaviour(int index, Handle<JumpBehaviour> copy);
    Handle<CustomSpeedBehaviour> GetCustomSpeedBehaviour(int index, Handle<SpeedBehaviour> copy);
    Handle<CustomSwitchCorridorBehaviour> GetCustomSwitchCorridorBehaviour(int index,
                                                                           Handle<SwitchCorridorBehaviour> copy);
    Handle<CustomRollBehaviour> GetCustomRollBehaviour(int index, Handle<RollBehaviour> copy);

    template <class T>
    using CustomList = std::vector<std::shared_ptr<T>>;
    const CustomList<CustomJumpBehaviour>& CustomJumpBehaviours() const { return customJumpBehaviours; }
    const CustomList<CustomSpeedBehaviour>& CustomSpeedBehaviours() const { return customSpeedBehaviours; }
    const CustomList<CustomSwitchCorridorBehaviour>& CustomSwitchCorridorBehaviours() const {
        return customSwitchCorridorBehaviours;
    }
    const CustomList<CustomRollBehaviour>& CustomRollBehaviours() const { return customRollBehaviours; }

private:
    /// The loaded assets of one kind, by type, the first of a type in load order.
    template <class T>
    using Loaded = std::vector<Handle<T>>;

    template <class T>
    void load(std::string_view folder, Loaded<T>& assets);
    template <class T, class Type>
    Handle<T> serve(Type type, const Loaded<T>& assets, std::string_view kind);
    template <class T>
    Handle<T> make();
    template <class T>
    Handle<T> custom(CustomList<T>& list, int index);

    void initialise(JumpBehaviour& jump, JumpBehaviourType type) const;
    void initialise(SpeedBehaviour& speed, SpeedBehaviourType type) const;
    void initialise(SwitchCorridorBehaviour& switcher, SwitchCorridorBehaviourType type) const;
    void initialise(RollBehaviour& roll, RollBehaviourType type) const;
    float roadWidth() const;

    Handle<IRunLogicProvider> runLogic;
    CustomList<CustomJumpBehaviour> customJumpBehaviours;
    CustomList<CustomSpeedBehaviour> customSpeedBehaviours;
    CustomList<CustomSwitchCorridorBehaviour> customSwitchCorridorBehaviours;
    CustomList<CustomRollBehaviour> customRollBehaviours;
    Loaded<JumpBehaviour> jumpBehaviours;
    Loaded<SpeedBehaviour> speedBehaviours;
    Loaded<SwitchCorridorBehaviour> switchCorridorBehaviours;
    Loaded<RollBehaviour> rollBeheviours;
    /// What it made for types without an asset, and the turners.
    std::vector<std::shared_ptr<Object>> runtimeInstances;
};

} // namespace Tarvo
