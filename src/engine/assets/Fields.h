#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <any>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvo {

/// Resolves the names of scene objects and handlers for the component whose fields are being read.
class References {
public:
    /// The first of the named object and its components that `accepts` takes. Throws a ContentError.
    virtual Object& FindObject(const Data& name, bool (*accepts)(Object&), const std::type_info& type) const = 0;
    /// The Callback that a component offers under that name. Throws a ContentError.
    virtual std::any FindHandler(const Data& name) const = 0;

protected:
    ~References() = default;
};

struct FieldContext {
    Assets& assets;
    /// Null in a settings asset, which cannot refer to scene objects.
    const References* references = nullptr;
};

/// What a class lists its fields on. A field that the file leaves out keeps its default.
///
///     void Cow::Describe(Fields& fields) {
///         Animal::Describe(fields);
///         fields("speed", speed);
///         fields.Handler("OnTouchCow", {this, &Cow::OnTouchCow});
///     }
///
/// A field is of any type that has a ReadField overload; docs/content.md shows how each is written.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const Data* data = take(name))
            ReadField(*data, *context, value);
    }

    /// Offers a member to the controls and clips that name it. With arguments: `Handler<bool>(...)`.
    template <class... Args>
    void Handler(std::string_view name, std::type_identity_t<Callback<Args...>> handler) {
        if (name == wantedHandler)
            foundHandler = std::move(handler);
    }

    /// Reads a record into the fields that `describe` lists. A member that it does not list is a ContentError.
    static void Read(const Data& record, const FieldContext& context, const std::function<void(Fields&)>& describe);
    /// The Callback that `describe` offers under that name, if any.
    static std::any FindHandler(std::string_view name, const std::function<void(Fields&)>& describe);

private:
    const Data* take(std::string_view name);

    const Data* record = nullptr;
    const FieldContext* context = nullptr;
    std::vector<std::string> listed;
    std::string_view wantedHandler;
    std::any foundHandler;
};

void ReadField(const Data& data, const FieldContext&, Data& value);
void ReadField(const Data& data, const FieldContext&, bool& value);
void ReadField(const Data& data, const FieldContext&, float& value);
void ReadField(const Data& data, const FieldContext&, double& value);
void ReadField(const Data& data, const FieldContext&, std::string& value);
/// [x, y...], or one number for all.
void ReadField(const Data& data, const FieldContext&, Vec2& value);
void ReadField(const Data& data, const FieldContext&, Vec3& value);
void ReadField(const Data& data, const FieldContext&, Vec4& value);
/// Euler angles.
void ReadField(const Data& data, const FieldContext&, Quat& value);
/// "#RRGGBB", "#RRGGBBAA", or [r, g, b] or [r, g, b, a] in 0..1.
void ReadField(const Data& data, const FieldContext&, Color& value);
/// [[time, colour]...]
void ReadField(const Data& data, const FieldContext&, Gradient& value);
/// "linear", "easeIn", "easeOut" or "easeInOut" from (0, 0) to (1, 1), or keys: [time, value] with flat tangents,
/// [time, value, tangent] or [time, value, in, out].
void ReadField(const Data& data, const FieldContext&, Curve& value);

template <std::integral T>
void ReadField(const Data& data, const FieldContext&, T& value) {
    if (!std::in_range<T>(data.AsInteger()))
        data.Fail("the number is out of range");
    value = static_cast<T>(data.AsInteger());
}

template <NamedEnum T>
void ReadField(const Data& data, const FieldContext&, T& value) {
    if (const std::optional<T> parsed = ParseEnum<T>(data.AsText())) {
        value = *parsed;
        return;
    }
    std::string problem = "expected one of";
    for (const auto& entry : ENUM_ENTRIES<T>)
        problem.append(" ").append(entry.name);
    data.Fail(problem);
}

/// A plain record with a Describe of its own.
template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
void ReadField(const Data& data, const FieldContext& context, T& value) {
    Fields::Read(data, context, [&](Fields& fields) { value.Describe(fields); });
}

template <class T>
void ReadField(const Data& data, const FieldContext& context, std::optional<T>& value) {
    value.reset();
    if (!data.IsNull())
        ReadField(data, context, value.emplace());
}

template <class T>
void ReadField(const Data& data, const FieldContext& context, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.AsList()) {
        T value{};
        ReadField(item, context, value);
        values.push_back(std::move(value));
    }
}

template <class T, size_t Count>
void ReadField(const Data& data, const FieldContext& context, std::array<T, Count>& values) {
    if (data.AsList().size() != Count)
        data.Fail("expected a list of " + std::to_string(Count));
    for (size_t i = 0; i < Count; ++i)
        ReadField(data.AsList()[i], context, values[i]);
}

/// A record whose member names are the keys: texts, or names of an enumeration.
template <class Key, class T, class Less>
void ReadField(const Data& data, const FieldContext& context, std::map<Key, T, Less>& values) {
    values.clear();
    for (const auto& [name, member] : data.AsRecord()) {
        Key key{};
        ReadField(Data(name).At(member), context, key);
        ReadField(member, context, values[key]);
    }
}

/// An asset by its path; a scene object, or one of its components, by the object's name. Null for none.
template <class T>
void ReadField(const Data& data, const FieldContext& context, Handle<T>& value) {
    if (data.IsNull()) {
        value = nullptr;
    } else if constexpr (std::derived_from<T, Asset>) {
        value = context.assets.LoadField<T>(data);
    } else {
        if (!context.references)
            data.Fail("only a component can refer to a scene object");
        const auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(&context.references->FindObject(data, accepts, typeid(T)));
    }
}

/// A handler's name. The handler takes the callback's arguments, or none.
template <class... Args>
void ReadField(const Data& data, const FieldContext& context, Callback<Args...>& callback) {
    if (!context.references)
        data.Fail("only a component can name a handler");
    const std::any handler = context.references->FindHandler(data);
    if (const auto* exact = std::any_cast<Callback<Args...>>(&handler))
        callback = *exact;
    else if (const auto* blank = std::any_cast<Callback<>>(&handler))
        callback = {blank->Receiver(), [call = *blank](Args...) { call(); }};
    else
        data.Fail("the handler takes other arguments");
}

/// One handler's name, or a list of them.
template <class... Args>
void ReadField(const Data& data, const FieldContext& context, Signal<Args...>& signal) {
    signal.Clear();
    for (const Data& name : data.IsText() ? Data::List{data} : data.IsNull() ? Data::List{} : data.AsList()) {
        Callback<Args...> callback;
        ReadField(name, context, callback);
        signal.Add(std::move(callback));
    }
}

} // namespace Tarvo
