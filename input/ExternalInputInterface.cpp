/*
 * Decides by platform alone; whether a keyboard is attached plays no part.
 */
#include "input/ExternalInputInterface.h"

#include "engine/core/Application.h"

namespace holms
{
bool ExternalInputInterface::SetupExternalInput()
{
    return engine::Application::GetPlatform() == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace holms
