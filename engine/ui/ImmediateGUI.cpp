/*
 * Records texture draws in one shared list, each stamped with its frame number, and hands back
 * those of the current frame.
 */
#include "engine/ui/ImmediateGUI.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
std::vector<ImmediateGUI::TextureDraw>& Draws()
{
    // Allocated once and not deleted, so the pointer captured by the reset hook stays valid.
    static std::vector<ImmediateGUI::TextureDraw>* draws = []
    {
        auto* created = new std::vector<ImmediateGUI::TextureDraw>;
        Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *draws;
}
}  // namespace

void ImmediateGUI::DrawTexture(const Rect& position, Texture* texture)
{
    std::vector<TextureDraw>& draws = Draws();
    const int frame = Time::GetFrameCount();
    // Older entries go only when another draw arrives, so `GetDrawsThisFrame` has to filter by
    // frame as well.
    std::erase_if(draws, [frame](const TextureDraw& draw) { return draw.frame != frame; });
    draws.push_back({position, Ref<Texture>(texture), frame});
}

std::vector<ImmediateGUI::TextureDraw> ImmediateGUI::GetDrawsThisFrame()
{
    std::vector<TextureDraw> result;
    const int frame = Time::GetFrameCount();
    for (const TextureDraw& draw : Draws())
    {
        if (draw.frame == frame)
            result.push_back(draw);
    }
    return result;
}

}  // namespace engine
