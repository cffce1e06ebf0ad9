/*
 * Records rendering commands instead of running them. Each method starts from a default `Command`,
 * sets its kind and the fields that kind uses, and appends it, so the list keeps call order.
 * Fields a kind does not use stay at their defaults, and a reader has to look at the kind first.
 */
#include "engine/render/CommandBuffer.h"

namespace engine
{
void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& target)
{
    Command command;
    command.kind = Kind::SetRenderTarget;
    command.target = target;
    commands.push_back(std::move(command));
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color)
{
    Command command;
    command.kind = Kind::ClearRenderTarget;
    command.clearDepth = clearDepth;
    // Stored even when `clearColor` is false, so check the flag before using it.
    command.clearColor = clearColor;
    command.color = color;
    commands.push_back(std::move(command));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int submeshIndex)
{
    Command command;
    command.kind = Kind::DrawRenderer;
    command.renderer = renderer;
    command.material = material;
    command.submeshIndex = submeshIndex;
    commands.push_back(std::move(command));
}

// The read-write mode is not recorded; calls that differ only in it leave equal commands.
void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depth, FilterMode filter,
                                   RenderTextureFormat format, RenderTextureReadWrite /*readWrite*/)
{
    Command command;
    command.kind = Kind::GetTemporaryRT;
    command.nameId = nameId;
    command.width = width;
    command.height = height;
    command.depth = depth;
    command.filter = filter;
    command.format = format;
    commands.push_back(std::move(command));
}

void CommandBuffer::ReleaseTemporaryRT(int nameId)
{
    Command command;
    command.kind = Kind::ReleaseTemporaryRT;
    // The id is the only link to the matching `GetTemporaryRT`; nothing here checks that one came
    // before.
    command.nameId = nameId;
    commands.push_back(std::move(command));
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
                         Material* material)
{
    Command command;
    command.kind = Kind::Blit;
    command.source = source;
    command.target = target;
    // Null is recorded as it is and means a plain copy.
    command.material = material;
    commands.push_back(std::move(command));
}

void CommandBuffer::SetGlobalFloat(int nameId, float value)
{
    Command command;
    command.kind = Kind::SetGlobalFloat;
    command.nameId = nameId;
    command.value = value;
    commands.push_back(std::move(command));
}

}  // namespace engine
