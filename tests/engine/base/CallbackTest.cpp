/*
 * Checks handles, callbacks and signals when the object they point to dies, and when it is reached
 * through a base class. Counter inherits Padding first, so its Greeter part lies at another
 * address than the object itself, which a plain comparison of addresses would trip over. A last
 * test turns names of an enum into values and back.
 */
#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

struct Greeter : virtual Object {
    virtual void Greet(int times) = 0;
};

struct Padding : virtual Object {
    int padding = 0;
};

struct Counter : Padding, Greeter {
    void Greet(int times) override { count += times; }
    void Other(int) {}

    int count = 0;
};

TEST(Handle, ReadsAsEmptyAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Handle<Greeter> handle = counter.get();
    EXPECT_EQ(handle.As<Counter>(), counter.get());

    // The copy lives on, but the handle follows the original and must not move to it.
    const Counter copy = *counter;
    counter.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Greet(1), EmptyHandleError);
}

TEST(Callback, ComparesByReceiverAndMemberThroughAnyBase) {
    Counter a;
    Counter b;
    const Callback<int> greet{&a, &Greeter::Greet};
    EXPECT_EQ(greet, Callback<int>(static_cast<Greeter*>(&a), &Greeter::Greet));
    EXPECT_NE(greet, Callback<int>(&b, &Greeter::Greet));
    EXPECT_NE(greet, Callback<int>(&a, &Counter::Other));
}

TEST(Callback, IsSkippedOnceItsReceiverHasDied) {
    auto counter = std::make_unique<Counter>();
    bool called = false;
    const Callback<int> member{counter.get(), &Counter::Greet};
    // The receiver of a closure only tells how long it may be called.
    const Callback<int> closure{counter.get(), [&](int) { called = true; }};
    counter.reset();

    member(1);
    closure(1);
    EXPECT_FALSE(member);
    EXPECT_FALSE(called);
}

TEST(Signal, SurvivesACallbackThatDestroysItAndALaterReceiver) {
    Counter owner;
    auto doomed = std::make_unique<Counter>();
    auto signal = std::make_unique<Signal<int>>();
    signal->Add({&owner, &Counter::Greet});
    signal->Add({&owner, [&](int) {
                     signal.reset();
                     doomed.reset();
                 }});
    signal->Add({doomed.get(), &Counter::Greet});
    signal->Add({&owner, &Counter::Greet});

    (*signal)(3);
    // Only the first Greet counts: doomed is dead when its turn comes, and the last one is skipped
    // since the signal is gone. Had it run, the count would be 6.
    EXPECT_EQ(owner.count, 3);
}

TARVO_ENUM(Fruit, APPLE, PEAR, QUINCE);

TEST(Enum, NamesWorkInBothDirections) {
    EXPECT_EQ(NameOf(Fruit::QUINCE), "QUINCE");
    EXPECT_EQ(ParseEnum<Fruit>("PEAR"), Fruit::PEAR);
    EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
}

} // namespace
} // namespace Tarvo
