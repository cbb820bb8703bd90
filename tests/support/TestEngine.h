#pragma once

#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace Tarvo {

/// A temporary folder that a test fills with files.
class ScratchFolder : public TemporaryFolder {
public:
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
};

/// Collects the log. Errors that the test has not taken by the end fail it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> TakeErrors() { return take(errors); }
    std::vector<std::string> TakeWarnings() { return take(warnings); }

private:
    std::vector<std::string> take(std::vector<std::string>& lines);

    std::mutex lock;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    Log::Sink sink;
};

/// The repository's tests/assets.
std::filesystem::path TestAssetFolder();

/// A real engine on a simulated clock. It finds assets among those that the test writes, then in tests/assets, then
/// among the game's.
class TestEngine {
public:
    static constexpr float FRAME = 1.0f / 60;
    /// Noon UTC on 15 June 2026.
    static constexpr std::int64_t START_TIME = 1'781'524'800'000;

    explicit TestEngine(EngineOptions options = {});

    void RunFrames(int count = 1, bool draw = false);
    void RunSeconds(float seconds);

    void WriteAsset(std::string_view file, std::string_view text) const { files.Write(file, text); }
    /// Instantiates a template that is given as JSON.
    Handle<SceneObject> Instantiate(std::string_view json);

    /// A new object with one component.
    template <class T>
    Handle<T> Create(std::string name = "Object") {
        return SceneObject::Create(std::move(name))->Add<T>();
    }

    LogCapture log;
    ScratchFolder files;
    /// The device's clock at frame 0; change it to make the clock jump.
    std::int64_t clockStart = START_TIME;
    Engine engine;

private:
    EngineOptions complete(EngineOptions options);

    int templatesWritten = 0;
};

} // namespace Tarvo
