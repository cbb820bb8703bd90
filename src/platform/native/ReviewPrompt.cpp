/*
 * Keeps the launch count, the earliest date for asking and whether the player has rated, and
 * writes all three after each change. The constructor reads them, counts this launch and saves;
 * `CanAskForReview` then only compares, apart from reading the clock.
 */
#include "platform/native/ReviewPrompt.h"

#include "backend/Protocol.h"
#include "platform/PlatformOptions.h"
#include "platform/storage/SaveFiles.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr std::string_view FileName = "review.kesh";
constexpr const char* LaunchesTag = "LAUNCHES";
constexpr const char* NotBeforeTag = "NOT_BEFORE";
constexpr const char* RatedTag = "RATED";

constexpr std::int32_t LaunchesBeforeAsking = 5;
constexpr std::int64_t WaitAfterInstall = 2 * Protocol::MillisecondsPerDay;
constexpr std::int64_t WaitAfterLater = 3 * Protocol::MillisecondsPerDay;

} // namespace

ReviewPrompt::ReviewPrompt(const PlatformOptions& options, SaveFiles& files) : options(options), files(files) {
    const SaveEntries& saved = files.LoadAll(FileName);
    // The count stops at 5, so it cannot overflow: nothing saved gives 1, a saved 3 gives 4 and a
    // saved 5 stays 5.
    launches = std::min(FindSaved<std::int32_t>(saved, LaunchesTag).value_or(0), LaunchesBeforeAsking - 1) + 1;
    notBefore = FindSaved<std::int64_t>(saved, NotBeforeTag).value_or(options.clock() + WaitAfterInstall);
    hasRated = FindSaved<bool>(saved, RatedTag).value_or(false);
    // Also fixes the date set on the first launch; unsaved, the two days would start anew each
    // time.
    save();
}

bool ReviewPrompt::CanAskForReview() const {
    return !hasRated && launches >= LaunchesBeforeAsking && options.clock() >= notBefore;
}

void ReviewPrompt::OnRated() {
    hasRated = true;
    save();
}

void ReviewPrompt::OnRemindLater() {
    notBefore = options.clock() + WaitAfterLater;
    save();
}

void ReviewPrompt::save() {
    files.Replace(FileName, {{LaunchesTag, launches}, {NotBeforeTag, notBefore}, {RatedTag, hasRated}});
}

} // namespace Tarvo
