/*
 * Runs a real engine in fixed steps for tests, with its log captured and its assets looked up
 * first in a scratch folder.
 */
#include "support/TestEngine.h"

#include <fstream>

namespace Tarvo {

void ScratchFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file, std::ios::binary) << bytes;
}

LogCapture::LogCapture()
    : sink([this](Log::Level level, std::string_view line) {
          const std::scoped_lock guard(lock);
          if (level >= Log::Level::Warning)
              (level == Log::Level::Error ? errors : warnings).emplace_back(line);
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& line : TakeErrors())
        ADD_FAILURE() << "Unexpected error in the log: " << line;
}

std::vector<std::string> LogCapture::take(std::vector<std::string>& lines) {
    const std::scoped_lock guard(lock);
    return std::exchange(lines, {});
}

std::filesystem::path TestAssetFolder() {
    return canonical(EngineOptions::DefaultAssetRoots().front()).parent_path() / "tests/assets";
}

TestEngine::TestEngine(EngineOptions options) : engine(complete(std::move(options))) {}

// Runs while the engine member is being initialised, so it can use the scratch folder because that
// is declared before the engine. The two folders go in front of the caller's roots, so a file that
// the test writes is found before a game asset of the same name.
EngineOptions TestEngine::complete(EngineOptions options) {
    options.assetRoots.insert(options.assetRoots.begin(), {files.Path(), TestAssetFolder()});
    options.clock = [this] { return clockStart + std::llround(engine.time.realNow * 1000); };
    return options;
}

void TestEngine::RunFrames(int count, bool draw) {
    for (int i = 0; i < count; ++i)
        engine.RunFrame(FRAME, draw);
}

void TestEngine::RunSeconds(float seconds) {
    // Rounds to whole frames: 1.1 seconds are 66.
    RunFrames(RoundToInt(seconds / FRAME));
}

Handle<SceneObject> TestEngine::Instantiate(std::string_view json) {
    // A fresh number for each call keeps a template written earlier from being overwritten or
    // loaded again under the same name.
    const std::string file = fmt::format("templates/Test{}.json", ++templatesWritten);
    WriteAsset(file, json);
    const Handle<Template> written = engine.Get<Assets>().Load<Template>(file);
    return written ? written->Instantiate() : nullptr;
}

} // namespace Tarvo
