/*
 * Test scaffolding for navigation: it owns a runtime, fills its world with box sources and bakes a
 * walkable mesh from them. A test lays down floors and blocks first and bakes afterwards, then
 * queries the mesh or steps frames so that agents move. Each helper creates its object inactive,
 * sets it up and only then activates it, so the component never becomes active with default
 * values.
 */
#pragma once
#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavMeshObstacle.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavMeshSurface.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {

// Builds small worlds of boxes: floors with their top at the given height, solid blocks standing
// on the ground, a surface that bakes them, and agents.
class NavFixture : public ::testing::Test {
protected:
    NavFixture() {
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            // Info messages are dropped, so a test can take an empty log to mean that nothing went
            // wrong.
            if (level != LogLevel::Info) log.emplace_back(m);
        });
    }

    NavMeshSource* Box(const Vector3& center, const Vector3& size, NavArea area) {
        GameObject* go = GameObject::Create("box", nullptr, false);
        go->transform().SetPosition(center);
        auto* s = go->AddComponent<NavMeshSource>();
        s->size = size;
        s->area = area;
        go->SetActive(true);
        return s;
    }
    // A walkable slab 0.2 m thick whose top is at `top`.
    NavMeshSource* Floor(float x, float z, float width, float depth, float top = 0) {
        // Box wants the centre, half the thickness below the top: a top of 0.15 gives a centre at
        // 0.05 and a slab from -0.05 to 0.15.
        return Box({x, top - 0.1f, z}, {width, 0.2f, depth}, NavArea::Walkable);
    }
    // A solid block standing on the ground, centred on (x, z).
    NavMeshSource* Block(float x, float z, float width, float depth, float height = 3) {
        return Box({x, height * 0.5f, z}, {width, height, depth}, NavArea::NotWalkable);
    }

    NavMeshSurface* Bake(const Vector3& size = {40, 10, 40}, NavMeshBuildSettings settings = {}) {
        GameObject* go = GameObject::Create("surface", nullptr, false);
        surface = go->AddComponent<NavMeshSurface>();
        surface->size = size;
        surface->settings = settings;
        go->SetActive(true);
        // A failed bake marks the test as failed but does not stop it, and the surface is returned
        // either way.
        EXPECT_TRUE(surface->BuildNavMesh());
        return surface;
    }

    NavMeshAgent* Agent(const Vector3& at, float speed = 3.5f) {
        GameObject* go = GameObject::Create("agent", nullptr, false);
        go->transform().SetPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->speed = speed;
        go->SetActive(true);
        return a;
    }

    NavMeshObstacle* Obstacle(const Vector3& center, const Vector3& size) {
        GameObject* go = GameObject::Create("obstacle", nullptr, false);
        go->transform().SetPosition(center);
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->size = size;
        go->SetActive(true);
        return o;
    }

    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The last frame may overshoot: 0.05 s in steps of 0.02 runs three frames. Zero seconds
        // runs none.
        for (float t = 0; t < seconds; t += dt) rt.Frame(dt);
    }

    static float Flat(const Vector3& a, const Vector3& b) { return math::HorizontalDistance(a, b); }

    Runtime rt{3};
    // The surface of the latest Bake, null before the first.
    NavMeshSurface* surface = nullptr;
    std::vector<std::string> log;  // warnings and errors
};

}  // namespace kv::test
