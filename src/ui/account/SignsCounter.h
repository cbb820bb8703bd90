#pragma once

#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"

#include <string>

namespace Tarvo {

/// The count of the characters that an input has left, coloured by how many they are.
struct SignsCounter {
    Handle<Label> remainingSigns;
    Color textOk;
    Color textNormal;
    Color textNo;

    void Describe(Fields& fields) {
        fields("remainingSigns", remainingSigns);
        fields("textOk", textOk);
        fields("textNormal", textNormal);
        fields("textNo", textNo);
    }

    void Show(int length, int limit) const {
        const int remaining = limit - length;
        remainingSigns->SetText(std::to_string(remaining));
        remainingSigns->SetColor(remaining >= limit / 2 ? textOk : remaining >= 1 ? textNormal : textNo);
    }
};

} // namespace Tarvo
