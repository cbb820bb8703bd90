#pragma once

#include "core/pools/ManagedPool.h"
#include "runner/inventory/RunInventoryTypes.h"

#include <optional>
#include <vector>

namespace Tarvo {

/// One item a run could use. Only the item sets its values.
class RunItem final : public GameElement, public IRunItem {
public:
    /// The placeholder that the inventory equips: a consumable invisibility for 5 seconds.
    void SetFakeData();
    /// Announces EVT_ITEM_IN_USE_STATUS_CHANGED on a change.
    void SetInUse(bool isInUse);
    bool IsInUse() const { return isInUse; }

    RunItemCoreType CoreType() const override { return coreType; }
    RunItemType ItemType() const override { return itemType; }
    float ValidityTimeSecs() const override { return validityTimeSecs; }
    float CoolDownTime() const override { return coolDownTime; }

    bool HasNextLevel() const override;
    Handle<ILevel> CurrentLevel() const override;
    Handle<ILevel> NextLevel() const override;
    void Upgrade() override;

    /// Clears its values.
    void Reset() override;
    /// Back to the pool first.
    void Dispose() override;

private:
    bool isInUse = false;
    RunItemCoreType coreType = RunItemCoreType::NONE;
    RunItemType itemType = RunItemType::NONE;
    float validityTimeSecs = 0;
    float coolDownTime = 0;
};

/// The running game's one pool of run items, without a limit.
struct RunItemPool {
    /// A fresh one when none is idle.
    static Handle<RunItem> GetPooledRunItem();
    /// Resets it; ignores what the pool did not hand out.
    static void ReleasePooledObject(const RunItem* item);
    static int GetTotalCount();
    static int GetUsedCount();
};

/// Three slots, each with an item.
class RunItemBag final : public GameElement, public IRunItemBag {
public:
    /// Once until reset: the three slots, each with a plain pooled item.
    void InitGameElement() override;

    int SlotCount() const override;
    Handle<IRunItem> GetItemForSlotIndex(RunItemSlot slot) const override { return GetItemMutable(slot); }
    /// None, with a line, before initialisation or for a slot that it has not.
    Handle<RunItem> GetItemMutable(RunItemSlot slot) const;
    /// Refused while the slot's item is in use. The item it replaces stays out of the pool.
    void EquipItem(Handle<IRunItem> item, RunItemSlot slot) override;
    /// Sends the slot's item back to the pool; the slot is then empty.
    void RemoveItem(RunItemSlot slot) override;
    void UseItemAtSlot(RunItemSlot slot) override;
    void OnItemUseIsOver(RunItemSlot slot);

    bool HasNextLevel() const override;
    Handle<ILevel> CurrentLevel() const override;
    Handle<ILevel> NextLevel() const override;
    void Upgrade() override;

private:
    struct Slot {
        RunItemSlot slot;
        Handle<RunItem> item;
    };

    const Slot* find(RunItemSlot slot) const;
    Slot* find(RunItemSlot slot);

    /// In slot order; none before initialisation.
    std::optional<std::vector<Slot>> slots;
    RunInventoryEvent evt;
};

} // namespace Tarvo
