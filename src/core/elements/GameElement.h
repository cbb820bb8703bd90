#pragma once

#include "core/events/AssetDispatcher.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/IPoolable.h"
#include "core/text/IdHelper.h"
#include "core/text/JsonObject.h"
#include "engine/math/Color.h"

namespace Tarvo {

class CoreGame;

/// A logic record with an init flag and an id.
class IGameElement : public virtual Object {
public:
    virtual bool IsInit() const = 0;
    virtual void InitGameElement() = 0;
    virtual std::int64_t UniqueId() const = 0;

protected:
    static Handle<CoreGame> coreGame();
};

/// What plain and asset elements have in common.
template <class Dispatcher>
class BasicGameElement : public Dispatcher,
                         public virtual IGameElement,
                         public virtual IPoolable,
                         public virtual IJson {
public:
    bool IsInit() const final { return isInit; }
    void InitGameElement() override { isInit = true; }
    std::int64_t UniqueId() const final { return uniqueId; }
    void Reset() override { isInit = false; }
    JsonObject* GetJsonObject() override { return nullptr; }

    void Dispose() override {
        isInit = false;
        Dispatcher::Dispose();
    }

protected:
    bool isInit = false;
    std::int64_t uniqueId = IdHelper::GenerateUID();
};

/// An element that is a plain object. It keeps its id when its pool hands it out again.
class GameElement : public BasicGameElement<EventDispatcher> {};

/// An element that is a settings asset. It gets a new id whenever it is loaded.
class AssetGameElement : public BasicGameElement<AssetDispatcher> {
public:
    void Describe(Fields& fields) override;
    void onEnable() override;

protected:
    /// Marks it in authoring views.
    Color gizmoColor{1, 0, 0, 1};
};

/// An event about one element.
struct GameElementEvent : IEventData {
    static constexpr std::string_view EVT_GAME_ELEMENT_POOL_UPDATE = "EVT_GAME_ELEMENT_POOL_UPDATE";

    Handle<IGameElement> Element;
};

} // namespace Tarvo
