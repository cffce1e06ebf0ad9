/*
 * Passes a cutting plane to a shader: Start makes one property block, and Update refills it from
 * the plane's transform and hands it to the renderer on the same object.
 */
#include "rendering/materials/ClippableObject.h"

#include "engine/math/MathTypes.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace holms
{
void ClippableObject::Start()
{
    props = std::make_unique<engine::MaterialPropertyBlock>();
}

void ClippableObject::Update()
{
    const engine::Transform* plane = clippingPlane.Get();
    if (!plane || !props)
        return;
    static const int planePos = engine::Shader::PropertyToID("_planePos");
    static const int planeNorm = engine::Shader::PropertyToID("_planeNorm");
    props->Clear();
    props->SetVector(planePos, engine::Vector4(plane->GetPosition(), 0.0f));
    // Turning world up by the plane's rotation gives the normal, so an unrotated plane yields
    // plain world up.
    const engine::Vector3 normal = engine::QuaternionFromEuler(plane->GetEulerAngles()) * engine::Vector3Up();
    props->SetVector(planeNorm, engine::Vector4(normal, 0.0f));
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>())
        renderer->SetPropertyBlock(*props);
}

}  // namespace holms
