#include "core/events/EventDispatcher.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <thread>

namespace Tarvo {

namespace {

struct Receiver : virtual Object {
    void onEvent(std::string_view, IEventData*) { ++calls; }

    std::int64_t calls = 0;
};

/// To one listener, on a dispatcher that also has listeners for that many other events.
void DispatchToOneListener(benchmark::State& state) {
    // Reference counts only become atomic once a process has had a second thread, as the game has.
    std::jthread([] {}).join();
    const Engine engine;
    EventDispatcher dispatcher;
    Receiver receiver;
    constexpr std::string_view TYPE = "EVT_CTR_HANDLE_CAMERA_EVENT";
    dispatcher.AddEventListener(TYPE, &receiver, &Receiver::onEvent);
    for (int i = 0; i < state.range(0); ++i)
        dispatcher.AddEventListener(fmt::format("EVT_CTR_{:X>{}}", i, 8 + i % 24), &receiver, &Receiver::onEvent);

    for ([[maybe_unused]] auto iteration : state)
        dispatcher.DispatchEvent(TYPE);
    benchmark::DoNotOptimize(receiver.calls);
}
BENCHMARK(DispatchToOneListener)->Arg(0)->Arg(100);

} // namespace

} // namespace Tarvo
