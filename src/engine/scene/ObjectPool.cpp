/*
 * Lends out instances of templates and takes them back for reuse instead of destroying them. Each
 * stock holds the idle instances of one template, while the loans record which instances are out
 * and the index of the stock they return to. Waking settles the name and the stocks and lists the
 * pool in the engine's ObjectPools, starting makes the preloaded instances, and destruction
 * unlists the pool and destroys its instances. Both ways to spawn go through lend; Despawn
 * reverses it.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void ObjectPool::Stock::Describe(Fields& fields) {
    fields("template", source);
    fields("preload", preload);
}

void ObjectPool::Describe(Fields& fields) {
    fields("poolName", poolName);
    fields("templates", stocks);
}

Handle<ObjectPool> ObjectPool::Find(std::string_view poolName) {
    for (const Handle<ObjectPool>& pool : The<ObjectPools>().all)
        if (pool->poolName == poolName)
            return pool;
    return nullptr;
}

void ObjectPool::onWake() {
    if (poolName.empty())
        poolName = Owner().Name();
    // lend reads source->Name() unchecked and loans refer to stocks by index, so stocks without a
    // template go before the pool can be found.
    std::erase_if(stocks, [](const Stock& stock) { return !stock.source; });
    auto& pools = The<ObjectPools>();
    pools.all.emplace_back(this);
    pools.created.CallGuarded(*this);
}

void ObjectPool::onStart() {
    for (Stock& stock : stocks) {
        // Instances spawned between waking and starting count towards the preload: with a preload
        // of 5 and 2 already made, 3 more follow.
        while (stock.made < stock.preload) {
            const Handle<SceneObject> instance = make(stock);
            if (!instance)
                break;
            stock.idle.push_back(instance);
        }
    }
}

void ObjectPool::onDestroy() {
    std::erase(The<ObjectPools>().all, this);
    // Lent instances may hang under other objects by now, so they would not go with the pool's own
    // object.
    std::vector<Handle<SceneObject>> instances = Spawned();
    for (const Stock& stock : stocks)
        instances.insert(instances.end(), stock.idle.begin(), stock.idle.end());
    for (const Handle<SceneObject>& instance : instances)
        if (instance)
            instance->Destroy();
}

// Leaves the new instance inactive and in neither list: onStart puts it among the idle ones, lend
// among the loans.
Handle<SceneObject> ObjectPool::make(Stock& stock) {
    ++stock.made;
    const Handle<SceneObject> instance = stock.source->Instantiate(&Owner());
    if (instance)
        instance->SetActive(false);
    return instance;
}

Handle<SceneObject> ObjectPool::lend(std::string_view templateName) {
    const auto stock = std::ranges::find(stocks, templateName, [](const Stock& each) { return each.source->Name(); });
    if (stock == stocks.end()) {
        Log::Error("The pool {} has no template \"{}\"", poolName, templateName);
        return nullptr;
    }
    // Instances may have been destroyed from outside. Without this, front() could answer an empty
    // handle while usable instances wait behind it.
    std::erase(stock->idle, nullptr);
    std::erase_if(loans, [](const Loan& loan) { return !loan.instance; });

    // The one that has rested longest, so that what it left behind, such as a fading trail, has had time to end.
    const Handle<SceneObject> instance = stock->idle.empty() ? make(*stock) : stock->idle.front();
    if (!instance)
        return nullptr;
    // Does nothing for an instance that was just made, since that one was never idle.
    std::erase(stock->idle, instance.Get());
    loans.push_back({instance, static_cast<size_t>(stock - stocks.begin())});
    // Despawn leaves an instance wherever it was moved to while it was out, so it is brought back
    // here.
    instance->SetParent(&Owner(), Keep::Local);
    return instance;
}

Handle<SceneObject> ObjectPool::Spawn(std::string_view templateName) {
    const Handle<SceneObject> instance = lend(templateName);
    if (instance)
        instance->SetActive(true);
    return instance;
}

Handle<SceneObject> ObjectPool::Spawn(std::string_view templateName, const Vec3& position, const Quat& rotation) {
    const Handle<SceneObject> instance = lend(templateName);
    if (instance) {
        instance->SetPosition(position);
        instance->SetRotation(rotation);
        instance->SetActive(true);
    }
    return instance;
}

void ObjectPool::Despawn(SceneObject* instance) {
    const auto loan = std::ranges::find(loans, instance, [](const Loan& each) { return each.instance.Get(); });
    // A null argument would match a loan whose instance is gone, hence the separate check. A
    // second Despawn of the same instance finds no loan, so it cannot become idle twice.
    if (!instance || loan == loans.end())
        return;
    Stock& stock = stocks[loan->stock];
    loans.erase(loan);
    instance->SetActive(false);
    stock.idle.emplace_back(instance);
}

void ObjectPool::DespawnAll() {
    // Spawned answers a list of its own, so Despawn may erase from the loans during the walk.
    for (const Handle<SceneObject>& instance : Spawned())
        Despawn(instance);
}

bool ObjectPool::IsSpawned(const SceneObject* instance) const {
    return instance && std::ranges::any_of(loans, [&](const Loan& loan) { return loan.instance == instance; });
}

int ObjectPool::MadeCount() const {
    int count = 0;
    for (const Stock& stock : stocks)
        count += stock.made;
    return count;
}

std::vector<Handle<SceneObject>> ObjectPool::Spawned() const {
    std::vector<Handle<SceneObject>> instances;
    for (const Loan& loan : loans)
        if (loan.instance)
            instances.push_back(loan.instance);
    return instances;
}

std::vector<Handle<Template>> ObjectPool::Templates() const {
    std::vector<Handle<Template>> templates;
    templates.reserve(stocks.size());
    for (const Stock& stock : stocks)
        templates.push_back(stock.source);
    return templates;
}

} // namespace Tarvo
