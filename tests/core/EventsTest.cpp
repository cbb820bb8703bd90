/*
 * Checks whom an event dispatcher calls, in what order, and what happens when listeners change,
 * fail or die. Each handler appends its own mark to calls, so one short string tells both who ran
 * and when. The digits 1 to 8 stand for the eight parameter lists a listener can have, numbered in
 * the order in which the dispatcher runs them. The later tests apply the same marks to component
 * and asset dispatchers, the event monitor and bound commands.
 */
#include "core/commands/CommandBinder.h"
#include "core/events/AssetDispatcher.h"
#include "support/AllocationCounter.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

struct Events : testing::Test, virtual Object {
    void none() { calls += '1'; }
    void type(std::string_view) { calls += '2'; }
    void target(IEventDispatcher& from) {
        calls += '3';
        sender = &from;
    }
    void data(IEventData*) { calls += '4'; }
    void typeTarget(std::string_view, IEventDispatcher&) { calls += '5'; }
    void typeData(std::string_view, IEventData*) { calls += '6'; }
    void targetData(IEventDispatcher&, IEventData*) { calls += '7'; }
    void all(std::string_view, IEventDispatcher&, IEventData*) { calls += '8'; }
    void other() { calls += 'o'; }

    // Empties calls first, so the result holds this dispatch alone. It doesn't touch source
    // afterwards, because a listener may have destroyed it.
    std::string dispatch() {
        calls.clear();
        source->DispatchEvent("E");
        return calls;
    }

    TestEngine test;
    // Held by pointer so that a test can replace it, or destroy it in the middle of a dispatch.
    std::unique_ptr<EventDispatcher> source = std::make_unique<EventDispatcher>();
    std::string calls;
    IEventDispatcher* sender = nullptr;
};

TEST_F(Events, ListenersRunKindByKindThenThoseOfAllEventsWithoutAllocating) {
    source->AddListener({this, [this](std::string_view, IEventDispatcher&, IEventData*) { calls += '*'; }});
    for (const Listener& listener :
         {Listener(this, &Events::all), Listener(this, &Events::typeData), Listener(this, &Events::none),
          Listener(this, &Events::other), Listener(this, &Events::targetData), Listener(this, &Events::type),
          Listener(this, &Events::typeTarget), Listener(this, &Events::data), Listener(this, &Events::target),
          Listener(this, &Events::none)})
        source->AddEventListener("E", listener);
    // Registration order counts only within a kind. There, adding none a second time moved it
    // behind other and didn't make it run twice. The listener of all events comes last though it
    // was added first.
    EXPECT_EQ(dispatch(), "o12345678*");

    // Counts from here on, after a first dispatch. The string has held these ten marks before, so
    // appending them again needs no memory.
    const AllocationCounter allocations;
    calls.clear();
    source->DispatchEvent("E");
    EXPECT_EQ(allocations.Count(), 0);

    source->RemoveAllListeners("E");
    EXPECT_EQ(dispatch(), "*");
}

TEST_F(Events, AChangeDuringADispatchReachesOnlyTheLaterKinds) {
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[&] { source->AddEventListener("E", this, &Events::data); }, "246"},
        {[&] { source->AddEventListener("E", this, &Events::none); }, "26"},
        {[&] { source->RemoveEventListener("E", this, &Events::type); }, "26"},
        {[&] { source->RemoveEventListener("E", this, &Events::typeData); }, "2"},
        {[&] { source->Dispose(); }, "2"},
        {[&] { source.reset(); }, ""},
    };
    for (const auto& [change, expected] : cases) {
        source = std::make_unique<EventDispatcher>();
        // This listener makes the change and leaves no mark. It is of kind 2 and runs first, so
        // kind 1 is already past, the rest of kind 2 is under way and kinds 4 and 6 are still to
        // come. Hence an added data runs ("246") and an added none doesn't ("26"). A removed type
        // still runs, while a removed typeData doesn't. Destroying the source ends everything at
        // once.
        source->AddEventListener("E", this, [&](std::string_view) { change(); });
        source->AddEventListener("E", this, &Events::type);
        source->AddEventListener("E", this, &Events::typeData);
        EXPECT_EQ(dispatch(), expected);
    }
}

TEST_F(Events, RemovalAnswersWhetherTheKindHadListenersAndAFailureEndsOnlyItsDispatch) {
    const Listener failing(this, [] { throw std::runtime_error("no"); });
    source->AddEventListener("E", failing);
    source->AddEventListener("E", this, &Events::none);
    EXPECT_THROW(dispatch(), std::runtime_error);
    // The failing listener came first in its kind, so the one behind it didn't run either.
    EXPECT_EQ(calls, "");

    EXPECT_TRUE(source->RemoveEventListener("E", failing));
    // This one was never added. The answer is true because another listener of its kind is there,
    // and the next dispatch shows that one untouched.
    EXPECT_TRUE(source->RemoveEventListener("E", this, &Events::other));
    EXPECT_FALSE(source->RemoveEventListener("E", this, &Events::type));
    EXPECT_EQ(dispatch(), "1");
    EXPECT_TRUE(source->RemoveEventListener("E", this, &Events::none));
    EXPECT_FALSE(source->RemoveEventListener("E", this, &Events::none));
}

TEST_F(Events, EachOwnerTakesListenersOnlyWhileItIsInUse) {
    const Handle<SceneObject> object = SceneObject::Create("Asleep");
    // Switched off before the component is added, so the component has never been enabled when it
    // refuses the listener.
    object->SetActive(false);
    const Handle<ComponentDispatcher> component = object->Add<ComponentDispatcher>();
    EXPECT_FALSE(component->AddEventListener(BasicEventTypes::WILL_DISPOSE, this, &Events::none));
    object->SetActive(true);
    component->AddEventListener(BasicEventTypes::WILL_DISPOSE, this, &Events::target);
    component->Dispose();
    EXPECT_EQ(calls, "3");
    // Has to be read before the next frame, which destroys the object and the component with it.
    EXPECT_EQ(As<ComponentDispatcher>(*sender), component.Get());
    test.RunFrames();
    EXPECT_FALSE(object);

    AssetDispatcher asset;
    asset.Dispose();
    EXPECT_FALSE(asset.AddEventListener("E", this, &Events::none));
    // Enabling the asset again makes it usable after a Dispose.
    asset.onEnable();
    EXPECT_TRUE(asset.AddEventListener("E", this, &Events::none));
}

TEST_F(Events, TheMonitorSeesUnheardDispatchesAndCountsOnlyLiveListeners) {
    The<EventMonitor>().dispatched.Add({this, &Events::typeTarget});
    // The source has no listener at all; the mark comes from the monitor.
    EXPECT_EQ(dispatch(), "5");

    auto receiver = std::make_unique<Object>();
    source->AddEventListener("E", receiver.get(), [this] { calls += 'x'; });
    EXPECT_EQ(The<EventMonitor>().CountListeners(), 1);
    // Nobody removes the listener: the death of its receiver alone takes it out of the count and
    // out of the dispatch.
    receiver.reset();
    EXPECT_EQ(The<EventMonitor>().CountListeners(), 0);
    EXPECT_EQ(dispatch(), "5");
}

TEST_F(Events, CommandsRunInBindingOrderOnceEach) {
    struct Note : ICommand {
        Note(std::string& calls, char letter) : calls(calls), letter(letter) {}
        void HandleEvent(std::string_view, IEventData*) override { calls += letter; }
        void Dispose() override {}

        std::string& calls;
        char letter;
    };
    CommandBinder binder(*source);
    Note& first = binder.Bind<Note>({"E"}, calls, 'a');
    binder.Bind<Note>({"F", "E"}, calls, 'b');
    EXPECT_EQ(dispatch(), "ab");
    binder.RegisterCommand("E", first);
    // Registering a command again moves it to the end, and it still runs once: "ba", not "aba".
    EXPECT_EQ(dispatch(), "ba");
    binder.Dispose();
    EXPECT_FALSE(binder.RegisterCommand("E", first));
    // Disposing the binder also unhooks it from the source, so the event reaches no command.
    EXPECT_EQ(dispatch(), "");
}

} // namespace

} // namespace Tarvo
