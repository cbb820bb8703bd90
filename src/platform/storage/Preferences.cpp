/*
 * Loads one save file into a map at construction, answers gets and sets from that map alone, and
 * hands the whole map back on `Save`. `SaveFiles` is held by reference and used by the destructor,
 * so it must outlive this object.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/SaveFiles.h"

namespace Tarvo {
namespace {

constexpr std::string_view FileName = "preferences.kesh";

} // namespace

// `values` is a copy, so a setter leaves the entries held by `SaveFiles` alone, and `Replace` can
// still compare the two.
Preferences::Preferences(SaveFiles& files) : files(files), values(files.LoadAll(FileName)) {}

Preferences::~Preferences() {
    Save();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    return FindSaved<std::int32_t>(values, key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return FindSaved<float>(values, key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return FindSaved<std::string>(values, key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    // Assignment replaces the kind too: after a `SetFloat` on the same key, `GetInt` gives its
    // fallback.
    values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Preferences::Save() {
    return files.Replace(FileName, values);
}

} // namespace Tarvo
