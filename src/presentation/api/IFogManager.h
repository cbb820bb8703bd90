#pragma once

#include "engine/base/Object.h"
#include "engine/math/Color.h"

namespace Tarvo {

struct TarvoTransform;

class IFogManager : public virtual Object {
public:
    /// Fog and bend are measured from the reference, which is followed for as long as it is set.
    virtual void SetFogReference(std::shared_ptr<const TarvoTransform> reference) = 0;
    /// Hands the shaders the values that do not oscillate.
    virtual void ForceRefreshFog() = 0;
    virtual void EnableFogUpdate(bool enable) = 0;
};

/// While fog is disabled its settings read as 0 or false, and its colour as cyan.
class IFogProvider : public virtual Object {
public:
    virtual bool IsFogEnabled() const = 0;
    virtual bool FogUpdateIsEnabled() const = 0;
    virtual Color FogColor() const = 0;

    virtual bool IsOscillatingFogHeight() const = 0;
    virtual float CurrentFogMinHeight() const = 0;
    virtual float CurrentFogMaxHeight() const = 0;
    virtual float LastSetFogMinHeight() const = 0;
    virtual float LastSetFogMaxHeight() const = 0;
    virtual float OscillationHeightTimePeriod() const = 0;
    virtual float OscillationHeightOffset() const = 0;

    virtual bool IsOscillatingFogStrength() const = 0;
    virtual float StrengthOscillateTimePeriod() const = 0;
    virtual float DefaultStrength() const = 0;
    virtual float CurrentFogStrength() const = 0;
    virtual float StrengthOscillateMin() const = 0;
    virtual float StrengthOscillateMax() const = 0;

    virtual bool IsOscillatingFogFadeDistance() const = 0;
    virtual float CurrentFogFadeOutDistance() const = 0;
    virtual float DefaultFadeOutDistance() const = 0;
    virtual float DistOscillationMinValue() const = 0;
    virtual float DistOscillationMaxValue() const = 0;
    virtual float OscillationDistTimePeriod() const = 0;
};

} // namespace Tarvo
