#pragma once

#include "engine/base/Data.h"

#include <map>

namespace Tarvo {

/// Reads scenes and templates, and merges in the templates that they name. Throws a ContentError at the first fault.
class TemplateResolver {
public:
    Data ResolveTemplate(const std::string& file);
    Data::List ResolveScene(const std::string& file);

private:
    Data resolve(const Data& object);
    Data merge(const Data& base, const Data& overrides);
    Data mergeChildren(const Data* base, const Data& overrides);

    std::map<std::string, Data> resolved;
    /// The files being read, outermost first.
    std::vector<std::string> open;
};

} // namespace Tarvo
