/*
 * Checks which listeners an Event calls when their owners are destroyed, when the list changes
 * during a raise, and when it is raised from inside a listener.
 */
#include "engine/core/Event.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

struct Listener : Component {
    int heard = 0;
    void Hear(int v) { heard += v; }
};

TEST(Event, NeverCallsADestroyedOwner) {
    Runtime rt;
    Event<int> e;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    e.Add(a, &Listener::Hear);
    Ref<Listener> bRef(b);
    e.Add(b, [bRef](int v) { bRef->Hear(v); });
    e.Invoke(1);
    Destroy(&b->gameObject());
    // The frame lets the requested destruction finish before the event is raised again.
    rt.Frame(0.016f);
    e.Invoke(2);
    EXPECT_EQ(a->heard, 3);
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, ListenersChangeWhileRaised) {
    Runtime rt;
    Event<> e;
    std::vector<int> order;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // raised.
    Event<>::Id second = 0;
    e.Add([&] {
        order.push_back(1);
        e.Remove(second);
        e.Add([&] { order.push_back(3); });
    });
    second = e.Add([&] { order.push_back(2); });
    e.Invoke();
    EXPECT_EQ(order, std::vector<int>{1});
    order.clear();
    e.Invoke();
    // The listener added during the first raise waits for the next one; the second 3, added in
    // this raise, waits again.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(Event, RaisedAgainFromInsideAListener) {
    Runtime rt;
    Event<int> e;
    int total = 0;
    e.Add([&](int depth) {
        total += 1;
        // Depths 0 to 3 each add one, giving 4.
        if (depth < 3) e.Invoke(depth + 1);
    });
    e.Invoke(0);
    EXPECT_EQ(total, 4);
}

TEST(Event, MemberListenersAreRemovedByTheSamePair) {
    Runtime rt;
    Event<int> e;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    e.Add(a, &Listener::Hear);
    e.Remove(a, &Listener::Hear);
    e.Invoke(5);
    EXPECT_EQ(a->heard, 0);
}

}  // namespace
