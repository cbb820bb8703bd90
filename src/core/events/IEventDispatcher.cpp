/*
 * Keeps a dispatcher's listeners in a lazily made table, one immutable list per event type and one
 * for all events. Adding and removing build a new list and raise the table's version; a running
 * dispatch holds its list by shared pointer and compares versions after each kind of listener.
 * Lists per type stay sorted by kind, which the binary searches rely on. Closing empties the table
 * but does not delete it, so a dispatch in progress can go on reading it.
 */
#include "core/events/IEventDispatcher.h"

#include "core/events/EventMonitor.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <map>

namespace Tarvo {

namespace {

/// In order of kind, then of registration.
using Listeners = std::vector<Listener>;

/// Most event names share a long prefix, so their lengths tell them apart sooner than their letters.
struct ShorterFirst {
    using is_transparent = void;
    // EVT_READY, with 9 characters, sorts before EVT_CHANGE with 10; only equal lengths, as with
    // EVT_ERROR and EVT_READY, compare letters.
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

/// Also leaves out those whose receivers are gone.
Listeners Without(const Listeners& listeners, const Listener& unwanted) {
    Listeners rest;
    // The extra place is for the listener that an add puts in next, so that it causes no second
    // allocation.
    rest.reserve(listeners.size() + 1);
    std::ranges::copy_if(listeners, std::back_inserter(rest),
                         [&](const Listener& listener) { return listener && listener != unwanted; });
    return rest;
}

} // namespace

/// Its lists are replaced, never changed in place, so a dispatch only has to hold on to the one that it serves.
struct IEventDispatcher::Table {
    using List = std::shared_ptr<const Listeners>;

    List Find(std::string_view type) const {
        const auto found = byType.find(type);
        return found == byType.end() ? nullptr : found->second;
    }

    void Store(std::string_view type, Listeners listeners) {
        Replace(byType[std::string(type)], std::move(listeners));
        // Indexing creates an entry even for an unknown type, so an empty result is erased again.
        // A type in the map therefore has at least one listener in its list.
        if (const auto entry = byType.find(type); !entry->second)
            byType.erase(entry);
    }

    void Replace(List& list, Listeners listeners) {
        ++version;
        list = listeners.empty() ? nullptr : std::make_shared<const Listeners>(std::move(listeners));
    }

    std::map<std::string, List, ShorterFirst> byType;
    List forAllEvents;
    /// Tells a running dispatch that its list may be out of date.
    std::uint32_t version = 0;
};

IEventDispatcher::IEventDispatcher() = default;
// A copy starts open, with no table and no dispatch target, even when the original is closed.
IEventDispatcher::IEventDispatcher(const IEventDispatcher&) : Object(), IDisposable() {}
IEventDispatcher::~IEventDispatcher() = default;

IEventDispatcher::Table& IEventDispatcher::ensureTable() {
    if (!listenerTable) {
        listenerTable = std::make_unique<Table>();
        // Happens once, with the table. A dispatcher whose first listener arrives while there is
        // no engine stays unknown to the monitor.
        if (Engine* engine = Engine::CurrentIfAny())
            engine->Get<EventMonitor>().watch(*this);
    }
    return *listenerTable;
}

bool IEventDispatcher::AddEventListener(std::string_view type, Listener listener) {
    if (!takesListeners() || !listener)
        return false;
    Table& table = ensureTable();
    const Table::List present = table.Find(type);
    Listeners next = present ? Without(*present, listener) : Listeners();
    // The new listener goes behind the last of its kind: kind 2 added to kinds 0, 2, 2, 5 lands at
    // index 3. The place is found before the move, while the kind can still be read.
    const auto endOfItsKind = std::ranges::upper_bound(next, listener.Kind(), {}, &Listener::Kind);
    next.insert(endOfItsKind, std::move(listener));
    table.Store(type, std::move(next));
    return true;
}

bool IEventDispatcher::RemoveEventListener(std::string_view type, const Listener& listener) {
    const Table::List present = listenerTable ? listenerTable->Find(type) : nullptr;
    if (!present || !std::ranges::binary_search(*present, listener.Kind(), {}, &Listener::Kind))
        return false;
    listenerTable->Store(type, Without(*present, listener));
    return true;
}

bool IEventDispatcher::AddListener(EventListenerWithTypeAndTargetAndData listener) {
    if (!takesListeners() || !listener)
        return false;
    Table& table = ensureTable();
    Listeners next = table.forAllEvents ? Without(*table.forAllEvents, listener) : Listeners();
    // All listeners here are of one kind, so appending keeps them in order.
    next.emplace_back(std::move(listener));
    table.Replace(table.forAllEvents, std::move(next));
    return true;
}

bool IEventDispatcher::RemoveListener(const EventListenerWithTypeAndTargetAndData& listener) {
    if (!listenerTable || !listenerTable->forAllEvents)
        return false;
    listenerTable->Replace(listenerTable->forAllEvents, Without(*listenerTable->forAllEvents, listener));
    return true;
}

void IEventDispatcher::RemoveAllListeners() {
    if (!listenerTable)
        return;
    listenerTable->byType.clear();
    // Clearing the map leaves the version alone; this call raises it, even if the list was already
    // empty, and so tells a running dispatch to look again.
    listenerTable->Replace(listenerTable->forAllEvents, {});
}

void IEventDispatcher::RemoveAllListeners(std::string_view type) {
    if (listenerTable)
        listenerTable->Store(type, {});
}

void IEventDispatcher::DispatchEvent(std::string_view type, IEventData* data) {
    if (isClosed)
        return;
    IEventDispatcher& target = dispatchTarget ? *dispatchTarget : *this;
    if (Engine* engine = Engine::CurrentIfAny())
        if (const EventMonitor* monitor = engine->Find<EventMonitor>())
            monitor->dispatched(type, target);
    if (!listenerTable)
        return;

    // A listener may go as far as to delete a plain dispatcher, and its table with it.
    const Lifeline self = GetLifeline();
    const Table& table = *listenerTable;
    Table::List list = table.Find(type);
    std::uint32_t version = table.version;
    for (size_t next = 0; list && next < list->size();) {
        const size_t kind = (*list)[next].Kind();
        for (; next < list->size() && (*list)[next].Kind() == kind; ++next) {
            (*list)[next](type, target, data);
            // Must come before the table is touched again, as the reference to it dangles once the
            // dispatcher is gone. The list itself survives through the local pointer.
            if (!self.IsAlive())
                return;
        }
        // While nothing changed, the held list goes on with the next kind. Changes within the kind
        // being served come too late for this dispatch: a listener removed there is still called,
        // one added is not.
        if (std::exchange(version, table.version) == table.version)
            continue;
        list = table.Find(type);
        // Positions may have shifted, so it resumes behind the kind just served. If a kind 0
        // listener adds one of kind 1 to kinds 0, 0, 3, the new list is 0, 0, 1, 3 and index 2
        // comes next.
        if (list)
            next = static_cast<size_t>(std::ranges::upper_bound(*list, kind, {}, &Listener::Kind) - list->begin());
    }

    // Fetched only now, so it includes what the listeners above added and is null if they closed
    // the dispatcher.
    if (const Table::List forAll = table.forAllEvents)
        for (const Listener& listener : *forAll)
            if (self.IsAlive())
                listener(type, target, data);
}

int IEventDispatcher::CountListeners() const {
    if (!listenerTable)
        return 0;
    const auto countLive = [](const Table::List& list) {
        return list ? static_cast<int>(std::ranges::count_if(*list, &Listener::operator bool)) : 0;
    };
    int count = countLive(listenerTable->forAllEvents);
    for (const auto& [type, list] : listenerTable->byType)
        count += countLive(list);
    return count;
}

void IEventDispatcher::closeDispatcher() {
    RemoveAllListeners();
    isClosed = true;
}

void IEventDispatcher::openDispatcher() {
    RemoveAllListeners();
    isClosed = false;
}

} // namespace Tarvo
