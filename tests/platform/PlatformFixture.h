#pragma once

#include "platform/Platform.h"
#include "support/TestEngine.h"

#include <fstream>

namespace Tarvo {

/// A real engine, on which a test launches any number of platforms, each on a data folder of its own.
class PlatformFixture : public testing::Test, public virtual Object {
protected:
    PlatformOptions optionsFor(std::string_view install = "data") {
        return {.dataFolder = folder(install),
                .clock = [this] { return game.engine.DeviceTime(); },
                .deterministic = true,
                .locale = "fr_FR.UTF-8"};
    }

    std::filesystem::path folder(std::string_view install = "data") const { return game.files.Path() / install; }

    static std::string contentOf(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TestEngine game;
};

} // namespace Tarvo
