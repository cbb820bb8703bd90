#pragma once

#include "core/ComponentBase.h"

// What developers put in scenes of their own. The game's scenes use none of it.
namespace Tarvo {

/// A placeholder with no behaviour.
class TestCompression final : public Component {};

/// A placeholder with no behaviour.
class EnableDisableTest final : public Component {};

/// Logs the herd's names, in a new order each time.
class CowRollCall final : public Component {
public:
    void onStart() override;
};

/// The place of a developer console, for whoever brings one.
class TarvoConsole : public ComponentBase {
public:
    static Handle<TarvoConsole>& Instance() { return The<Handle<TarvoConsole>>(); }
};

/// The base of that console's commands.
class TarvoConsoleCommand {};

/// Marks the folder in which a key-chain plug-in finds its files.
class KeychainPluginPath final : public SettingsAsset {};

} // namespace Tarvo
