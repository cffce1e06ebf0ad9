/*
 * Opens or shuts each mini flower of a bed on every playing frame, by its squared distance to the
 * closest light. Start gathers only the child flowers; the light flowers come from the stored list
 * until a request through `update` replaces it with a scan of the scenes. Entries in both lists
 * can be empty, so each is tested before use.
 */
#include "interaction/elementals/MiniLightFlowers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "foundation/scene/SceneObjectQueries.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/elementals/MiniLightFlower.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"

namespace holms
{
void MiniLightFlowers::Start()
{
    CollectChildren();
}

void MiniLightFlowers::Update()
{
    // Stands before the play check, so a request is served even while the application is not
    // playing.
    if (update)
    {
        CollectChildren();
        nearbyFlowers.clear();
        for (InteractiveFlower* flower :
             SceneObjectUtils::GetAllObjectsOfTypeInAllScenes<InteractiveFlower>())
            nearbyFlowers.emplace_back(flower);
        update = false;
    }
    if (!engine::Application::IsPlaying())
        return;
    for (const engine::Ref<MiniLightFlower>& entry : flowers)
    {
        // The comparison is strict: with a `lightRadius` of 4, a flower exactly 2 m from the light
        // stays shut.
        if (MiniLightFlower* flower = entry.Get())
            flower->open(NearestLightDistanceSq(flower->GetTransform()->GetPosition()) < lightRadius);
    }
}

float MiniLightFlowers::NearestLightDistanceSq(const engine::Vector3& point) const
{
    // Starting from the largest float lets the first light found replace it, and leaves the flower
    // shut when there is none.
    float nearest = std::numeric_limits<float>::max();
    const LanternController* controller = LanternController::instance();
    if (const Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
        lantern && lantern->IsLit())
        nearest = engine::SqrMagnitude(point - lantern->transform()->GetPosition());
    for (const engine::Ref<InteractiveFlower>& entry : nearbyFlowers)
    {
        if (const InteractiveFlower* flower = entry.Get(); flower && flower->IsOpen())
            nearest = std::min(nearest, engine::SqrMagnitude(point - flower->GetTransform()->GetPosition()));
    }
    return nearest;
}

void MiniLightFlowers::CollectChildren()
{
    // Clearing first keeps a repeated collection from listing a flower twice.
    flowers.clear();
    for (MiniLightFlower* flower : GetGameObject()->GetComponentsInChildren<MiniLightFlower>(true))
        flowers.emplace_back(flower);
}

}  // namespace holms
