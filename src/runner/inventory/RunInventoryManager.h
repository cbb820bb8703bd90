#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/commands/CoreGameCommand.h"
#include "engine/scene/Component.h"
#include "runner/inventory/RunItemBag.h"

#include <memory>

namespace Tarvo {

/// The service of a run's items. It equips two placeholder items and would track the one in use; nothing uses one
/// yet, and the game registers no such service.
class RunInventoryManager final : public BasicComponentGameActor, public IRunInventoryManager {
public:
    /// A bag whose first two slots hold the placeholder item, the third a plain one.
    void InitGameActor() override;
    void Dispose() override;

    /// Looks the slot's item up, and does nothing more yet.
    void StartUsingItem(RunItemSlot slot) override;
    void StopUsingItemInUse() override {}
    /// Equips a new placeholder item in the slot, whatever it is given.
    void EquipItem(Handle<IRunItem> item, RunItemSlot slot) override;

    bool HasItemInUse() const override { return false; }
    float ItemInUseRemainingTime() const override { return itemInUseRemainingTime; }
    float ItemInUseTimeRatio() const override { return 0; }
    Handle<IRunItem> ItemInUse() const override { return itemInUse; }
    RunItemSlot SlotInUse() const override { return slotInUse; }
    Handle<IRunItemBag> ItemBag() const override { return itemBagMutable.get(); }

private:
    void onFrame() override;
    void build();

    std::shared_ptr<RunItemBag> itemBagMutable;
    std::optional<RunInventoryEvent> evt;
    /// Seconds.
    float itemInUseRemainingTime = 0;
    Handle<IRunItem> itemInUse;
    RunItemSlot slotInUse = RunItemSlot::NONE;
};

/// Asks the inventory to use the item of the request's slot. Without an inventory it ignores every request.
class CmdUseRunItem final : public CoreGameCommand {
public:
    explicit CmdUseRunItem(Handle<IRunInventoryManager> manager) : runInventoryManager(std::move(manager)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;
    /// A copy of the last request's data; none after data of another kind.
    const std::optional<RunInventoryEvent>& LastRequest() const { return evt; }

private:
    Handle<IRunInventoryManager> runInventoryManager;
    std::optional<RunInventoryEvent> evt;
};

/// Asks the inventory to stop using its item. Without an inventory it ignores every request.
class CmdStopUsingItem final : public CoreGameCommand {
public:
    explicit CmdStopUsingItem(Handle<IRunInventoryManager> manager) : runInventoryManager(std::move(manager)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;
    const std::optional<RunInventoryEvent>& LastRequest() const { return evt; }

private:
    Handle<IRunInventoryManager> runInventoryManager;
    std::optional<RunInventoryEvent> evt;
};

/// A control that asks to use the item of its slot when touched; a touch control of the scene calls OnTouchSlot.
class RunItemSlotComponent final : public Component {
public:
    void SetSlot(RunItemSlot slot) { slotId = slot; }
    void OnTouchSlot();

private:
    void onStart() override;
    void onDestroy() override;

    Handle<IEventDispatcher> commandDispatcher;
    std::optional<RunInventoryEvent> evt;
    RunItemSlot slotId = RunItemSlot::NONE;
};

} // namespace Tarvo
