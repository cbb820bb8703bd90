#pragma once

#include "content/db/SegmentContentDbManager.h"
#include "core/game/CmdOnEndGameInit.h"
#include "core/routines/RoutineFactory.h"
#include "core/threading/Task.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/modes/GameModeManager.h"
#include "support/TestCoreGame.h"

#include <mutex>

namespace Tarvo {

/// Every log line, of every level, in order.
class LogLines {
public:
    LogLines()
        : sink(
              [this](Log::Level, std::string_view line) {
                  const std::scoped_lock guard(lock);
                  lines.emplace_back(line);
              },
              Log::Sink::Role::Observer) {}

    std::vector<std::string> Take() {
        const std::scoped_lock guard(lock);
        return std::exchange(lines, {});
    }
    bool Has(std::string_view line) {
        const std::scoped_lock guard(lock);
        return std::ranges::find(lines, line) != lines.end();
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
    Log::Sink sink;
};

/// Notes the events of several dispatchers in one list, in the order in which they came.
class EventOrder : public virtual Object {
public:
    void Watch(IEventDispatcher& dispatcher) { dispatcher.AddListener({this, &EventOrder::note}); }
    std::vector<std::string> Take() { return std::exchange(types, {}); }

private:
    void note(std::string_view type, IEventDispatcher&, IEventData*) { types.emplace_back(type); }

    std::vector<std::string> types;
};

/// A level file of NORMAL records, each of one straight section, with these ids and difficulties.
inline std::string LevelText(const std::vector<std::pair<std::string, float>>& records, int contentType = 0) {
    std::string text = R"({"segmentContents": [)";
    for (size_t i = 0; i < records.size(); ++i)
        text += fmt::format(R"({}{{"dbId": "{}", "difficulty": {}, "contentType": {}, "segment": {{"sections": [)"
                            R"({{"type": 1, "geometry": 1, "topology": 1, "length": 24}}]}}}})",
                            i ? "," : "", records[i].first, records[i].second, contentType);
    return text + "]}";
}

/// A game with the runner on: the game modes, the segment database and the mode switch command, which reads the
/// fixture files of tests/assets/0_DB unless the test points it elsewhere.
struct ContentTestBoot {
    explicit ContentTestBoot(bool runner = true) {
        test.wiring.registerBasicActors = [](CoreGame& game) {
            game.RegisterActor<RoutineFactory>();
            game.RegisterActor<GameModeManager>();
        };
        test.wiring.registerKeshRunnerActors = [this](CoreGame& game) {
            game.RegisterActor<SegmentContentDbManager>();
            if (registerMore)
                registerMore(game);
        };
        test.wiring.bindBasicCommands = [](CommandTable& table) {
            table.Bind<CmdOnEndGameInit, IPlayerStatsProvider>({GameInitEvent::EVT_CTR_ON_END_GAME_INIT});
        };
        test.wiring.bindGameplayCommands = [this](CommandTable& table) {
            table.Bind<CmdOnSwitchGameMode, IGameModeManager, ISegmentContentDbManager>(
                {GameModeEvent::EVT_DID_SWITCH_GAME_MODE});
            if (bindMore)
                bindMore(table);
        };
        test.config->isKeshRunnerEnabled = runner;
        // A worker step lands on the next frame, as in the scripted player.
        The<BackgroundStepTiming>().landsOnNextPoll = true;
    }

    void Boot() {
        test.Boot();
        db = test.Get<SegmentContentDbManager>();
        modes = test.Get<IGameModeManager>();
    }

    /// Until the database has no load running.
    void Settle(int maxFrames = 60) {
        for (int i = 0; i < maxFrames && db->IsLoading(); ++i)
            test.RunFrames();
        test.RunFrames(2);
    }

    std::function<void(CoreGame&)> registerMore;
    std::function<void(CommandTable&)> bindMore;
    TestCoreGame test;
    Handle<SegmentContentDbManager> db;
    Handle<IGameModeManager> modes;
};

} // namespace Tarvo
