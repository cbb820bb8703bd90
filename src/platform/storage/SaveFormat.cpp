#include "platform/storage/SaveFormat.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace Tarvo::SaveFormat {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

constexpr char EntryStart = 0x7E;
constexpr char ListMark = 0x53;
constexpr char TypeMark = char(0xFF);
constexpr char EntryEnd = 0x7B;

constexpr std::uint32_t fourLetters(std::string_view letters) {
    return std::uint32_t(letters[0] | letters[1] << 8 | letters[2] << 16 | letters[3] << 24);
}

// Any two differ in more than one byte, so that a single damaged byte cannot change a value's kind.
template <class T>
constexpr std::uint32_t TypeId = 0;
template <>
constexpr std::uint32_t TypeId<bool> = fourLetters("flag");
template <>
constexpr std::uint32_t TypeId<std::int32_t> = fourLetters("in32");
template <>
constexpr std::uint32_t TypeId<std::int64_t> = fourLetters("in64");
template <>
constexpr std::uint32_t TypeId<float> = fourLetters("real");
template <>
constexpr std::uint32_t TypeId<std::string> = fourLetters("text");
template <class T>
constexpr std::uint32_t TypeId<std::vector<T>> = TypeId<T>;

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

template <class T>
    requires std::is_arithmetic_v<T>
void write(std::string& out, T number) {
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void write(std::string& out, const std::string& text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        out += char(length | 0x80);
    out += char(length);
    out += text;
}

template <class T>
void write(std::string& out, const std::vector<T>& list) {
    write(out, std::uint32_t(list.size()));
    for (const T& element : list)
        write(out, element);
}

/// Takes values off the front of some bytes. Every operation answers whether the bytes were there and sound.
struct Reader {
    std::string_view rest;

    bool Skip(char mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool Take(std::size_t count, std::string_view& bytes) {
        if (count > rest.size())
            return false;
        bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return true;
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    bool Read(T& number) {
        std::string_view bytes;
        if (!Take(sizeof number, bytes))
            return false;
        std::memcpy(&number, bytes.data(), sizeof number);
        return true;
    }

    bool Read(bool& flag) {
        flag = Skip(1);
        return flag || Skip(0);
    }

    bool Read(std::string_view& text) {
        std::uint64_t length = 0;
        std::uint8_t byte = 0;
        for (int shift = 0; shift < 32 && Read(byte); shift += 7) {
            length |= std::uint64_t(byte & 0x7F) << shift;
            if (byte < 0x80)
                return Take(length, text);
        }
        return false;
    }

    bool Read(std::string& text) {
        std::string_view view;
        const bool found = Read(view);
        text = view;
        return found;
    }

    template <class T>
    bool Read(std::vector<T>& list) {
        std::uint32_t count = 0;
        if (!Read(count))
            return false;
        // Grows as it reads: the count may be damaged.
        while (list.size() < count)
            if (!Read(list.emplace_back()))
                return false;
        return true;
    }
};

/// Reads the kind of `SaveValue` that the marks name, which must be the one at `Index` or a later one.
template <std::size_t Index = 0>
bool readValue(Reader& reader, bool isList, std::uint32_t type, SaveValue& value) {
    if constexpr (Index == std::variant_size_v<SaveValue>) {
        return false;
    } else {
        using T = std::variant_alternative_t<Index, SaveValue>;
        return isList == IsList<T> && type == TypeId<T> ? reader.Read(value.emplace<T>())
                                                        : readValue<Index + 1>(reader, isList, type, value);
    }
}

/// `bodyBytes` is how much of the file the entry claimed as its body, read or not.
bool readEntry(Reader& file, SaveEntries& entries, std::size_t& bodyBytes) {
    std::string_view tag;
    std::uint32_t length = 0;
    Reader body;
    if (!file.Skip(EntryStart) || !file.Read(tag) || !file.Read(length) || !file.Take(length, body.rest))
        return false;
    bodyBytes = length;
    if (!IsValidTag(tag))
        return false;

    const bool isList = body.Skip(ListMark);
    std::uint32_t type = 0;
    SaveValue value;
    if (!body.Skip(TypeMark) || !body.Read(type) || !readValue(body, isList, type, value) || !body.Skip(EntryEnd))
        return false;
    // A tag that comes twice was made so by damage.
    return body.rest.empty() && entries.emplace(tag, std::move(value)).second;
}

} // namespace

bool IsValidTag(std::string_view tag) {
    return tag.find(EntryStart) == std::string_view::npos && tag.find(EntryEnd) == std::string_view::npos;
}

std::string Encode(const SaveEntries& entries) {
    std::string file;
    for (const auto& [tag, value] : entries) {
        std::string body;
        std::visit(
            [&]<class T>(const T& held) {
                if (IsList<T>)
                    body += ListMark;
                body += TypeMark;
                write(body, TypeId<T>);
                write(body, held);
            },
            value);
        body += EntryEnd;

        file += EntryStart;
        write(file, tag);
        write(file, std::uint32_t(body.size()));
        file += body;
    }
    return file;
}

Decoded Decode(std::string_view bytes) {
    Decoded decoded;
    // After damage every byte is tried as the start of an entry, and each may claim a body that runs to the end of
    // the file: read whole, a file made so would take time that grows with the square of its size. The bodies of
    // the entries that turn out damaged may cost this many times the file's size; what lies beyond is given up.
    constexpr std::size_t wastedReadsPerByte = 16;
    std::size_t wastedBudget = wastedReadsPerByte * bytes.size();
    while (!bytes.empty()) {
        std::size_t bodyBytes = 0;
        if (Reader reader{bytes}; readEntry(reader, decoded.entries, bodyBytes)) {
            bytes = reader.rest;
            continue;
        }
        decoded.isDamaged = true;
        if (bodyBytes > wastedBudget)
            break;
        wastedBudget -= bodyBytes;
        bytes.remove_prefix(1);
    }
    return decoded;
}

} // namespace Tarvo::SaveFormat
