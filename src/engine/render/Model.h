#pragma once

#include "engine/base/Data.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Tarvo {

class Assets;

/// The contents of a binary glTF file, turned into our axes and colours.
struct Model {
    struct Part {
        /// Its node's; a node's further primitives add "/1", "/2"...
        std::string name;
        std::string material;
        std::unique_ptr<Mesh> mesh;
    };

    /// Throws a ContentError that names the file.
    static Model Read(const Assets& assets, const std::string& file);

    std::vector<Part> parts;
    /// The nodes, as a template.
    Data description;
};

} // namespace Tarvo
