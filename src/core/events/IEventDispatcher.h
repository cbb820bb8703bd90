#pragma once

#include "core/IDisposable.h"
#include "core/events/Listener.h"

#include <memory>

namespace Tarvo {

/// Whatever announces events. Interfaces inherit it virtually; a class gets it from one of its three owners, which say
/// when it takes listeners and what disposal means: EventDispatcher, ComponentDispatcher and AssetDispatcher.
///
/// A dispatch is synchronous, catches nothing and allocates nothing. It serves the listeners kind by kind, each kind as
/// it stands when its turn comes, and then the listeners of all events. Main thread only.
class IEventDispatcher : public virtual IDisposable {
public:
    ~IEventDispatcher() override;

    /// `spawner->AddEventListener(SlingshotEvent::EVT_BOSS_DESTROY, this, &Root::onBossDestroyed)`, or an owner and a
    /// closure; Listener has the signatures. Adding one again moves it to the end. It ends with its receiver.
    /// False while the dispatcher takes no listeners.
    template <class Receiver, class Function>
    bool AddEventListener(std::string_view type, const Receiver& receiver, Function function) {
        return AddEventListener(type, Listener(receiver, std::move(function)));
    }
    bool AddEventListener(std::string_view type, Listener listener);

    /// Answers whether the type had listeners of that kind, not whether this one was among them.
    template <class Receiver, class Member>
        requires std::is_member_function_pointer_v<Member>
    bool RemoveEventListener(std::string_view type, const Receiver& receiver, Member member) {
        return RemoveEventListener(type, Listener(receiver, member));
    }
    bool RemoveEventListener(std::string_view type, const Listener& listener);

    /// For every event: `AddListener({this, &Log::onAnyEvent})`.
    bool AddListener(EventListenerWithTypeAndTargetAndData listener);
    bool RemoveListener(const EventListenerWithTypeAndTargetAndData& listener);

    void RemoveAllListeners();
    /// Leaves the listeners of all events.
    void RemoveAllListeners(std::string_view type);

    void DispatchEvent(std::string_view type, IEventData* data = nullptr);
    void DispatchEvent(std::string_view type, IEventData& data) { DispatchEvent(type, &data); }

    /// Those whose receivers still exist.
    int CountListeners() const;

protected:
    IEventDispatcher();
    /// Listeners belong to the original, like handles.
    IEventDispatcher(const IEventDispatcher&);
    IEventDispatcher& operator=(const IEventDispatcher&) { return *this; }

    /// Drops the listeners and takes no more.
    void closeDispatcher();
    /// Starts afresh, with no listeners.
    void openDispatcher();
    bool isDispatcherClosed() const { return isClosed; }
    virtual bool takesListeners() const { return !isClosed; }
    /// Has listeners see another object as the sender.
    void setDispatchTarget(IEventDispatcher* target) { dispatchTarget = target; }

private:
    struct Table;

    Table& ensureTable();

    /// Made for the first listener.
    std::unique_ptr<Table> listenerTable;
    Handle<IEventDispatcher> dispatchTarget;
    bool isClosed = false;
};

/// The sender as a T; null when it is something else.
template <class T>
T* As(IEventDispatcher& target) {
    return dynamic_cast<T*>(&target);
}

} // namespace Tarvo
