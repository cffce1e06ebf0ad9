#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshTriangles.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::internal
{
namespace
{
// Below these speeds (units and radians per second) for two seconds a body goes to rest.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// A body without mass would be infinitely heavy to the solver; the game's bodies all weigh something.
constexpr float kMinimumMass = 1e-7f;
// Surfaces closer than this count as touching (Bullet keeps contact points a little further apart).
constexpr float kContactOffset = 0.01f;

btVector3 ToBt(const Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}

Vector3 FromBt(const btVector3& v)
{
    return Vector3(float(v.x()), float(v.y()), float(v.z()));
}

btQuaternion ToBt(const Quaternion& q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}

Quaternion FromBt(const btQuaternion& q)
{
    Quaternion result;
    result.x = float(q.x());
    result.y = float(q.y());
    result.z = float(q.z());
    result.w = float(q.w());
    return result;
}

btTransform Pose(const Vector3& position, const Quaternion& rotation)
{
    return btTransform(ToBt(rotation), ToBt(position));
}

float MaxAbs(float a, float b)
{
    return std::max(std::fabs(a), std::fabs(b));
}

bool Live(const Collider* collider)
{
    return collider && collider->enabled && !collider->isTrigger && !collider->IsBeingDestroyed();
}

// The object's world scale along its own axes, as its shapes take it. Under parents of even scale (and
// at the root) it is the product of the local scales, exact whatever the object's turn: the scale read
// from the world matrix rounds differently at every turn, and a tumbling body would look changed at
// every step. Only a parent scaled unevenly needs the matrix.
Vector3 SolidScale(const Transform& transform)
{
    Vector3 scale = transform.GetLocalScale();
    for (const Transform* parent = transform.GetParent(); parent; parent = parent->GetParent())
    {
        const Vector3 by = parent->GetLocalScale();
        if (by.x != by.y || by.y != by.z)
            return transform.GetLossyScale();
        scale *= by.x;
    }
    return scale;
}

// Where `own` lies in the unscaled frame of `owner` (one of its parents, or itself), from the local
// placements along the way, so that a body turning in the world does not change the answer.
void RelativePose(const Transform& own, const Transform& owner, Vector3& position, Quaternion& rotation)
{
    position = Vector3(0.0f);
    rotation = QuaternionIdentity();
    if (&own == &owner)
        return;
    position = own.GetLocalPosition();
    rotation = own.GetLocalRotation();
    const Transform* parent = own.GetParent();
    while (parent && parent != &owner)
    {
        position =
            parent->GetLocalRotation() * (parent->GetLocalScale() * position) + parent->GetLocalPosition();
        rotation = parent->GetLocalRotation() * rotation;
        parent = parent->GetParent();
    }
    if (!parent)
    {
        const Quaternion ownerInverse = glm::inverse(owner.GetRotation());
        position = ownerInverse * (own.GetPosition() - owner.GetPosition());
        rotation = ownerInverse * own.GetRotation();
        return;
    }
    position *= SolidScale(owner);
}

/// A body's or a still collider's solid shape, with everything the shapes point at.
struct Shape
{
    std::unique_ptr<btCollisionShape> root;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    /// The collider of each child shape, in child order.
    std::vector<Ref<Collider>> colliders;
    /// What the shape was built from: rebuilt when this changes.
    std::vector<float> signature;
    const PhysicMaterial* material = nullptr;
};

// One collider as a shape in the frame of `owner` (the body's object, or the collider's own object for a
// still collider), appended to `shape`; its placement there goes to `local`. False when it has no shape.
bool AddPart(const Collider& collider, const Transform& owner, bool solidMesh, Shape& shape,
             btCompoundShape& compound)
{
    const Transform* own = collider.GetTransform();
    Vector3 relativePosition;
    Quaternion relativeRotation;
    RelativePose(*own, owner, relativePosition, relativeRotation);
    const Vector3 scale = glm::abs(SolidScale(*own));

    std::unique_ptr<btCollisionShape> part;
    Vector3 centre(0.0f);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
    {
        part = std::make_unique<btBoxShape>(ToBt(glm::abs(box->size) * 0.5f * scale));
        centre = box->center;
    }
    else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
    {
        part = std::make_unique<btSphereShape>(std::fabs(sphere->radius) *
                                               std::max({scale.x, scale.y, scale.z}));
        centre = sphere->center;
    }
    else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
    {
        const int axis = std::clamp(capsule->direction, 0, 2);
        const float across = axis == 0   ? MaxAbs(scale.y, scale.z)
                             : axis == 1 ? MaxAbs(scale.x, scale.z)
                                         : MaxAbs(scale.x, scale.y);
        const float radius = std::fabs(capsule->radius) * across;
        const float cylinder = std::max(0.0f, std::fabs(capsule->height) * scale[axis] - 2.0f * radius);
        if (axis == 0)
            part = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 1)
            part = std::make_unique<btCapsuleShape>(radius, cylinder);
        else
            part = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        centre = capsule->center;
    }
    else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider))
    {
        const Mesh* mesh = meshCollider->sharedMesh.Get();
        if (!mesh || mesh->vertices.empty())
            return false;
        if (solidMesh)
        {
            auto triangles = std::make_unique<btTriangleMesh>();
            ForEachTriangle(*mesh, [&](const Vector3& a, const Vector3& b, const Vector3& c)
                            { triangles->addTriangle(ToBt(a * scale), ToBt(b * scale), ToBt(c * scale)); });
            if (triangles->getNumTriangles() == 0)
                return false;
            part = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            shape.meshes.push_back(std::move(triangles));
        }
        else
        {
            // Bullet rounds a hull off by its collision margin outside the points: the hull is shrunk by
            // the margin first, so that the body rests on its mesh's own surface rather than a margin above
            // it (a hull too thin for the whole margin shrinks by at most half its inner radius).
            std::vector<float> points;
            points.reserve(mesh->vertices.size() * 3);
            for (const Vector3& vertex : mesh->vertices)
                points.insert(points.end(), {vertex.x * scale.x, vertex.y * scale.y, vertex.z * scale.z});
            auto hull = std::make_unique<btConvexHullShape>();
            btConvexHullComputer computed;
            const btScalar margin = hull->getMargin();
            const btScalar shrunk =
                computed.compute(points.data(), 3 * sizeof(float), static_cast<int>(mesh->vertices.size()),
                                 margin, btScalar(0.5));
            if (shrunk >= 0 && computed.vertices.size() > 0)
            {
                for (int i = 0; i < computed.vertices.size(); ++i)
                    hull->addPoint(computed.vertices[i], false);
                hull->setMargin(shrunk);
            }
            else
            {
                for (const Vector3& vertex : mesh->vertices)
                    hull->addPoint(ToBt(vertex * scale), false);
            }
            hull->recalcLocalAabb();
            part = std::move(hull);
        }
    }
    if (!part)
        return false;
    if (!shape.material)
        shape.material = collider.sharedMaterial.Get();
    btTransform local = Pose(relativePosition + relativeRotation * (centre * scale), relativeRotation);
    compound.addChildShape(local, part.get());
    shape.parts.push_back(std::move(part));
    shape.colliders.emplace_back(const_cast<Collider*>(&collider));
    return true;
}

// Everything `AddPart` reads of one collider, so that a shape is rebuilt only when one of them changed.
void PartSignature(const Collider& part, const Transform& owner, std::vector<float>& signature)
{
    const Transform* own = part.GetTransform();
    Vector3 position;
    Quaternion rotation;
    RelativePose(*own, owner, position, rotation);
    const Vector3 scale = SolidScale(*own);
    signature.insert(signature.end(), {float(part.GetObjectId().index), position.x, position.y, position.z,
                                       rotation.x, rotation.y, rotation.z, rotation.w, scale.x, scale.y,
                                       scale.z, float(part.sharedMaterial.GetObjectId().index)});
    if (const auto* box = dynamic_cast<const BoxCollider*>(&part))
        signature.insert(signature.end(), {1.0f, box->center.x, box->center.y, box->center.z, box->size.x,
                                           box->size.y, box->size.z});
    else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&part))
        signature.insert(signature.end(),
                         {2.0f, sphere->center.x, sphere->center.y, sphere->center.z, sphere->radius});
    else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&part))
        signature.insert(signature.end(), {3.0f, capsule->center.x, capsule->center.y, capsule->center.z,
                                           capsule->radius, capsule->height, float(capsule->direction)});
    else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&part))
        signature.insert(signature.end(),
                         {4.0f, float(mesh->sharedMesh.GetObjectId().index),
                          mesh->sharedMesh.Get() ? float(mesh->sharedMesh->vertices.size()) : -1.0f,
                          mesh->sharedMesh.Get() ? float(mesh->sharedMesh->triangles.size()) : -1.0f});
}

void ApplyMaterial(btCollisionObject& object, const PhysicMaterial* material)
{
    object.setFriction(material ? material->dynamicFriction : 0.6f);
    object.setRestitution(material ? material->bounciness : 0.0f);
}

// Two surfaces that touch take the average of their bounciness and of their friction, the usual rule of
// game engines' physic materials, so that an authored value means what it says: two materials of 0.5
// rebound at half the speed they met at, and a bouncy body still bounces off a plain floor. Bullet's
// own rule multiplies them.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b)
{
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b)
{
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

/// One side of the world's touches, as the contact report sees it: found from a Bullet object through its
/// user pointer.
struct Side
{
    /// The world's order of the side: bodies first, then still colliders.
    size_t order = 0;
    const Shape* shape = nullptr;
    Rigidbody* body = nullptr;
    Vector3 velocity{0.0f};
    /// False for a body that touches nothing (no collider, or `detectCollisions` off).
    bool reports = false;
};

struct BodyEntry
{
    Ref<Rigidbody> body;
    Shape shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> bt;
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation = QuaternionIdentity();
    bool kinematic = false;
    bool seen = false;
    /// Its velocity as the last step began, before the solver kept it out of the others.
    Vector3 velocityBefore{0.0f};
    Side side;
    /// The colliders that may make up the body (its own and its children's, except those under another
    /// body, inactive and disabled ones included), in walk order; valid while no collider or body has been
    /// made or freed and nothing reparented (`World::partsKey`).
    std::vector<const Collider*> candidates;
    /// The drags and step the damping was last worked out for, when `damped`.
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float dampedStep = 0.0f;
    bool damped = false;
};

struct StillEntry
{
    Ref<Collider> collider;
    Shape shape;
    std::unique_ptr<btCollisionObject> bt;
    Vector3 position{0.0f};
    Quaternion rotation = QuaternionIdentity();
    bool seen = false;
    Side side;
};

struct JointEntry
{
    Ref<Joint> joint;
    Ref<Rigidbody> own;
    Ref<Rigidbody> connected;
    bool toWorld = false;
    std::unique_ptr<btTypedConstraint> constraint;
    /// What the solver made the constraint do in the last step (it writes it while the pointer is set).
    btJointFeedback feedback;
    /// The anchor in the own body's frame, about which the torque it holds is measured.
    btVector3 pivotInA{0, 0, 0};
    bool seen = false;
};

class World
{
public:
    World()
    {
        dynamics.setGravity(btVector3(0, 0, 0));
        // Bullet keeps the rule in globals: every world of the process combines surfaces this way.
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        gCalculateCombinedFrictionCallback = &AverageFriction;
    }
    ~World()
    {
        for (auto& joint : joints)
            dynamics.removeConstraint(joint->constraint.get());
        for (auto& body : bodies)
            dynamics.removeRigidBody(body->bt.get());
        for (auto& still : stills)
            dynamics.removeCollisionObject(still->bt.get());
    }

    void Step(float step);
    int steps = 0;
    /// The touching collider pairs after the last step, in the order the touches began.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Contacts() const;

private:
    /// One pair of touching colliders, `a` on the side the world met first.
    struct Touch
    {
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        Vector3 velocityA{0.0f};
        Vector3 velocityB{0.0f};
        // Its points in the last step's `touchPoints`, as `a` sees them.
        size_t firstPoint = 0;
        size_t pointCount = 0;
        Vector3 impulseOnA{0.0f};
        // The world's order of the two sides and their child shapes, for a stable delivery order.
        size_t orderA = 0;
        size_t orderB = 0;
        int childA = 0;
        int childB = 0;
    };
    /// Finds the touching pairs in Bullet's contact manifolds and tells both sides what began, went on
    /// or ended since the last step.
    void ReportContacts();
    void SyncBodies(float step);
    void SyncStills();
    void FindStillCandidates();
    void SyncJoints();
    /// Takes out the joints whose load in the last step was above their limits; the broken joints with
    /// the force each held, in the world's order.
    std::vector<std::pair<Ref<Joint>, float>> BreakJoints();
    void BuildBody(BodyEntry& entry, Rigidbody& body, const std::vector<const Collider*>& parts,
                   std::vector<float> signature);
    void ApplyPushes(BodyEntry& entry, Rigidbody& body, float step);
    void WriteBack();
    BodyEntry* Find(const Rigidbody* body);
    /// Takes out every joint that holds `body` (before the body goes or is rebuilt).
    void DropJointsOf(const btRigidBody* body);

    static void BodySignature(const Rigidbody& body, const std::vector<const Collider*>& parts,
                              std::vector<float>& signature);

public:
    int64_t rebuilds = 0;

private:
    /// What the bodies' candidate parts and the still candidates were found at: the counts of colliders
    /// and bodies made and freed, and of changes to the scenes' order (a reparenting among them).
    struct PartsKey
    {
        uint64_t colliders = 0;
        uint64_t bodies = 0;
        uint64_t sceneOrder = 0;
        bool operator==(const PartsKey&) const = default;
    };
    static PartsKey CurrentPartsKey();
    std::optional<PartsKey> partsKey;
    /// The colliders without a body above them, in walk order (valid as `BodyEntry::candidates`).
    std::vector<Collider*> stillCandidates;
    // Kept between steps so that a step allocates nothing for them.
    std::vector<const Collider*> partsScratch;
    std::vector<float> signatureScratch;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    // In the order first met, so that the same scene always builds the same world.
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<StillEntry>> stills;
    std::vector<std::unique_ptr<JointEntry>> joints;
    // Look-ups by object id; the vectors above keep the order.
    std::unordered_map<uint64_t, BodyEntry*> bodyIndex;
    std::unordered_map<uint64_t, StillEntry*> stillIndex;
    std::vector<Touch> touches;
    /// A pair of child shapes met in a manifold, with its touching points there (through `MetPoint::next`).
    struct Met
    {
        const Side* a = nullptr;
        const Side* b = nullptr;
        int childA = 0;
        int childB = 0;
        size_t first = 0;
        size_t last = 0;
        /// Its place among the pairs met, for keeping that order among equal pairs.
        size_t seq = 0;
        Collider* colliderA = nullptr;
        Collider* colliderB = nullptr;
    };
    struct MetPoint
    {
        ContactPoint contact;
        float impulse = 0.0f;
        size_t next = SIZE_MAX;
    };
    // Kept between steps so that a step allocates nothing for them.
    std::vector<Met> metScratch;
    std::vector<MetPoint> pointScratch;
    /// The points of the last step's touches.
    std::vector<ContactPoint> touchPoints;
};

uint64_t Key(ObjectId id)
{
    return (uint64_t(id.generation) << 32) | id.index;
}

std::unique_ptr<World>& TheWorld()
{
    static auto* world = new std::unique_ptr<World>;
    return *world;
}

// The colliders that may make up a body: its own and its children's, except those under another body,
// on inactive objects too.
std::vector<const Collider*> BodyCandidates(const Rigidbody& body)
{
    std::vector<const Collider*> parts;
    for (const Collider* collider : body.GetGameObject()->GetComponentsInChildren<Collider>(true))
    {
        if (collider->GetComponentInParent<Rigidbody>() == &body)
            parts.push_back(collider);
    }
    return parts;
}

// Those of a body's candidates that make it up now: live, on objects active in the hierarchy.
void BodyParts(const std::vector<const Collider*>& candidates, std::vector<const Collider*>& parts)
{
    parts.clear();
    for (const Collider* collider : candidates)
    {
        if (Live(collider) && collider->GetGameObject()->GetActiveInHierarchy())
            parts.push_back(collider);
    }
}

BodyEntry* World::Find(const Rigidbody* body)
{
    if (!body)
        return nullptr;
    const auto found = bodyIndex.find(Key(body->GetObjectId()));
    return found != bodyIndex.end() && found->second->body.Get() == body ? found->second : nullptr;
}

void World::DropJointsOf(const btRigidBody* body)
{
    for (auto j = joints.begin(); j != joints.end();)
    {
        const bool uses = (*j)->constraint && (&(*j)->constraint->getRigidBodyA() == body ||
                                               &(*j)->constraint->getRigidBodyB() == body);
        if (!uses)
        {
            ++j;
            continue;
        }
        dynamics.removeConstraint((*j)->constraint.get());
        j = joints.erase(j);
    }
}

void World::BuildBody(BodyEntry& entry, Rigidbody& body, const std::vector<const Collider*>& parts,
                      std::vector<float> signature)
{
    if (entry.bt)
    {
        ++rebuilds;
        DropJointsOf(entry.bt.get());
        dynamics.removeRigidBody(entry.bt.get());
    }
    const Transform* transform = body.GetTransform();
    Shape shape;
    auto compound = std::make_unique<btCompoundShape>();
    const bool still = body.isKinematic;
    int partCount = 0;
    for (const Collider* part : parts)
        partCount += AddPart(*part, *transform, still, shape, *compound) ? 1 : 0;
    if (partCount > 0)
        shape.root = std::move(compound);
    else
        shape.root = std::make_unique<btEmptyShape>();
    shape.signature = std::move(signature);

    const float mass = still ? 0.0f : std::max(body.mass, kMinimumMass);
    btVector3 inertia(0, 0, 0);
    if (!still)
    {
        if (partCount > 0)
            shape.root->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(mass, mass, mass) / 6.0f;  // a unit cube's
    }
    const btTransform pose = Pose(transform->GetPosition(), transform->GetRotation());
    entry.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(mass, entry.motion.get(), shape.root.get(), inertia);
    entry.bt = std::make_unique<btRigidBody>(info);
    entry.damped = false;
    entry.bt->setFlags(entry.bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    entry.bt->setSleepingThresholds(kSleepLinear, kSleepAngular);
    ApplyMaterial(*entry.bt, shape.material);
    if (still)
    {
        entry.bt->setCollisionFlags(entry.bt->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        entry.bt->setActivationState(DISABLE_DEACTIVATION);
    }
    else
    {
        entry.bt->setLinearVelocity(ToBt(body.velocity));
        entry.bt->setAngularVelocity(ToBt(body.angularVelocity));
    }
    if (partCount == 0 || !body.detectCollisions)
        entry.bt->setCollisionFlags(entry.bt->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
    entry.shape = std::move(shape);
    entry.kinematic = still;
    entry.writtenPosition = transform->GetPosition();
    entry.writtenRotation = transform->GetRotation();
    entry.bt->setUserPointer(&entry.side);
    dynamics.addRigidBody(entry.bt.get());
}

void World::BodySignature(const Rigidbody& body, const std::vector<const Collider*>& parts,
                          std::vector<float>& signature)
{
    signature.assign({body.isKinematic ? 1.0f : 0.0f, body.mass, body.detectCollisions ? 1.0f : 0.0f});
    for (const Collider* part : parts)
        PartSignature(*part, *body.GetTransform(), signature);
}

World::PartsKey World::CurrentPartsKey()
{
    return PartsKey{Collider::Registry().GetChangeCount(), Rigidbody::Registry().GetChangeCount(),
                    GetSceneOrderChangeCount()};
}

void World::ApplyPushes(BodyEntry& entry, Rigidbody& body, float step)
{
    std::vector<Rigidbody::PendingPush>& pushes = body.GetPendingPushes();
    if (entry.kinematic || pushes.empty())
    {
        pushes.clear();
        return;
    }
    btRigidBody& bt = *entry.bt;
    const btScalar mass = bt.getInvMass() > 0 ? 1 / bt.getInvMass() : 0;
    const btVector3 centre = bt.getCenterOfMassPosition();
    for (const Rigidbody::PendingPush& push : pushes)
    {
        const btVector3 amount = ToBt(push.amount);
        const btVector3 arm = push.atPosition ? ToBt(push.position) - centre : btVector3(0, 0, 0);
        if (push.torque)
        {
            switch (push.mode)
            {
                case ForceMode::Force:
                    bt.applyTorque(amount);
                    break;
                case ForceMode::Acceleration:
                    bt.setAngularVelocity(bt.getAngularVelocity() + amount * step);
                    break;
                case ForceMode::Impulse:
                    bt.applyTorqueImpulse(amount);
                    break;
                case ForceMode::VelocityChange:
                    bt.setAngularVelocity(bt.getAngularVelocity() + amount);
                    break;
            }
            continue;
        }
        switch (push.mode)
        {
            case ForceMode::Force:
                bt.applyForce(amount, arm);
                break;
            case ForceMode::Acceleration:
                bt.applyForce(amount * mass, arm);
                break;
            case ForceMode::Impulse:
                bt.applyImpulse(amount, arm);
                break;
            case ForceMode::VelocityChange:
                bt.applyImpulse(amount * mass, arm);
                break;
        }
    }
    pushes.clear();
    bt.activate(true);
}

void World::SyncBodies(float step)
{
    for (auto& entry : bodies)
        entry->seen = false;
    // Which colliders may belong to which body changes only when colliders or bodies are made or freed or
    // objects reparented: until then each body keeps its candidates, and a step only checks which of
    // them are live and whether any changed.
    const PartsKey key = CurrentPartsKey();
    const bool findParts = partsKey != key;
    if (findParts)
        FindStillCandidates();
    partsKey = key;
    // Copied: nothing here makes or frees a body, but the list is only valid until one is.
    const std::vector<Component*> registered = Rigidbody::Registry().InWalkOrder();
    for (Component* component : registered)
    {
        auto* body = static_cast<Rigidbody*>(component);
        if (body->IsBeingDestroyed() || !body->GetGameObject()->GetActiveInHierarchy())
            continue;
        BodyEntry* entry = Find(body);
        const bool made = !entry;
        if (made)
        {
            bodies.push_back(std::make_unique<BodyEntry>());
            entry = bodies.back().get();
            entry->body = body;
            bodyIndex[Key(body->GetObjectId())] = entry;
        }
        if (made || findParts)
            entry->candidates = BodyCandidates(*body);
        BodyParts(entry->candidates, partsScratch);
        BodySignature(*body, partsScratch, signatureScratch);
        if (made || entry->shape.signature != signatureScratch)
            BuildBody(*entry, *body, partsScratch, signatureScratch);
        entry->seen = true;
        btRigidBody& bt = *entry->bt;
        const Transform* transform = body->GetTransform();
        const Vector3 position = transform->GetPosition();
        const Quaternion rotation = transform->GetRotation();
        if (entry->kinematic)
        {
            // Moved by its transform: the motion state tells the solver how fast, so it pushes properly.
            entry->motion->setWorldTransform(Pose(position, rotation));
            body->GetPendingPushes().clear();
            continue;
        }
        if (position != entry->writtenPosition || rotation != entry->writtenRotation)
        {
            // Placed by hand since the last step: the body goes there.
            const btTransform pose = Pose(position, rotation);
            bt.setWorldTransform(pose);
            bt.setInterpolationWorldTransform(pose);
            entry->motion->setWorldTransform(pose);
            entry->writtenPosition = position;
            entry->writtenRotation = rotation;
            bt.activate(true);
        }
        bt.setGravity(body->useGravity ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
        // drag divides the velocity by (1 + drag * step) each step; Bullet scales by (1 - d)^step.
        const auto damping = [step](float drag)
        {
            if (!(drag > 0.0f))
                return btScalar(0);
            return btScalar(std::clamp(1.0 - std::pow(1.0 + double(drag) * step, -1.0 / step), 0.0, 1.0));
        };
        // The same inputs give the same damping: worked out again only when one changed.
        if (!entry->damped || !(entry->drag == body->drag) || !(entry->angularDrag == body->angularDrag) ||
            entry->dampedStep != step)
        {
            bt.setDamping(damping(body->drag), damping(body->angularDrag));
            entry->drag = body->drag;
            entry->angularDrag = body->angularDrag;
            entry->dampedStep = step;
            entry->damped = true;
        }
        ApplyMaterial(bt, entry->shape.material);
        if (body->velocityAsked)
        {
            bt.setLinearVelocity(ToBt(body->velocity));
            bt.activate(true);
        }
        if (body->angularVelocityAsked)
        {
            bt.setAngularVelocity(ToBt(body->angularVelocity));
            bt.activate(true);
        }
        body->velocityAsked = false;
        body->angularVelocityAsked = false;
        ApplyPushes(*entry, *body, step);
        if (body->sleepAsked > 0)
        {
            bt.setLinearVelocity(btVector3(0, 0, 0));
            bt.setAngularVelocity(btVector3(0, 0, 0));
            bt.setActivationState(ISLAND_SLEEPING);
        }
        else if (body->sleepAsked < 0)
        {
            bt.activate(true);
        }
        body->sleepAsked = 0;
    }
}

void World::FindStillCandidates()
{
    stillCandidates.clear();
    for (Component* component : Collider::Registry().InWalkOrder())
    {
        auto* collider = static_cast<Collider*>(component);
        if (!collider->GetComponentInParent<Rigidbody>())
            stillCandidates.push_back(collider);
    }
}

void World::SyncStills()
{
    for (auto& entry : stills)
        entry->seen = false;
    // Found again with the bodies' parts (`SyncBodies`), when colliders or bodies were made or freed.
    for (Collider* collider : stillCandidates)
    {
        if (!Live(collider) || !collider->GetGameObject()->GetActiveInHierarchy())
            continue;
        const Transform* transform = collider->GetTransform();
        StillEntry* entry = nullptr;
        if (const auto found = stillIndex.find(Key(collider->GetObjectId())); found != stillIndex.end())
            entry = found->second;
        std::vector<float> signature;
        PartSignature(*collider, *transform, signature);
        const Vector3 position = transform->GetPosition();
        const Quaternion rotation = transform->GetRotation();
        if (entry && entry->shape.signature == signature)
        {
            entry->seen = true;
            if (position != entry->position || rotation != entry->rotation)
            {
                entry->bt->setWorldTransform(Pose(position, rotation));
                entry->position = position;
                entry->rotation = rotation;
                dynamics.updateSingleAabb(entry->bt.get());
            }
            continue;
        }
        Shape shape;
        auto compound = std::make_unique<btCompoundShape>();
        if (!AddPart(*collider, *transform, true, shape, *compound))
            continue;
        shape.signature = std::move(signature);
        if (!entry)
        {
            stills.push_back(std::make_unique<StillEntry>());
            entry = stills.back().get();
            entry->collider = collider;
            stillIndex[Key(collider->GetObjectId())] = entry;
        }
        else
        {
            ++rebuilds;
            dynamics.removeCollisionObject(entry->bt.get());
        }
        shape.root = std::move(compound);
        entry->shape = std::move(shape);
        entry->bt = std::make_unique<btCollisionObject>();
        entry->bt->setCollisionShape(entry->shape.root.get());
        entry->bt->setWorldTransform(Pose(position, rotation));
        ApplyMaterial(*entry->bt, entry->shape.material);
        entry->position = position;
        entry->rotation = rotation;
        entry->seen = true;
        entry->bt->setUserPointer(&entry->side);
        dynamics.addCollisionObject(entry->bt.get());
    }
    for (auto it = stills.begin(); it != stills.end();)
    {
        if ((*it)->seen)
        {
            ++it;
            continue;
        }
        dynamics.removeCollisionObject((*it)->bt.get());
        stillIndex.erase(Key((*it)->collider.GetObjectId()));
        it = stills.erase(it);
    }
}

void World::SyncJoints()
{
    for (auto& entry : joints)
        entry->seen = false;
    const std::vector<Component*> registered = Joint::Registry().InWalkOrder();
    for (Component* component : registered)
    {
        auto* joint = static_cast<Joint*>(component);
        if (!joint->GetGameObject()->GetActiveInHierarchy())
            continue;
        // A joint waiting for its destruction (a broken one, say) holds nothing any more.
        if (joint->IsBeingDestroyed() || joint->IsDestroyRequested())
            continue;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* connected = joint->connectedBody.Get();
        BodyEntry* a = Find(own);
        BodyEntry* b = connected ? Find(connected) : nullptr;
        if (!a || !a->seen || (connected && (!b || !b->seen)))
            continue;
        JointEntry* entry = nullptr;
        for (auto& candidate : joints)
        {
            if (candidate->joint.Get() == joint)
                entry = candidate.get();
        }
        if (entry && entry->own.Get() == own && entry->connected.Get() == connected &&
            entry->toWorld == (connected == nullptr))
        {
            entry->seen = true;
            continue;
        }
        if (entry)
        {
            dynamics.removeConstraint(entry->constraint.get());
        }
        else
        {
            joints.push_back(std::make_unique<JointEntry>());
            entry = joints.back().get();
            entry->joint = joint;
        }
        entry->own = own;
        entry->connected = connected;
        entry->toWorld = connected == nullptr;
        entry->seen = true;

        btRigidBody& bodyA = *a->bt;
        btRigidBody& bodyB = b ? *b->bt : btTypedConstraint::getFixedBody();
        const Transform* ownTransform = joint->GetTransform();
        const Vector3 anchorWorld = ownTransform->TransformPoint(joint->anchor);
        const Vector3 axisWorld = ownTransform->TransformDirection(joint->axis);
        const btTransform poseA = bodyA.getWorldTransform();
        const btTransform poseB = bodyB.getWorldTransform();
        const btTransform frameWorld(ToBt(ownTransform->GetRotation()), ToBt(anchorWorld));
        const btTransform frameA = poseA.inverse() * frameWorld;
        const btTransform frameB = poseB.inverse() * frameWorld;
        std::unique_ptr<btTypedConstraint> constraint;
        if (dynamic_cast<FixedJoint*>(joint))
        {
            constraint = std::make_unique<btFixedConstraint>(bodyA, bodyB, frameA, frameB);
        }
        else if (dynamic_cast<HingeJoint*>(joint))
        {
            const btVector3 axisA = poseA.getBasis().transpose() * ToBt(axisWorld);
            const btVector3 axisB = poseB.getBasis().transpose() * ToBt(axisWorld);
            constraint = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA.getOrigin(),
                                                             frameB.getOrigin(), axisA, axisB);
        }
        else if (auto* configurable = dynamic_cast<ConfigurableJoint*>(joint))
        {
            using Motion = ConfigurableJointMotion;
            const Motion linear[3] = {configurable->xMotion, configurable->yMotion, configurable->zMotion};
            const Motion angular[3] = {configurable->angularXMotion, configurable->angularYMotion,
                                       configurable->angularZMotion};
            const bool pointLink =
                std::all_of(linear, linear + 3, [](Motion m) { return m == Motion::Locked; }) &&
                std::all_of(angular, angular + 3, [](Motion m) { return m == Motion::Free; });
            if (pointLink)
            {
                constraint = std::make_unique<btPoint2PointConstraint>(bodyA, bodyB, frameA.getOrigin(),
                                                                       frameB.getOrigin());
            }
            else
            {
                // The form the fixed constraint is built on: it holds a locked axis from the first step,
                // where the older six-axis constraint lets a body resting exactly at its limit fall for a
                // step.
                auto dof = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB);
                btVector3 linearLow;
                btVector3 linearHigh;
                btVector3 angularLow;
                btVector3 angularHigh;
                const float turn = configurable->angularLimit * float(SIMD_PI) / 180.0f;
                for (int i = 0; i < 3; ++i)
                {
                    // A lower limit above the upper one leaves the axis free.
                    linearLow[i] = linear[i] == Motion::Free     ? 1
                                   : linear[i] == Motion::Locked ? 0
                                                                 : -configurable->linearLimit;
                    linearHigh[i] = linear[i] == Motion::Free     ? -1
                                    : linear[i] == Motion::Locked ? 0
                                                                  : configurable->linearLimit;
                    angularLow[i] = angular[i] == Motion::Free ? 1 : angular[i] == Motion::Locked ? 0 : -turn;
                    angularHigh[i] = angular[i] == Motion::Free     ? -1
                                     : angular[i] == Motion::Locked ? 0
                                                                    : turn;
                }
                dof->setLinearLowerLimit(linearLow);
                dof->setLinearUpperLimit(linearHigh);
                dof->setAngularLowerLimit(angularLow);
                dof->setAngularUpperLimit(angularHigh);
                constraint = std::move(dof);
            }
        }
        if (!constraint)
        {
            entry->seen = false;
            continue;
        }
        entry->constraint = std::move(constraint);
        entry->pivotInA = frameA.getOrigin();
        entry->constraint->setJointFeedback(&entry->feedback);
        dynamics.addConstraint(entry->constraint.get(), true);
        bodyA.activate(true);
        if (b)
            bodyB.activate(true);
    }
    for (auto it = joints.begin(); it != joints.end();)
    {
        if ((*it)->seen)
        {
            ++it;
            continue;
        }
        if ((*it)->constraint)
            dynamics.removeConstraint((*it)->constraint.get());
        it = joints.erase(it);
    }
}

std::vector<std::pair<Ref<Joint>, float>> World::BreakJoints()
{
    std::vector<std::pair<Ref<Joint>, float>> broken;
    for (auto it = joints.begin(); it != joints.end();)
    {
        Joint* joint = (*it)->joint.Get();
        btTypedConstraint* constraint = (*it)->constraint.get();
        if (!joint || !constraint)
        {
            ++it;
            continue;
        }
        const btJointFeedback& load = (*it)->feedback;
        const float force = float(load.m_appliedForceBodyA.length());
        // The solver measures the torque about the body's centre; what the joint itself holds is that
        // less the turn its force gives about the anchor.
        const btRigidBody& own = constraint->getRigidBodyA();
        const btVector3 arm = own.getWorldTransform().getBasis() * (*it)->pivotInA;
        const float torque =
            float((load.m_appliedTorqueBodyA - arm.cross(load.m_appliedForceBodyA)).length());
        if (!(force > joint->breakForce) && !(torque > joint->breakTorque))
        {
            ++it;
            continue;
        }
        dynamics.removeConstraint(constraint);
        broken.emplace_back((*it)->joint, force);
        it = joints.erase(it);
    }
    return broken;
}

void World::WriteBack()
{
    for (auto& entry : bodies)
    {
        Rigidbody* body = entry->body.Get();
        if (!body || entry->kinematic)
            continue;
        const btRigidBody& bt = *entry->bt;
        const btTransform& pose = bt.getWorldTransform();
        Transform* transform = body->GetTransform();
        const Vector3 position = FromBt(pose.getOrigin());
        const Quaternion rotation = glm::normalize(FromBt(pose.getRotation()));
        if (position != entry->writtenPosition || rotation != entry->writtenRotation)
        {
            transform->SetPositionAndRotation(position, rotation);
            // What the transform holds after the set (a parent's placement can round it), so that the next
            // step can tell this pose from one placed by hand.
            entry->writtenPosition = transform->GetPosition();
            entry->writtenRotation = transform->GetRotation();
        }
        body->velocity = FromBt(bt.getLinearVelocity());
        body->angularVelocity = FromBt(bt.getAngularVelocity());
        body->sleeping = bt.getActivationState() == ISLAND_SLEEPING;
    }
}

namespace
{
bool Hears(const Collider* collider)
{
    const GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object && collider->enabled && object->GetActiveInHierarchy() && !collider->IsBeingDestroyed() &&
           !object->IsBeingDestroyed();
}

// The objects whose handlers hear of the collider's touches: its own, and its body's when that is
// another one; none while the collider itself does not hear.
std::array<GameObject*, 2> HearingObjects(Collider* receiver, Rigidbody* receiverBody)
{
    if (!Hears(receiver))
        return {nullptr, nullptr};
    GameObject* own = receiver->GetGameObject();
    GameObject* bodyObject =
        receiverBody && !receiverBody->IsBeingDestroyed() ? receiverBody->GetGameObject() : nullptr;
    return {own, bodyObject == own ? nullptr : bodyObject};
}

// Whether a handler on those objects would hear of a touch.
bool HasCollisionHandlers(Collider* receiver, Rigidbody* receiverBody)
{
    for (GameObject* object : HearingObjects(receiver, receiverBody))
    {
        if (!object || !object->GetActiveInHierarchy())
            continue;
        for (int i = 0; i < object->GetComponentCount(); ++i)
        {
            if (CastComponent<ICollisionHandler>(object->GetComponentAt(i)))
                return true;
        }
    }
    return false;
}

// Tells the handlers on those objects.
template <class Call>
void TellCollision(Collider* receiver, Rigidbody* receiverBody, const Collision& collision, Call call)
{
    if (!collision.collider)
        return;
    for (GameObject* object : HearingObjects(receiver, receiverBody))
    {
        if (!object || !object->GetActiveInHierarchy())
            continue;
        for (int i = 0; i < object->GetComponentCount(); ++i)
        {
            if (auto* handler = CastComponent<ICollisionHandler>(object->GetComponentAt(i)))
                call(*handler, collision);
        }
    }
}

// Tells the handlers on a broken joint's object, then destroys the joint.
void TellJointBreak(Joint* joint, float force)
{
    GameObject* object = joint->GetGameObject();
    if (object && object->GetActiveInHierarchy() && !object->IsBeingDestroyed())
    {
        for (int i = 0; i < object->GetComponentCount(); ++i)
        {
            if (auto* handler = CastComponent<IJointBreakHandler>(object->GetComponentAt(i)))
                handler->OnJointBreak(force);
        }
    }
    Object::Destroy(joint);
}
}  // namespace

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> World::Contacts() const
{
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> pairs;
    for (const Touch& touch : touches)
        pairs.emplace_back(touch.a, touch.b);
    return pairs;
}

void World::ReportContacts()
{
    for (size_t i = 0; i < bodies.size(); ++i)
    {
        BodyEntry& entry = *bodies[i];
        Rigidbody* body = entry.body.Get();
        entry.side = Side{i, &entry.shape, body, entry.velocityBefore,
                          body && body->detectCollisions && !entry.shape.colliders.empty()};
    }
    for (size_t j = 0; j < stills.size(); ++j)
        stills[j]->side = Side{bodies.size() + j, &stills[j]->shape, nullptr, Vector3(0.0f), true};
    // A mesh part reports its triangle instead of its child shape: one collider needs no index at all.
    const auto childOf = [](const Shape& shape, int index)
    {
        const int count = static_cast<int>(shape.colliders.size());
        return count > 1 && index >= 0 && index < count ? index : 0;
    };

    // The touching points of each manifold, gathered per pair of child shapes (a manifold mostly holds
    // one pair), then the pairs of all manifolds put in the world's order: equal pairs from several
    // manifolds stay in the order met, so each touch gets its points in the order the world lists them.
    std::vector<Met>& met = metScratch;
    std::vector<MetPoint>& points = pointScratch;
    met.clear();
    points.clear();
    const bool withPoints = ICollisionHandler::GetLiveCount() > 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m)
    {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const auto* first = static_cast<const Side*>(manifold->getBody0()->getUserPointer());
        const auto* second = static_cast<const Side*>(manifold->getBody1()->getUserPointer());
        if (!first || !second || !first->reports || !second->reports)
            continue;
        const size_t manifoldStart = met.size();
        for (int c = 0; c < manifold->getNumContacts(); ++c)
        {
            const btManifoldPoint& point = manifold->getContactPoint(c);
            if (!(point.getDistance() < kContactOffset))
                continue;
            const Side* a = first;
            const Side* b = second;
            int childA = childOf(*a->shape, point.m_index0);
            int childB = childOf(*b->shape, point.m_index1);
            // Normal from the second side towards the first; the impulse pushes the first.
            Vector3 normal = FromBt(point.m_normalWorldOnB);
            const bool swap = b->order < a->order || (b->order == a->order && childB < childA);
            if (swap)
            {
                std::swap(a, b);
                std::swap(childA, childB);
                normal = -normal;
            }
            size_t at = manifoldStart;
            while (at < met.size() && !(met[at].a == a && met[at].b == b && met[at].childA == childA &&
                                        met[at].childB == childB))
                ++at;
            // Nothing is destroyed while the manifolds are read: a pair met before has its colliders.
            Collider* colliderA =
                at < met.size() ? met[at].colliderA : a->shape->colliders[size_t(childA)].Get();
            Collider* colliderB =
                at < met.size() ? met[at].colliderB : b->shape->colliders[size_t(childB)].Get();
            if (!colliderA || !colliderB)
                continue;
            // Without anyone to tell, only the pairs are kept (for `Contacts`).
            if (!withPoints)
            {
                if (at == met.size())
                    met.push_back(
                        Met{a, b, childA, childB, SIZE_MAX, SIZE_MAX, met.size(), colliderA, colliderB});
                continue;
            }
            MetPoint added;
            added.contact.point =
                (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            added.contact.normal = normal;
            added.contact.separation = float(point.getDistance());
            added.contact.thisCollider = colliderA;
            added.contact.otherCollider = colliderB;
            added.impulse = float(point.getAppliedImpulse());
            points.push_back(added);
            if (at == met.size())
                met.push_back(Met{a, b, childA, childB, points.size() - 1, points.size() - 1, met.size(),
                                  colliderA, colliderB});
            else
                met[at].last = points[met[at].last].next = points.size() - 1;
        }
    }
    const auto placeOf = [](const Met& x) { return std::tie(x.a->order, x.childA, x.b->order, x.childB); };
    std::sort(met.begin(), met.end(),
              [](const Met& x, const Met& y)
              {
                  return std::tie(x.a->order, x.childA, x.b->order, x.childB, x.seq) <
                         std::tie(y.a->order, y.childA, y.b->order, y.childB, y.seq);
              });

    touchPoints.clear();
    std::vector<Touch> now;
    for (size_t i = 0; i < met.size(); ++i)
    {
        if (i > 0 && placeOf(met[i - 1]) == placeOf(met[i]))
            continue;
        const Met& pair = met[i];
        Touch touch;
        touch.a = pair.a->shape->colliders[size_t(pair.childA)];
        touch.b = pair.b->shape->colliders[size_t(pair.childB)];
        touch.bodyA = pair.a->body;
        touch.bodyB = pair.b->body;
        touch.velocityA = pair.a->velocity;
        touch.velocityB = pair.b->velocity;
        touch.orderA = pair.a->order;
        touch.orderB = pair.b->order;
        touch.childA = pair.childA;
        touch.childB = pair.childB;
        touch.firstPoint = touchPoints.size();
        for (size_t j = i; j < met.size() && placeOf(met[j]) == placeOf(pair); ++j)
        {
            for (size_t p = met[j].first; p != SIZE_MAX; p = points[p].next)
            {
                touchPoints.push_back(points[p].contact);
                touch.impulseOnA += points[p].contact.normal * points[p].impulse;
            }
        }
        touch.pointCount = touchPoints.size() - touch.firstPoint;
        now.push_back(std::move(touch));
    }

    // Touches keep the order in which they began: each touch of the last step is looked up among this
    // step's by its two colliders.
    using PairKey = std::pair<uint64_t, uint64_t>;
    std::vector<std::pair<PairKey, size_t>> byPair;
    byPair.reserve(now.size());
    for (size_t i = 0; i < now.size(); ++i)
        byPair.emplace_back(PairKey{Key(now[i].a.GetObjectId()), Key(now[i].b.GetObjectId())}, i);
    std::sort(byPair.begin(), byPair.end());
    const auto indexInNow = [&byPair](const Touch& touch) -> const size_t*
    {
        if (!touch.a.Get() || !touch.b.Get())
            return nullptr;
        const PairKey key{Key(touch.a.GetObjectId()), Key(touch.b.GetObjectId())};
        const auto at = std::lower_bound(byPair.begin(), byPair.end(), key,
                                         [](const auto& entry, const PairKey& k) { return entry.first < k; });
        return at != byPair.end() && at->first == key ? &at->second : nullptr;
    };
    std::vector<Touch> ended;
    std::vector<Touch> kept;
    std::vector<bool> continued(now.size(), false);
    for (Touch& touch : touches)
    {
        const size_t* at = indexInNow(touch);
        if (!at)
        {
            ended.push_back(std::move(touch));
            continue;
        }
        continued[*at] = true;
        kept.push_back(now[*at]);
    }
    std::vector<Touch> started;
    for (size_t i = 0; i < now.size(); ++i)
    {
        if (!continued[i])
            started.push_back(now[i]);
    }
    touches = kept;
    touches.insert(touches.end(), started.begin(), started.end());

    // Nobody to tell: the touches are kept for `Contacts` only.
    if (!withPoints)
        return;
    // What each side is told: the other side, and the touch as it sees it.
    const auto tell = [this](const Touch& touch, bool withPoints, auto call)
    {
        // One side's account: the other side, and the touch as this side sees it.
        const auto accountOf = [this, &touch, withPoints](bool sideA)
        {
            Collision collision;
            collision.collider = (sideA ? touch.b : touch.a).Get();
            collision.rigidbody = (sideA ? touch.bodyB : touch.bodyA).Get();
            collision.gameObject = collision.rigidbody
                                       ? collision.rigidbody->GetGameObject()
                                       : (collision.collider ? collision.collider->GetGameObject() : nullptr);
            const Vector3 relative = touch.velocityB - touch.velocityA;
            collision.relativeVelocity = sideA ? relative : -relative;
            if (!withPoints)
                return collision;
            collision.impulse = sideA ? touch.impulseOnA : -touch.impulseOnA;
            collision.contacts.reserve(touch.pointCount);
            for (size_t i = 0; i < touch.pointCount; ++i)
            {
                ContactPoint point = touchPoints[touch.firstPoint + i];
                if (!sideA)
                {
                    point.normal = -point.normal;
                    std::swap(point.thisCollider, point.otherCollider);
                }
                collision.contacts.push_back(point);
            }
            return collision;
        };
        // Both sides' accounts are made before anyone is told: a handler may change the scene.
        const bool toldA = HasCollisionHandlers(touch.a.Get(), touch.bodyA.Get());
        const bool toldB = HasCollisionHandlers(touch.b.Get(), touch.bodyB.Get());
        if (!toldA && !toldB)
            return;
        const Collision collisionA = toldA ? accountOf(true) : Collision{};
        const Collision collisionB = toldB ? accountOf(false) : Collision{};
        if (toldA)
            TellCollision(touch.a.Get(), touch.bodyA.Get(), collisionA, call);
        if (toldB)
            TellCollision(touch.b.Get(), touch.bodyB.Get(), collisionB, call);
    };
    for (const Touch& touch : ended)
        tell(touch, false, [](ICollisionHandler& h, const Collision& c) { h.OnCollisionExit(c); });
    for (const Touch& touch : started)
        tell(touch, true, [](ICollisionHandler& h, const Collision& c) { h.OnCollisionEnter(c); });
    for (const Touch& touch : kept)
        tell(touch, true, [](ICollisionHandler& h, const Collision& c) { h.OnCollisionStay(c); });
}

void World::Step(float step)
{
    // Most levels have no bodies at all: skip the walk over their objects.
    if (Rigidbody::GetLiveCount() == 0 && bodies.empty())
    {
        ++steps;
        return;
    }
    SyncBodies(step);
    // Joints go before the bodies they hold.
    for (auto it = joints.begin(); it != joints.end();)
    {
        const BodyEntry* a = Find((*it)->own.Get());
        const BodyEntry* b = (*it)->toWorld ? nullptr : Find((*it)->connected.Get());
        const bool broken = !(*it)->joint.Get() || !a || !a->seen || (!(*it)->toWorld && (!b || !b->seen));
        if (!broken)
        {
            ++it;
            continue;
        }
        if ((*it)->constraint)
            dynamics.removeConstraint((*it)->constraint.get());
        it = joints.erase(it);
    }
    for (auto it = bodies.begin(); it != bodies.end();)
    {
        if ((*it)->seen && (*it)->body.Get())
        {
            ++it;
            continue;
        }
        DropJointsOf((*it)->bt.get());
        dynamics.removeRigidBody((*it)->bt.get());
        bodyIndex.erase(Key((*it)->body.GetObjectId()));
        it = bodies.erase(it);
    }
    ++steps;
    // A level without bodies has nothing to move: its still colliders are mirrored once a body appears.
    if (bodies.empty())
    {
        if (!touches.empty())
            ReportContacts();
        return;
    }
    SyncStills();
    SyncJoints();
    for (auto& entry : bodies)
        entry->velocityBefore = entry->kinematic ? Vector3(0.0f) : FromBt(entry->bt->getLinearVelocity());
    dynamics.stepSimulation(step, 0, step);
    WriteBack();
    // Handlers may change the scene: the world's lists are settled before anyone is told.
    for (const auto& [joint, force] : BreakJoints())
    {
        if (Joint* live = joint.Get(); live && !live->IsBeingDestroyed() && !live->IsDestroyRequested())
            TellJointBreak(live, force);
    }
    ReportContacts();
}
}  // namespace

void PhysicsWorld::Step(float step)
{
    std::unique_ptr<World>& world = TheWorld();
    if (!world)
        world = std::make_unique<World>();
    world->Step(step);
}

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> PhysicsWorld::Contacts()
{
    const std::unique_ptr<World>& world = TheWorld();
    return world ? world->Contacts() : std::vector<std::pair<Ref<Collider>, Ref<Collider>>>{};
}

int64_t PhysicsWorld::RebuildCount()
{
    const std::unique_ptr<World>& world = TheWorld();
    return world ? world->rebuilds : 0;
}

int PhysicsWorld::StepCount()
{
    const std::unique_ptr<World>& world = TheWorld();
    return world ? world->steps : 0;
}

void PhysicsWorld::Reset()
{
    TheWorld().reset();
}

}  // namespace engine::internal
