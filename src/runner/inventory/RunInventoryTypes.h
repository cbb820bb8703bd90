#pragma once

#include "core/elements/GameElement.h"
#include "core/events/IEventData.h"
#include "engine/base/Enum.h"

#include <string_view>

namespace Tarvo {

// The model of the items that a run could use: a bag of three slots, each with an item. The game equips placeholder
// items and never uses one; nothing registers the inventory service.

TARVO_ENUM(RunItemSlot, NONE, SLOT_1, SLOT_2, SLOT_3);
TARVO_ENUM(RunItemType, NONE, INVISIBILITY, GOAT, TAXI);
TARVO_ENUM(RunItemCoreType, NONE, CONSOMMABLE, ABILITY);

class IRunItem;

/// The inventory's requests and notices, and the one record each sender fills for all of them.
struct RunInventoryEvent : IEventData {
    /// Requests on the core command dispatcher, with Slot.
    static constexpr std::string_view EVT_CTR_START_USING_ITEM = "EVT_CTR_START_USING_ITEM";
    static constexpr std::string_view EVT_CTR_STOP_USING_ITEM = "EVT_CTR_STOP_USING_ITEM";
    /// On an item, without data.
    static constexpr std::string_view EVT_ITEM_IN_USE_STATUS_CHANGED = "EVT_ITEM_IN_USE_STATUS_CHANGED";
    /// On the bag: with Slot and Item; with Slot; with Slot.
    static constexpr std::string_view EVT_DID_EQUIP_ITEM_IN_SLOT = "EVT_DID_EQUIP_ITEM_IN_SLOT";
    static constexpr std::string_view EVT_DID_REMOVE_ITEM_FROM_SLOT = "EVT_DID_REMOVE_ITEM_FROM_SLOT";
    static constexpr std::string_view EVT_RUN_SLOT_ALREADY_IN_USE = "EVT_RUN_SLOT_ALREADY_IN_USE";
    /// Nobody sends these.
    static constexpr std::string_view EVT_DID_START_USING_ITEM = "EVT_DID_START_USING_ITEM";
    static constexpr std::string_view EVT_DID_STOP_USING_ITEM = "EVT_DID_STOP_USING_ITEM";

    RunItemSlot Slot = RunItemSlot::NONE;
    Handle<IRunItem> Item;
};

class ISubLevel : public virtual Object {
public:
    virtual int SubLevelIndex() const = 0;
    virtual int SubLevelIndexMax() const = 0;
    virtual int CountToNextSubLevel() const = 0;
};

class ILevel : public virtual Object {
public:
    virtual int LevelIndex() const = 0;
    virtual std::string LevelName() const = 0;
    virtual bool HasSubLevel() const = 0;
    virtual Handle<ISubLevel> SubLevel() const = 0;
};

/// What can go up levels. Nothing does yet: every operation throws.
class IUpgradable : public virtual Object {
public:
    virtual bool HasNextLevel() const = 0;
    virtual Handle<ILevel> CurrentLevel() const = 0;
    virtual Handle<ILevel> NextLevel() const = 0;
    virtual void Upgrade() = 0;
};

class IRunItem : public virtual IGameElement,
                 public virtual IUpgradable,
                 public virtual IEventDispatcher,
                 public virtual IPoolable,
                 public virtual IJson {
public:
    virtual RunItemCoreType CoreType() const = 0;
    virtual RunItemType ItemType() const = 0;
    /// Seconds.
    virtual float ValidityTimeSecs() const = 0;
    virtual float CoolDownTime() const = 0;
};

class IRunItemBag : public virtual IGameElement,
                    public virtual IUpgradable,
                    public virtual IEventDispatcher,
                    public virtual IPoolable,
                    public virtual IJson {
public:
    virtual int SlotCount() const = 0;
    virtual Handle<IRunItem> GetItemForSlotIndex(RunItemSlot slot) const = 0;
    virtual void EquipItem(Handle<IRunItem> item, RunItemSlot slot) = 0;
    virtual void RemoveItem(RunItemSlot slot) = 0;
    virtual void UseItemAtSlot(RunItemSlot slot) = 0;
};

class IRunInventoryProvider : public virtual IEventDispatcher {
public:
    virtual bool HasItemInUse() const = 0;
    virtual float ItemInUseRemainingTime() const = 0;
    virtual float ItemInUseTimeRatio() const = 0;
    virtual Handle<IRunItem> ItemInUse() const = 0;
    virtual RunItemSlot SlotInUse() const = 0;
    virtual Handle<IRunItemBag> ItemBag() const = 0;
};

class IRunInventoryManager : public virtual IRunInventoryProvider {
public:
    virtual void StartUsingItem(RunItemSlot slot) = 0;
    virtual void StopUsingItemInUse() = 0;
    virtual void EquipItem(Handle<IRunItem> item, RunItemSlot slot) = 0;
};

} // namespace Tarvo
