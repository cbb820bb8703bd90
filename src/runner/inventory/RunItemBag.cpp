/*
 * Keeps a run's items in three slots and recycles them through one shared pool. The bag draws a
 * pooled item for each slot when it is initialised, finds slots by their id, and announces
 * equipping, refusal and removal through a single event record that it refills each time. An
 * item's in-use flag ties the two types together: the bag sets and clears it, and while it is set
 * EquipItem refuses to replace that item. The operations on levels throw.
 */
#include "runner/inventory/RunItemBag.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace Tarvo {

namespace {

constexpr float FAKE_VALIDITY_SECS = 5;
// NONE is left out, so a lookup of NONE finds no slot and the bag's methods treat it as one that
// does not exist.
constexpr RunItemSlot BAG_SLOTS[]{RunItemSlot::SLOT_1, RunItemSlot::SLOT_2, RunItemSlot::SLOT_3};

ManagedPool<RunItem>& pool() {
    return The<ManagedPool<RunItem>>();
}

// It never returns, which is why the level methods below need no return value.
[[noreturn]] void notImplemented(std::string_view what) {
    throw std::logic_error(std::string(what) + " is not implemented: run items have no levels");
}

} // namespace

void RunItem::SetFakeData() {
    coreType = RunItemCoreType::CONSOMMABLE;
    itemType = RunItemType::INVISIBILITY;
    validityTimeSecs = FAKE_VALIDITY_SECS;
}

void RunItem::SetInUse(bool inUse) {
    // The exchange stores the new value and yields the old one, so listeners already read the new
    // state and a repeated call announces nothing.
    if (std::exchange(isInUse, inUse) != inUse)
        DispatchEvent(RunInventoryEvent::EVT_ITEM_IN_USE_STATUS_CHANGED);
}

void RunItem::Reset() {
    isInUse = false;
    coreType = RunItemCoreType::NONE;
    itemType = RunItemType::NONE;
    validityTimeSecs = 0;
    coolDownTime = 0;
    GameElement::Reset();
}

void RunItem::Dispose() {
    RunItemPool::ReleasePooledObject(this);
    GameElement::Dispose();
}

bool RunItem::HasNextLevel() const {
    notImplemented("HasNextLevel");
}

Handle<ILevel> RunItem::CurrentLevel() const {
    notImplemented("CurrentLevel");
}

Handle<ILevel> RunItem::NextLevel() const {
    notImplemented("NextLevel");
}

void RunItem::Upgrade() {
    notImplemented("Upgrade");
}

Handle<RunItem> RunItemPool::GetPooledRunItem() {
    return pool().GetItem();
}

void RunItemPool::ReleasePooledObject(const RunItem* item) {
    if (item)
        pool().ResetItem(item);
}

int RunItemPool::GetTotalCount() {
    return pool().TotalCount();
}

int RunItemPool::GetUsedCount() {
    return pool().UsedCount();
}

void RunItemBag::InitGameElement() {
    if (isInit)
        return;
    // Again after a reset: its items go back first, so that none is lost to the pool.
    if (slots)
        for (const Slot& held : *slots)
            RunItemPool::ReleasePooledObject(held.item);
    // Replaces the old vector, whose items went back just above, so a second initialisation again
    // ends with three slots and not six.
    slots.emplace();
    for (const RunItemSlot slot : BAG_SLOTS)
        slots->push_back({slot, RunItemPool::GetPooledRunItem()});
    GameElement::InitGameElement();
}

// Null stands both for a bag that is not initialised and for an unknown slot; callers that need to
// tell them apart test slots first, as GetItemMutable does. The pointer is into the vector, so it
// holds only until slots is rebuilt.
const RunItemBag::Slot* RunItemBag::find(RunItemSlot slot) const {
    if (!slots)
        return nullptr;
    const auto found = std::ranges::find(*slots, slot, &Slot::slot);
    return found == slots->end() ? nullptr : &*found;
}

RunItemBag::Slot* RunItemBag::find(RunItemSlot slot) {
    // Casting const away is valid because this overload is chosen only on a bag that is itself not
    // const.
    return const_cast<Slot*>(std::as_const(*this).find(slot));
}

int RunItemBag::SlotCount() const {
    return slots ? static_cast<int>(slots->size()) : 0;
}

Handle<RunItem> RunItemBag::GetItemMutable(RunItemSlot slot) const {
    if (!slots) {
        Log::Error("RunItemBag Error : trying to get item from null collection. Returning null");
        return nullptr;
    }
    const Slot* held = find(slot);
    if (!held) {
        Log::Warning("RunItemBag Warning : trying to get item from an unexsting slot. Returning null");
        return nullptr;
    }
    return held->item;
}

void RunItemBag::EquipItem(Handle<IRunItem> item, RunItemSlot slot) {
    const Handle<RunItem> runItem = item.As<RunItem>();
    if (!runItem) {
        Log::Error("RunItemBag Error : trying to equip a null item. Aborting.");
        return;
    }
    Slot* held = find(slot);
    if (!held) {
        Log::Error("RunItemBag Error : trying to equip an item on a unexisting slot. Aborting.");
        return;
    }
    // Set before the in-use test because the refusal carries the slot too. On a refusal evt.Item
    // still holds the item equipped last, so listeners should read only Slot.
    evt.Slot = slot;
    if (held->item && held->item->IsInUse()) {
        DispatchEvent(RunInventoryEvent::EVT_RUN_SLOT_ALREADY_IN_USE, evt);
        return;
    }
    held->item = runItem;
    evt.Item = runItem;
    DispatchEvent(RunInventoryEvent::EVT_DID_EQUIP_ITEM_IN_SLOT, evt);
}

void RunItemBag::RemoveItem(RunItemSlot slot) {
    Slot* held = find(slot);
    if (!held) {
        Log::Error("RunItemBag Error : trying to remove an item from a unexisting slot. Aborting.");
        return;
    }
    // The slot is emptied before its item is released, so it never points to an item already back
    // in the pool. For an empty slot the release ignores null, and the removal is still announced.
    RunItemPool::ReleasePooledObject(std::exchange(held->item, nullptr));
    evt.Slot = slot;
    DispatchEvent(RunInventoryEvent::EVT_DID_REMOVE_ITEM_FROM_SLOT, evt);
}

void RunItemBag::UseItemAtSlot(RunItemSlot slot) {
    if (const Handle<RunItem> item = GetItemMutable(slot); item && !item->IsInUse())
        item->SetInUse(true);
}

void RunItemBag::OnItemUseIsOver(RunItemSlot slot) {
    // Clearing an item that is not in use changes nothing and sends no event, so a repeated call
    // does no harm.
    if (const Handle<RunItem> item = GetItemMutable(slot))
        item->SetInUse(false);
}

bool RunItemBag::HasNextLevel() const {
    notImplemented("HasNextLevel");
}

Handle<ILevel> RunItemBag::CurrentLevel() const {
    notImplemented("CurrentLevel");
}

Handle<ILevel> RunItemBag::NextLevel() const {
    notImplemented("NextLevel");
}

void RunItemBag::Upgrade() {
    notImplemented("Upgrade");
}

} // namespace Tarvo
