/*
 * Turns JSON text into a tree of immutable values and back, and reports misuse with the place
 * where a value was read. Parsing builds a Json tree first, then converts it recursively, giving
 * each value a shared node for its content and a link in a chain of steps that leads back to the
 * file. The typed accessors rely on one checked lookup, whose failure builds its message from that
 * chain. Values made through the constructors here start without a chain.
 */
#include "engine/base/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <variant>

namespace Tarvo {

using Json = nlohmann::ordered_json;

// Null has no node at all. GetKind maps the alternatives by their index, so a change of order here
// must be made in its table too.
struct Data::Node {
    std::variant<bool, std::int64_t, double, std::string, List, Record> value;
};

/// One step of a place: the file's name at the top, below it a member's name or an item's index.
struct Data::Origin {
    // Siblings share their parent's link, and a value keeps its whole chain alive even after the
    // values around it are gone.
    std::shared_ptr<const Origin> parent;
    std::string step;
};

struct Data::Reader {
    static constexpr int MAX_DEPTH = 100;

    static Data convert(const Json& json, const std::shared_ptr<const Origin>& origin) {
        const auto below = [&](std::string step) {
            return std::make_shared<const Origin>(Origin{origin, std::move(step)});
        };
        Data data;
        // An unsigned number above the signed range turns negative in get<std::int64_t> and so
        // falls through to double: 9223372036854775808 does, while 9223372036854775807 stays
        // whole.
        if (json.is_boolean()) {
            data = Data(json.get<bool>());
        } else if (json.is_number_integer() && !(json.is_number_unsigned() && json.get<std::int64_t>() < 0)) {
            data = Data(json.get<std::int64_t>());
        } else if (json.is_number()) {
            data = Data(json.get<double>());
        } else if (json.is_string()) {
            data = Data(json.get<std::string>());
        } else if (json.is_array()) {
            List items;
            items.reserve(json.size());
            for (const Json& item : json)
                items.push_back(convert(item, below(std::to_string(items.size()))));
            data = Data(std::move(items));
        } else if (json.is_object()) {
            Record members;
            members.reserve(json.size());
            for (const auto& member : json.items())
                members.emplace_back(member.key(), convert(member.value(), below(member.key())));
            data = Data(std::move(members));
        }
        // Set last, because each assignment above replaces the origin as well. A null arrives here
        // without a node but still learns its place.
        data.origin = origin;
        return data;
    }

    static Json toJson(const Data& data) {
        if (!data.node)
            return nullptr;
        return std::visit(
            []<class T>(const T& value) -> Json {
                if constexpr (std::is_same_v<T, List>) {
                    Json items = Json::array();
                    for (const Data& item : value)
                        items.push_back(toJson(item));
                    return items;
                } else if constexpr (std::is_same_v<T, Record>) {
                    Json members = Json::object();
                    for (const auto& [name, member] : value)
                        members[name] = toJson(member);
                    return members;
                } else {
                    return value;
                }
            },
            data.node->value);
    }
};

Data::Data(bool value) : node(std::make_shared<Node>(Node{value})) {}
Data::Data(std::int64_t value) : node(std::make_shared<Node>(Node{value})) {}
Data::Data(double value) : node(std::make_shared<Node>(Node{value})) {}
Data::Data(std::string value) : node(std::make_shared<Node>(Node{std::move(value)})) {}
Data::Data(List items) : node(std::make_shared<Node>(Node{std::move(items)})) {}
Data::Data(Record members) : node(std::make_shared<Node>(Node{std::move(members)})) {}

Data Data::Parse(std::string_view json, std::string_view file) {
    // Throwing here ends the parse before the recursive convert can run on a very deep tree.
    // ContentError is not a Json::exception, so it passes the catch below unchanged.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > Reader::MAX_DEPTH)
            throw ContentError(fmt::format("{}: nested more than {} deep", file, Reader::MAX_DEPTH));
        return true;
    };
    try {
        return Reader::convert(Json::parse(json, limitDepth),
                               std::make_shared<const Origin>(Origin{nullptr, std::string(file)}));
    } catch (const Json::exception& failure) {
        // The library's messages begin with a bracketed identifier; only the text after it is
        // kept.
        const std::string_view message = failure.what();
        throw ContentError(fmt::format("{}: {}", file, message.substr(message.find("] ") + 2)));
    }
}

std::string Data::ToJson() const {
    // Invalid UTF-8 in a text is written as the replacement character instead of raising an
    // exception.
    return Reader::toJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Data::Kind Data::GetKind() const {
    constexpr Kind KINDS[] = {Kind::Bool, Kind::Number, Kind::Number, Kind::Text, Kind::List, Kind::Record};
    return node ? KINDS[node->value.index()] : Kind::Null;
}

// The reference points into the shared node, so it holds only while some copy of the value lives.
template <class T>
const T& Data::as(std::string_view expected) const {
    if (const T* value = node ? std::get_if<T>(&node->value) : nullptr)
        return *value;
    constexpr std::string_view KINDS[] = {"null", "true or false", "a number", "a text", "a list", "a record"};
    Fail(fmt::format("expected {}, found {}", expected, KINDS[static_cast<int>(GetKind())]));
}

bool Data::AsBool() const {
    return as<bool>("true or false");
}

// Whole numbers are stored apart from doubles and are widened here; beyond 2^53 the result may be
// rounded.
double Data::AsNumber() const {
    if (const auto* whole = node ? std::get_if<std::int64_t>(&node->value) : nullptr)
        return static_cast<double>(*whole);
    return as<double>("a number");
}

// Doubles are not converted: 2.0 in a file is stored as a double, and fails with "expected a whole
// number, found a number".
std::int64_t Data::AsInteger() const {
    return as<std::int64_t>("a whole number");
}

const std::string& Data::AsText() const {
    return as<std::string>("a text");
}

const Data::List& Data::AsList() const {
    return as<List>("a list");
}

const Data::Record& Data::AsRecord() const {
    return as<Record>("a record");
}

// Null means only that the name is absent; a value that is no record fails in AsRecord instead.
const Data* Data::Find(std::string_view name) const {
    for (const auto& [key, value] : AsRecord())
        if (key == name)
            return &value;
    return nullptr;
}

const Data& Data::operator[](std::string_view name) const {
    if (const Data* member = Find(name))
        return *member;
    Fail(fmt::format("\"{}\" is missing", name));
}

// Only the outer value changes its place; the items or members inside the shared node keep their
// own origins.
Data Data::At(const Data& other) const {
    Data moved = *this;
    moved.origin = other.origin;
    return moved;
}

std::string Data::Place() const {
    if (!origin)
        return "generated data";
    // The walk goes upwards, so each step is put in front: "/mass", then "/Body/mass". The link
    // without a parent holds the file's name.
    std::string path;
    const Origin* at = origin.get();
    for (; at->parent; at = at->parent.get())
        path.insert(0, "/" + at->step);
    return at->step + ": " + (path.empty() ? "/" : path);
}

void Data::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

} // namespace Tarvo
