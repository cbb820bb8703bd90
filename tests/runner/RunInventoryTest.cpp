/*
 * Checks the run inventory from three sides: what its bag holds at the start, how items move
 * between slots and pool, and how requests reach it. A touched slot sends an event to the core
 * command dispatcher, and commands pass such requests on to the inventory when they name a slot.
 * Pool counts are compared as well as events, since an item that leaves a slot has to be returned
 * to be used again.
 */
#include "runner/RunnerComponents.h"
#include "runner/inventory/RunInventoryManager.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InventoryTest : testing::Test {
    // Components are registered before the game boots, and the inventory is initialised last, on a
    // running game.
    InventoryTest() {
        RegisterRunnerComponents(The<Registry>());
        test.Boot();
        inventory->InitGameActor();
    }

    // Casts the bag from its interface to the class behind it, whose items the tests can change.
    RunItemBag& Bag() const { return *inventory->ItemBag().As<RunItemBag>(); }

    TestCoreGame test;
    Handle<RunInventoryManager> inventory = test.Create<RunInventoryManager>();
};

TEST_F(InventoryTest, StartsWithTwoPlaceholdersAndAPlainItem) {
    EXPECT_TRUE(inventory->IsReadyForGameInit());
    EXPECT_EQ(Bag().SlotCount(), 3);
    const struct {
        RunItemSlot slot;
        RunItemType type;
        float validity;
    } CASES[]{{RunItemSlot::SLOT_1, RunItemType::INVISIBILITY, 5},
              {RunItemSlot::SLOT_2, RunItemType::INVISIBILITY, 5},
              {RunItemSlot::SLOT_3, RunItemType::NONE, 0}};
    for (const auto& [slot, type, validity] : CASES) {
        const Handle<IRunItem> item = Bag().GetItemForSlotIndex(slot);
        ASSERT_TRUE(item) << NameOf(slot);
        EXPECT_EQ(item->ItemType(), type);
        EXPECT_EQ(item->ValidityTimeSecs(), validity);
    }
    // Three items sit in the slots, and the two plain ones that the placeholders pushed out make
    // five.
    EXPECT_EQ(RunItemPool::GetUsedCount(), 5) << "the two replaced plain items stay out";
    EXPECT_FALSE(inventory->HasItemInUse());

    EXPECT_EQ(Bag().GetItemForSlotIndex(RunItemSlot::NONE), nullptr);
    EXPECT_THAT(test.log.TakeWarnings(),
                ElementsAre("RunItemBag Warning : trying to get item from an unexsting slot. Returning null"));
}

TEST_F(InventoryTest, AnItemInUseKeepsItsSlotAndARemovedOneGoesBackToThePool) {
    EventLog bagEvents(Bag());
    const Handle<RunItem> first = Bag().GetItemMutable(RunItemSlot::SLOT_1);
    EventLog itemEvents(*first);
    Bag().UseItemAtSlot(RunItemSlot::SLOT_1);
    // Using the slot and then setting the flag raise one event in all, because setting the same
    // status again is not a change.
    first->SetInUse(true);
    EXPECT_THAT(itemEvents.Take(), ElementsAre("EVT_ITEM_IN_USE_STATUS_CHANGED"));

    const Handle<RunItem> spare = RunItemPool::GetPooledRunItem();
    // Refused with an event while the slot is in use, so the first item stays. Once
    // OnItemUseIsOver has freed the slot the same call succeeds.
    Bag().EquipItem(spare.Get(), RunItemSlot::SLOT_1);
    EXPECT_EQ(Bag().GetItemMutable(RunItemSlot::SLOT_1), first);
    Bag().OnItemUseIsOver(RunItemSlot::SLOT_1);
    Bag().EquipItem(spare.Get(), RunItemSlot::SLOT_1);
    EXPECT_EQ(Bag().GetItemMutable(RunItemSlot::SLOT_1), spare);
    EXPECT_THAT(bagEvents.Take(), ElementsAre("EVT_RUN_SLOT_ALREADY_IN_USE", "EVT_DID_EQUIP_ITEM_IN_SLOT"));

    // Counted after the swap, so that the difference is due to the removal alone.
    const int used = RunItemPool::GetUsedCount();
    Bag().RemoveItem(RunItemSlot::SLOT_1);
    EXPECT_EQ(RunItemPool::GetUsedCount(), used - 1);
    EXPECT_EQ(Bag().GetItemMutable(RunItemSlot::SLOT_1), nullptr) << "it hands out no pooled item";
    // Using an emptied slot causes neither an error nor an event. The two calls after it log an
    // error each and send no event, which leaves the removal as the only one.
    Bag().UseItemAtSlot(RunItemSlot::SLOT_1);
    Bag().RemoveItem(RunItemSlot::NONE);
    Bag().EquipItem(nullptr, RunItemSlot::SLOT_2);
    EXPECT_THAT(test.log.TakeErrors(),
                ElementsAre("RunItemBag Error : trying to remove an item from a unexisting slot. Aborting.",
                            "RunItemBag Error : trying to equip a null item. Aborting."));
    EXPECT_THAT(bagEvents.Take(), ElementsAre("EVT_DID_REMOVE_ITEM_FROM_SLOT"));
    EXPECT_THROW(first->Upgrade(), std::logic_error);
}

TEST_F(InventoryTest, TheCommandsPassOnlyRequestsForASlot) {
    CmdUseRunItem use(inventory.Get());
    RunInventoryEvent request;
    use.HandleEvent(RunInventoryEvent::EVT_CTR_START_USING_ITEM, &request);
    EXPECT_THAT(test.log.TakeWarnings(), IsEmpty()) << "a request for no slot never reaches the inventory";
    // The command remembers the request even though it did not pass it on.
    ASSERT_TRUE(use.LastRequest());

    CoreGameEvent other;
    // An event of another type clears the remembered request, so LastRequest does not show an
    // older one.
    use.HandleEvent(RunInventoryEvent::EVT_CTR_START_USING_ITEM, &other);
    EXPECT_FALSE(use.LastRequest());

    // With no inventory to pass it to, a command still accepts the request and keeps it.
    CmdUseRunItem alone(nullptr);
    CmdStopUsingItem stop(nullptr);
    request.Slot = RunItemSlot::SLOT_2;
    alone.HandleEvent(RunInventoryEvent::EVT_CTR_START_USING_ITEM, &request);
    stop.HandleEvent(RunInventoryEvent::EVT_CTR_STOP_USING_ITEM, &request);
    EXPECT_EQ(stop.LastRequest()->Slot, RunItemSlot::SLOT_2);

    // A touched slot asks on the core command dispatcher; a slot set before it started is lost.
    const Handle<RunItemSlotComponent> control = test.Create<RunItemSlotComponent>();
    control->SetSlot(RunItemSlot::SLOT_3);
    test.RunFrames();
    std::vector<RunItemSlot> asked;
    Listener hear(control.Get(), [&](IEventData* data) { asked.push_back(As<RunInventoryEvent>(data)->Slot); });
    test.game->CoreGameCommandDispatcher()->AddEventListener(RunInventoryEvent::EVT_CTR_START_USING_ITEM, hear);
    control->OnTouchSlot();
    control->SetSlot(RunItemSlot::SLOT_1);
    control->OnTouchSlot();
    // The first touch asks for NONE, which a command would not pass on. SLOT_1 was set after the
    // first frames and is kept.
    EXPECT_THAT(asked, ElementsAre(RunItemSlot::NONE, RunItemSlot::SLOT_1));
}

} // namespace

} // namespace Tarvo
