/*
 * These components write identity rotation, unit scale or zero position to their object's
 * transform, either every frame, once at Start, or only outside play. EnforceDefaultTransform is
 * the one that also destroys its object.
 */
#include "foundation/scene/NormaliseTransform.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace holms
{
void NormaliseRotation::Apply()
{
    if (isLocal)
        GetTransform()->SetLocalRotation(engine::QuaternionIdentity());
    else
        GetTransform()->SetRotation(engine::QuaternionIdentity());
}

void NormaliseScale::Apply()
{
    GetTransform()->SetLocalScale(engine::Vector3(1.0f));
}

void NormaliseTransform::Start()
{
    engine::Transform* transform = GetTransform();
    transform->SetLocalScale(engine::Vector3(1.0f));
    transform->SetLocalRotation(engine::QuaternionIdentity());
    transform->SetLocalPosition(engine::Vector3(0.0f));
}

void EnforceDefaultTransform::Start()
{
    // Testing IsPlaying first means a root object is never destroyed while editing.
    if (engine::Application::IsPlaying() && !GetTransform()->GetParent() && !persistWithNoParent)
    {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    Apply();
}

void EnforceDefaultTransform::Update()
{
    Apply();
}

void EnforceDefaultTransform::Apply()
{
    // During play both Start and Update end here, leaving the transform as it is.
    if (engine::Application::IsPlaying())
        return;
    engine::Transform* transform = GetTransform();
    // The choice of space covers position only; rotation and scale are reset locally either way.
    if (isLocal)
        transform->SetLocalPosition(engine::Vector3(0.0f));
    else
        transform->SetPosition(engine::Vector3(0.0f));
    transform->SetLocalRotation(engine::QuaternionIdentity());
    transform->SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace holms
