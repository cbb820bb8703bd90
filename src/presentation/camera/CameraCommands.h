#pragma once

#include "core/commands/CoreGameCommand.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/api/ICameraManager.h"

namespace Tarvo {

/// A request to the camera service. Data that is not a CameraEvent is ignored.
class CameraCommand : public CoreGameCommand {
public:
    explicit CameraCommand(Handle<ICameraManager> cameraManager) : cameraManager(std::move(cameraManager)) {}

    void HandleEvent(std::string_view type, IEventData* data) final;
    void Dispose() override;

private:
    virtual void handle(const CameraEvent& event, ICameraManager& cameras) = 0;

    Handle<ICameraManager> cameraManager;
};

class CmdHandleCameraEvent final : public CameraCommand {
    using CameraCommand::CameraCommand;
    void handle(const CameraEvent& event, ICameraManager& cameras) override;
};

/// Registers a step's camera root, if it plays the role that the step's settings ask for.
class CmdRegisterCamera final : public CameraCommand {
    using CameraCommand::CameraCommand;
    void handle(const CameraEvent& event, ICameraManager& cameras) override;
};

class CmdUnregisterCamera final : public CameraCommand {
    using CameraCommand::CameraCommand;
    void handle(const CameraEvent& event, ICameraManager& cameras) override;
};

/// Without transition settings it plays the shortest fade through grey.
class CmdDoCameraTransition final : public CameraCommand {
    using CameraCommand::CameraCommand;
    void handle(const CameraEvent& event, ICameraManager& cameras) override;
};

} // namespace Tarvo
