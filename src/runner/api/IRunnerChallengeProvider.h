#pragma once

#include "content/api/ContentTypes.h"
#include "core/actors/IGameActor.h"

#include <string>
#include <string_view>

namespace Tarvo {

/// A challenge run's designed segments, in the order in which the road takes them.
class IChallengeData : public virtual Object {
public:
    /// Empty when the queue is empty or the challenge has none.
    virtual std::string DequeueId() = 0;
    /// Whether the segment after this one must be asked for at once.
    virtual bool NeedForceDequeueNextId(std::string_view id) const = 0;
};

/// The challenge being run, if any.
class IRunnerChallengeProvider : public virtual IGameActor {
public:
    /// Empty outside challenge runs.
    virtual Handle<IChallengeData> CurrentChallengeData() const = 0;
};

class IRunnerChallengeManager : public virtual IRunnerChallengeProvider {
public:
    /// In CHALLENGE without challenge data, the type queue's next; NORMAL otherwise.
    virtual SegmentContentType GetNextContentType() = 0;
    /// Metres; a negative length counts 0.
    virtual void IncrementCurrentChallengeLength(float length) = 0;
};

} // namespace Tarvo
