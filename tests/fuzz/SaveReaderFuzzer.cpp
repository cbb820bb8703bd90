#include "Fuzzer.h"
#include "platform/storage/SaveFormat.h"

/// Whatever is rescued from any bytes can be saved, and reads back undamaged.
void Tarvo::Fuzz(std::string_view input) {
    const std::string repaired = SaveFormat::Encode(SaveFormat::Decode(input).entries);
    const SaveFormat::Decoded again = SaveFormat::Decode(repaired);
    Require(!again.isDamaged && SaveFormat::Encode(again.entries) == repaired);
}
