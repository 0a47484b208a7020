/*
 * Checks 2D overlap queries and contact callbacks against small scenes of named objects. Make
 * places an object and returns its new collider, which the test then shapes. Queries are answered
 * straight after a change, without a frame, and compared as ordered name lists. Contacts need
 * rt.Frame to run, after which the log in Probe2D shows what was heard and in which order.
 */
#include "engine/physics/Physics2D.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;

namespace {

// Trigger stays and collision exits are not overridden, so they leave no entry in calls; back()
// after a separation can only show a trigger exit.
struct Probe2D : Component {
    std::vector<std::string> calls;
    void OnTriggerEnter2D(Collider2D& o) override { calls.push_back("enter " + o.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& o) override { calls.push_back("exit " + o.gameObject().name()); }
    void OnCollisionEnter2D(const Collision2D& c) override { calls.push_back("hit " + c.gameObject().name()); }
    void OnCollisionStay2D(const Collision2D& c) override { calls.push_back("touch " + c.gameObject().name()); }
};

class Physics2DTest : public ::testing::Test {
protected:
    Runtime rt{5};
    template <class C>
    C* Make(const std::string& name, Vector3 pos) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(pos);
        return g->AddComponent<C>();
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name());
        return out;
    }
};

TEST_F(Physics2DTest, OverlapCircleKeepsTheOrderCollidersCameIn) {
    Make<CircleCollider2D>("terminal B", {0.1f, 0, 0})->radius = 0.05f;
    auto* box = Make<BoxCollider2D>("terminal A", {-0.25f, 0, 5});  // depth does not matter
    box->size = {0.2f, 0.2f};
    Make<CircleCollider2D>("far", {3, 0, 0});
    auto* rotated = Make<BoxCollider2D>("bar", {0, 0.5f, 0});
    rotated->size = {1.2f, 0.1f};
    // Unrotated, the bar would span y 0.45 to 0.55 and miss the 0.2 circle, so its hit below
    // proves that queries honour rotation.
    rotated->transform().SetRotation(math::Euler(0, 0, 90));  // now tall and thin, reaching y 0..1.1
    auto hits = Physics2D::OverlapCircleAll({0, 0}, 0.2f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"terminal B", "terminal A", "bar"}));
    EXPECT_EQ(Physics2D::OverlapPoint({-0.3f, 0.05f})->gameObject().name(), "terminal A");
    // The upright bar is 0.05 to either side of x 0, so a point at x 0.2 misses it.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 1.0f}), nullptr);

    box->gameObject().SetActive(false);
    box->gameObject().SetActive(true);  // re-enabled: now last
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.2f)),
              (std::vector<std::string>{"terminal B", "bar", "terminal A"}));
    box->gameObject().SetLayer(3);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.2f, ~LayerMask::Of(3)).size(), 2u);
}

TEST_F(Physics2DTest, ContactsEnterStayAndExitOnBothSides) {
    auto* wire = Make<CircleCollider2D>("wire", {-2, 0, 0});
    wire->radius = 0.2f;
    auto* wireProbe = wire->gameObject().AddComponent<Probe2D>();
    auto* socket = Make<BoxCollider2D>("socket", {1, 0, 0});
    socket->isTrigger = true;
    socket->size = {0.4f, 0.4f};
    auto* socketProbe = socket->gameObject().AddComponent<Probe2D>();
    auto* other = Make<CircleCollider2D>("other", {0, 5, 0});
    other->radius = 0.2f;
    rt.Frame(0.02f);
    // Everything starts apart, so the entries checked later come from the moves below.
    EXPECT_TRUE(wireProbe->calls.empty());
    wire->transform().SetPosition({0.8f, 0, 0});
    // Wire and other are now about 0.39 apart, under their summed radii of 0.4, so they touch.
    // Other reaches x 0.75 while the socket begins at 0.8, so the socket hears the wire alone.
    other->transform().SetPosition({0.55f, 0.3f, 0});
    rt.Frame(0.02f);
    EXPECT_EQ(wireProbe->calls, (std::vector<std::string>{"enter socket", "hit other"}));
    EXPECT_EQ(socketProbe->calls, (std::vector<std::string>{"enter wire"}));
    rt.Frame(0.02f);
    EXPECT_EQ(wireProbe->calls.back(), "touch other") << "a lasting collision is told each step";
    wire->transform().SetPosition({-3, 0, 0});
    rt.Frame(0.02f);
    EXPECT_EQ(socketProbe->calls.back(), "exit wire");
}

}  // namespace
