#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// Without libFuzzer: feeds each file named, or each file inside each folder named, to the fuzzer once, so that the
/// seeds and the inputs that once broke something are tried in every build.
int main(int count, char** arguments) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < count; ++i) {
        if (!fs::is_directory(arguments[i]))
            inputs.emplace_back(arguments[i]);
        else
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(arguments[i]))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "No input to replay\n");
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "Cannot read %s\n", input.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
