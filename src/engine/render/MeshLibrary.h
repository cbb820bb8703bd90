#pragma once

#include "engine/render/Model.h"

#include <map>

namespace Tarvo {

/// Owns the meshes that have names: the stock shapes, and those of the models that have been read.
class MeshLibrary {
public:
    MeshLibrary();

    /// See Mesh::Find.
    Mesh& Find(std::string_view name);
    /// Reads the file on first use. Throws a ContentError. When the folder `far` beside it holds a file of the same
    /// name, each mesh of this one takes that file's mesh of the same node as its lighter copy (Mesh::Lighter); and
    /// when the folder `farthest` does too, that file's mesh of the node is the lighter copy's lighter copy.
    const Model& GetModel(std::string_view file);
    const auto& Models() const { return models; }

private:
    std::map<std::string, Mesh, std::less<>> shapes;
    std::map<std::string, Model, std::less<>> models;
};

} // namespace Tarvo
