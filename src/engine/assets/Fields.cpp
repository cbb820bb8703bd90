/*
 * Reads parsed content data into the fields of an object. Read runs a describe function on a
 * Fields, which looks up the listed names in the record and hands what it finds to the ReadField
 * overload for the field's type; afterwards it rejects members that were not listed. FindHandler
 * runs such a function without a record, so that it only picks out a callback. The overloads
 * convert a value or refuse it through Fail.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <charconv>

namespace Tarvo {
namespace {

template <glm::length_t N>
glm::vec<N, float> readVector(const Data& data) {
    if (data.IsNumber())
        return glm::vec<N, float>(static_cast<float>(data.AsNumber()));
    if (!data.IsList() || data.AsList().size() != N)
        data.Fail(fmt::format("expected a list of {} numbers", N));
    glm::vec<N, float> vector;
    for (glm::length_t i = 0; i < N; ++i)
        vector[i] = static_cast<float>(data.AsList()[i].AsNumber());
    return vector;
}

Color readHexColor(const Data& data) {
    const std::string& text = data.AsText();
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    // The end check refuses text with a stray character: in "#12G456" the parse stops at G. Eight
    // digits are the most that get here, and they fit in 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        data.Fail("expected a colour such as \"#FFD84D\" or \"#2B223380\"");
    // "#2B223380" splits into the colour 0x2B2233 and the alpha 0x80, which is 128 / 255, about
    // 0.5.
    return text.size() == 7 ? Color::FromRgb(bits)
                            : Color::FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

Curve namedCurve(const Data& data) {
    const std::string& name = data.AsText();
    if (name == "linear")
        return Curve::Linear(0, 0, 1, 1);
    // A key is time, value, tangent in, tangent out: this curve leaves (0, 0) flat and reaches (1,
    // 1) with a slope of 2.
    if (name == "easeIn")
        return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (name == "easeOut")
        return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    if (name == "easeInOut")
        return Curve::EaseInOut(0, 0, 1, 1);
    data.Fail("expected linear, easeIn, easeOut, easeInOut or a list of keys");
}

template <class Key>
void requireInOrder(const Data& data, const std::vector<Key>& keys) {
    // Keys with equal times pass, and so does an empty list.
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        data.Fail("the keys must be in order of time");
}

} // namespace

void Fields::Read(const Data& record, const FieldContext& context, const std::function<void(Fields&)>& describe) {
    Fields fields;
    fields.record = &record;
    fields.context = &context;
    describe(fields);
    // This has to follow describe, which fills the list of known names.
    for (const auto& [name, member] : record.AsRecord())
        if (std::ranges::find(fields.listed, name) == fields.listed.end())
            member.Fail(fmt::format("unknown field; the fields here are {}", fmt::join(fields.listed, ", ")));
}

std::any Fields::FindHandler(std::string_view name, const std::function<void(Fields&)>& describe) {
    Fields fields;
    // The record stays null, so take finds nothing and the object's fields keep their values.
    fields.wantedHandler = name;
    describe(fields);
    return std::move(fields.foundHandler);
}

const Data* Fields::take(std::string_view name) {
    if (!record)
        return nullptr;
    // The name is noted even when the record lacks it, so that the error for an unknown field can
    // show all the choices.
    listed.emplace_back(name);
    return record->Find(name);
}

void ReadField(const Data& data, const FieldContext&, Data& value) {
    value = data;
}

void ReadField(const Data& data, const FieldContext&, bool& value) {
    value = data.AsBool();
}

void ReadField(const Data& data, const FieldContext&, float& value) {
    value = static_cast<float>(data.AsNumber());
}

void ReadField(const Data& data, const FieldContext&, double& value) {
    value = data.AsNumber();
}

void ReadField(const Data& data, const FieldContext&, std::string& value) {
    value = data.AsText();
}

void ReadField(const Data& data, const FieldContext&, Vec2& value) {
    value = readVector<2>(data);
}

void ReadField(const Data& data, const FieldContext&, Vec3& value) {
    value = readVector<3>(data);
}

void ReadField(const Data& data, const FieldContext&, Vec4& value) {
    value = readVector<4>(data);
}

void ReadField(const Data& data, const FieldContext&, Quat& value) {
    value = FromEuler(readVector<3>(data));
}

void ReadField(const Data& data, const FieldContext&, Color& value) {
    if (data.IsText()) {
        value = readHexColor(data);
        return;
    }
    // Three channels get an alpha of 1; a list of another length goes to the reader for four,
    // which refuses all but four.
    const Vec4 channels = data.AsList().size() == 3 ? Vec4(readVector<3>(data), 1) : readVector<4>(data);
    value = {channels.x, channels.y, channels.z, channels.w};
}

void ReadField(const Data& data, const FieldContext& context, Gradient& value) {
    // Without this the default keys would stay in front of those from the file.
    value.keys.clear();
    for (const Data& item : data.AsList()) {
        if (item.AsList().size() != 2)
            item.Fail("expected [time, colour]");
        Gradient::Key& key = value.keys.emplace_back();
        ReadField(item.AsList()[0], context, key.time);
        ReadField(item.AsList()[1], context, key.color);
    }
    requireInOrder(data, value.keys);
}

void ReadField(const Data& data, const FieldContext& context, Curve& value) {
    if (data.IsText()) {
        value = namedCurve(data);
        return;
    }
    value.keys.clear();
    for (const Data& item : data.AsList()) {
        std::vector<float> numbers;
        ReadField(item, context, numbers);
        if (numbers.size() < 2 || numbers.size() > 4)
            item.Fail("expected [time, value], with up to two tangents");
        // Fills up to four numbers: [0, 1] gets the tangents 0 and 0, [0, 1, 2] uses 2 both in and
        // out, and four numbers stay as they are.
        numbers.resize(4, numbers.size() == 3 ? numbers[2] : 0);
        value.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    requireInOrder(data, value.keys);
}

} // namespace Tarvo
