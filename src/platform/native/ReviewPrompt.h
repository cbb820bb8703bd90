#pragma once

#include <cstdint>

namespace Tarvo {

class SaveFiles;
struct PlatformOptions;

/// Decides when the player may be asked for a review: from the fifth launch and the third day, not for
/// three days after "later", and never again after rating.
class ReviewPrompt {
public:
    /// Counts a launch.
    ReviewPrompt(const PlatformOptions& options, SaveFiles& files);

    bool CanAskForReview() const;

    void OnRated();
    void OnRemindLater();

private:
    void save();

    const PlatformOptions& options;
    SaveFiles& files;
    std::int32_t launches = 0;
    std::int64_t notBefore = 0; ///< UTC milliseconds.
    bool hasRated = false;
};

} // namespace Tarvo
