#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvo {

/// Thrown to turn a request down: its transaction is rolled back and `what()`, one of
/// `Protocol::Error`, becomes the answer's error.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(std::string_view error) : std::runtime_error(std::string(error)) {}
};

} // namespace Tarvo
