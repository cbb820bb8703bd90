#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Template.h"

namespace Tarvo {

/// A named pool of instances of a few templates. It grows on demand, and its instances are destroyed with it, wherever
/// they hang by then. Instances wake when they are made; the preloaded ones are made when the pool starts.
class ObjectPool final : public Component {
public:
    /// Ahead of the components that look pools up when they wake.
    static constexpr int EXECUTION_ORDER = -500;

    static Handle<ObjectPool> Find(std::string_view poolName);

    const std::string& PoolName() const { return poolName; }

    /// An active instance of the template with that file name, under the pool's object.
    /// Empty, with an error logged, when the pool has no such template.
    Handle<SceneObject> Spawn(std::string_view templateName);
    /// The same, placed in the world before it is activated.
    Handle<SceneObject> Spawn(std::string_view templateName, const Vec3& position, const Quat& rotation = {});
    /// Deactivates the instance at once. Ignored unless it is out of this pool.
    void Despawn(SceneObject* instance);
    void DespawnAll();

    bool IsSpawned(const SceneObject* instance) const;
    /// In the order in which they were spawned.
    std::vector<Handle<SceneObject>> Spawned() const;
    /// The instances made so far, lent or idle.
    int MadeCount() const;
    std::vector<Handle<Template>> Templates() const;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onStart() override;
    void onDestroy() override;

private:
    struct Stock {
        Handle<Template> source;
        int preload = 0;
        int made = 0;
        std::vector<Handle<SceneObject>> idle;

        void Describe(Fields& fields);
    };

    struct Loan {
        Handle<SceneObject> instance;
        size_t stock;
    };

    Handle<SceneObject> make(Stock& stock);
    Handle<SceneObject> lend(std::string_view templateName);

    /// The object's name, unless it is set.
    std::string poolName;
    std::vector<Stock> stocks;
    std::vector<Loan> loans;
};

/// The pools that exist.
struct ObjectPools {
    std::vector<Handle<ObjectPool>> all;
    Signal<ObjectPool&> created;
};

} // namespace Tarvo
