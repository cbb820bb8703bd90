#pragma once

#include "core/pools/IPoolable.h"
#include "engine/base/Data.h"

namespace Tarvo {

/// The base of a record that is written to JSON text and read from it.
class JsonObject : public virtual IPoolable {
public:
    virtual Data ToData() const = 0;
    /// Fields that the record leaves out keep their values.
    virtual void FromData(const Data& record) = 0;

    /// Indented for reading.
    std::string GetJsonString() const;
    /// Does nothing for an empty text. Throws a ContentError for a malformed one.
    void FromJsonString(std::string_view json);

    void Dispose() override { Reset(); }
};

/// Something that may have a JSON record.
class IJson : public virtual Object {
public:
    /// Null when it has none.
    virtual JsonObject* GetJsonObject() = 0;
};

namespace SerizalizationUtility {

/// A copy that shares nothing with the original, made by writing it out and reading it back.
template <std::derived_from<JsonObject> T>
T DeepCopy(const T& original) {
    T copy;
    copy.FromData(original.ToData());
    return copy;
}

} // namespace SerizalizationUtility

} // namespace Tarvo
