#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvo {

/// Something is wrong in a file. The message names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An immutable JSON value that remembers where it was read. Copies are cheap and members keep their order.
/// Reading a value as what it is not throws a ContentError.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Record };
    using List = std::vector<Data>;
    using Member = std::pair<std::string, Data>;
    using Record = std::vector<Member>;

    Data() = default;
    Data(bool value);
    Data(std::int64_t value);
    Data(double value);
    Data(std::string value);
    Data(std::string_view value) : Data(std::string(value)) {}
    Data(const char* value) : Data(std::string(value)) {}
    Data(List items);
    Data(Record members);
    template <std::integral Integer>
    Data(Integer value) : Data(static_cast<std::int64_t>(value)) {}

    /// `file` is what errors call the source. Throws a ContentError.
    static Data Parse(std::string_view json, std::string_view file);
    /// On one line.
    std::string ToJson() const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsRecord() const { return GetKind() == Kind::Record; }

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Record& AsRecord() const;

    /// A record's member, or null when it has none of that name.
    const Data* Find(std::string_view name) const;
    /// A record's member that must be there.
    const Data& operator[](std::string_view name) const;

    /// This value, reporting the place of another.
    Data At(const Data& origin) const;
    /// The same for all copies of one value.
    const void* Identity() const { return node.get(); }

    /// As in "templates/Cow.json: /components/Body/mass".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;
    struct Origin;
    struct Reader;

    template <class T>
    const T& as(std::string_view expected) const;

    std::shared_ptr<const Node> node;
    std::shared_ptr<const Origin> origin;
};

} // namespace Tarvo
