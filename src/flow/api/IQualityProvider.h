#pragma once

#include "engine/base/Object.h"
#include "flow/api/QualityBundleType.h"

namespace Tarvo {

/// Tells which quality of texture bundle to load.
class IQualityProvider : public virtual Object {
public:
    virtual QualityBundleType CurrentBundleQuality() const = 0;
};

class IQualityManager : public IQualityProvider {};

} // namespace Tarvo
