/*
 * Declares the call that enters the table component types in a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterTablesComponents(Registry& registry);

} // namespace Tarvo
