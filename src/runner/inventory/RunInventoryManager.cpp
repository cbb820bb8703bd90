/*
 * Sets up the bag of a run's items and turns touches on a slot into requests to use its item. A
 * touched RunItemSlotComponent dispatches a start request with its slot; CmdUseRunItem copies the
 * data it is handed, checks it against the inventory and calls the manager, which looks the item
 * up in the bag. InitGameActor has to come first, since it creates the bag and both the lookup and
 * EquipItem return early without one.
 */
#include "runner/inventory/RunInventoryManager.h"

#include "core/game/CoreGame.h"

namespace Tarvo {

void RunInventoryManager::InitGameActor() {
    if (isInit)
        return;
    build();
    setReadyForGameInit();
    isInit = true;
}

void RunInventoryManager::build() {
    if (!evt)
        evt.emplace();
    itemBagMutable = std::make_shared<RunItemBag>();
    itemBagMutable->InitGameElement();
    EquipItem(nullptr, RunItemSlot::SLOT_1);
    EquipItem(nullptr, RunItemSlot::SLOT_2);
}

void RunInventoryManager::Dispose() {
    BasicComponentGameActor::Dispose();
}

void RunInventoryManager::StartUsingItem(RunItemSlot slot) {
    if (itemBagMutable)
        itemBagMutable->GetItemMutable(slot);
}

void RunInventoryManager::EquipItem(Handle<IRunItem>, RunItemSlot slot) {
    if (!itemBagMutable)
        return;
    const Handle<RunItem> item = RunItemPool::GetPooledRunItem();
    item->SetFakeData();
    itemBagMutable->EquipItem(item, slot);
}

// The last step can end below zero: 0.01 s left and a frame of 0.016 s give -0.006, and the test
// then stops the countdown.
void RunInventoryManager::onFrame() {
    if (itemInUseRemainingTime > 0)
        itemInUseRemainingTime -= Time().delta;
}

namespace {

std::optional<RunInventoryEvent> copyOf(IEventData* data) {
    if (const auto* event = dynamic_cast<RunInventoryEvent*>(data))
        return *event;
    return std::nullopt;
}

} // namespace

void CmdUseRunItem::HandleEvent(std::string_view, IEventData* data) {
    // The copy is taken before the checks, so LastRequest also shows a request that was then
    // refused.
    evt = copyOf(data);
    if (evt && runInventoryManager && !runInventoryManager->HasItemInUse() && evt->Slot != RunItemSlot::NONE)
        runInventoryManager->StartUsingItem(evt->Slot);
}

void CmdUseRunItem::Dispose() {
    CoreGameCommand::Dispose();
    runInventoryManager = nullptr;
    evt.reset();
}

void CmdStopUsingItem::HandleEvent(std::string_view, IEventData* data) {
    evt = copyOf(data);
    if (evt && runInventoryManager && runInventoryManager->HasItemInUse())
        runInventoryManager->StopUsingItemInUse();
}

void CmdStopUsingItem::Dispose() {
    CoreGameCommand::Dispose();
    runInventoryManager = nullptr;
    evt.reset();
}

void RunItemSlotComponent::onStart() {
    evt.emplace();
    // This overwrites a slot set before the start, so SetSlot has to come after it; a touch with
    // NONE is dispatched, but CmdUseRunItem ignores it.
    slotId = RunItemSlot::NONE;
    if (const Handle<CoreGame> game = CoreGame::Instance())
        commandDispatcher = game->CoreGameCommandDispatcher();
}

void RunItemSlotComponent::OnTouchSlot() {
    if (!evt || !commandDispatcher)
        return;
    evt->Slot = slotId;
    commandDispatcher->DispatchEvent(RunInventoryEvent::EVT_CTR_START_USING_ITEM, *evt);
}

void RunItemSlotComponent::onDestroy() {
    commandDispatcher = nullptr;
    evt.reset();
}

} // namespace Tarvo
