// A blast replays exactly, wherever the heap puts the objects it throws.
#include "PhysicsFixture.hpp"

#include <cstring>
#include <memory>
#include <vector>

using namespace kv;

namespace {

// Live blocks of odd sizes between the scene's objects, so that a second run's components lie at
// other addresses, in another order, than the first's.
struct Ballast {
    int salt = 0;  // none when 0
    std::vector<std::unique_ptr<char[]>> blocks;
    void Drop() {
        if (!salt) return;
        std::size_t n = 16 + (blocks.size() * 7919 + static_cast<std::size_t>(salt) * 131) % 997;
        blocks.push_back(std::make_unique<char[]>(n));
    }
};

GameObject* Box(Ballast& ballast, const std::string& name, Vector3 pos, Vector3 size, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name);
    ballast.Drop();
    if (parent) g->transform().SetParent(&parent->transform());
    g->transform().SetPosition(pos);
    g->AddComponent<BoxCollider>()->size = size;
    ballast.Drop();
    return g;
}

Rigidbody* Body(Ballast& ballast, GameObject* g, bool kinematic) {
    auto* b = g->AddComponent<Rigidbody>();
    b->isKinematic = kinematic;
    ballast.Drop();
    b->velocity();  // builds its world body now, between blocks, in every run alike
    ballast.Drop();
    return b;
}

// A seat's worth of loose parts on a desk, parts held by the seat, the bomber's ragdoll beside it
// and a trigger round it all. A bomb goes off: the loose parts fly, the held ones are let go, the
// ragdoll falls; later the ragdoll is cleared away. Returns every body's final pose, bit for bit.
std::vector<float> PlayBlast(int heapSalt) {
    Ballast ballast{heapSalt, {}};
    std::vector<float> state;
    Runtime rt{3};
    Box(ballast, "floor", {0, -0.5f, 0}, {40, 1, 40});
    Box(ballast, "desk", {0, 0.7f, 0}, {3, 0.1f, 1.2f});
    GameObject* seat = Box(ballast, "seatArea", {0, 1, 0}, {4, 2, 2});
    seat->GetComponent<Collider>()->isTrigger = true;

    std::vector<Rigidbody*> bodies, held;
    for (int i = 0; i < 36; ++i) {
        const float x = -1.25f + 0.5f * static_cast<float>(i % 6);
        const float z = -0.4f + 0.4f * static_cast<float>((i / 6) % 3);
        const float y = 0.8f + 0.1f + 0.2f * static_cast<float>(i / 18);
        GameObject* part = Box(ballast, "part", {x, y, z}, {0.3f, 0.2f, 0.3f});
        bodies.push_back(Body(ballast, part, i % 4 == 0));
        if (i % 4 == 0) held.push_back(bodies.back());
        // Some carry a trigger of their own, which rides on the body.
        if (i % 5 == 0)
            Box(ballast, "grip", {x, y, z}, {0.1f, 0.1f, 0.1f}, part)->GetComponent<Collider>()->isTrigger = true;
    }

    // Hips, two legs, a spine and a head, as the health controller holds them while animated.
    GameObject* hips = Box(ballast, "hips", {2.2f, 1, 0}, {0.4f, 0.25f, 0.25f});
    std::vector<GameObject*> bones{hips};
    std::vector<Rigidbody*> boneBodies{Body(ballast, hips, true)};
    auto bone = [&](const std::string& name, Vector3 pos, Vector3 size, GameObject* parent, Vector3 anchor) {
        GameObject* g = Box(ballast, name, pos, size, parent);
        Rigidbody* b = Body(ballast, g, true);
        auto* joint = g->AddComponent<CharacterJoint>();
        joint->connectedBody = parent->GetComponent<Rigidbody>();
        joint->anchor = anchor;
        ballast.Drop();
        bones.push_back(g);
        boneBodies.push_back(b);
        return g;
    };
    bone("legL", {2.1f, 0.5f, 0}, {0.12f, 0.6f, 0.12f}, hips, {0, 0.3f, 0});
    bone("legR", {2.3f, 0.5f, 0}, {0.12f, 0.6f, 0.12f}, hips, {0, 0.3f, 0});
    GameObject* spine = bone("spine", {2.2f, 1.4f, 0}, {0.35f, 0.5f, 0.2f}, hips, {0, -0.25f, 0});
    bone("head", {2.2f, 1.8f, 0}, {0.22f, 0.22f, 0.22f}, spine, {0, -0.11f, 0});
    for (GameObject* g : bones) g->GetComponent<Collider>()->SetEnabled(false);
    for (Rigidbody* b : boneBodies) b->detectCollisions = false;

    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.time().fixedDeltaTime);
    };
    steps(60);  // the parts settle and sleep

    const Vector3 centre{1.6f, 0.9f, 0.3f};
    for (Rigidbody* b : held) b->isKinematic = false;
    for (GameObject* g : bones) g->GetComponent<Collider>()->SetEnabled(true);
    for (Rigidbody* b : boneBodies) {
        b->isKinematic = false;
        b->detectCollisions = true;
    }
    for (Collider* c : Physics::OverlapSphere(centre, 4))
        if (Rigidbody* b = c->attachedRigidbody()) b->AddExplosionForce(12, centre, 4, 1, ForceMode::Impulse);
    steps(90);
    rt.Destroy(hips);
    steps(60);

    for (Rigidbody* b : bodies) {
        const Vector3 p = b->transform().position();
        const Quaternion q = b->transform().rotation();
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return state;
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(Replay, BlastOnLooseBodiesAndARagdollIsTheSameWhereverTheHeapPutsThem) {
    const std::vector<float> first = PlayBlast(0);
    ASSERT_EQ(first.size(), 36u * 7u);
    // The blast moved the parts: a replay of a still scene would prove nothing.
    EXPECT_GT(std::abs(first[0] + 1.25f) + std::abs(first[1] - 0.9f), 0.1f);
    for (int salt = 1; salt <= 6; ++salt) EXPECT_TRUE(SameBits(first, PlayBlast(salt))) << "heap salt " << salt;
}

}  // namespace
