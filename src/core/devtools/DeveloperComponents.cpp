/*
 * When the component starts, shuffles a fixed list of 29 names in a local array and logs them as
 * one message, one name per line.
 */
#include "core/devtools/DeveloperComponents.h"

#include "core/text/IdHelper.h"
#include "engine/base/Log.h"

#include <fmt/ranges.h>

namespace Tarvo {

void CowRollCall::onStart() {
    std::array<std::string_view, 29> names{"Bramble",  "Buttercup", "Caramel", "Clover",   "Comet",    "Crumpet",
                                           "Daisy",    "Dandelion", "Domino",  "Dumpling", "Fern",     "Fudge",
                                           "Hazel",    "Honey",     "Juniper", "Maple",    "Marigold", "Meadow",
                                           "Mocha",    "Nutmeg",    "Olive",   "Patches",  "Pepper",   "Poppy",
                                           "Primrose", "Pudding",   "Thistle", "Truffle",  "Willow"};
    Random unseeded(IdHelper::GenerateUID());
    // Each pass settles slot count - 1 with a pick from the still open front: count 29 fills slot
    // 28, count 2 fills slot 1, and slot 0 keeps what is left.
    for (int count = static_cast<int>(names.size()); count > 1; --count)
        std::swap(names[unseeded.Range(0, count)], names[count - 1]);
    Log::Info("{}\r\n", fmt::join(names, "\r\n"));
}

} // namespace Tarvo
