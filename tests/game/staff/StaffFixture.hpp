#pragma once
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/save/SaveSystem.hpp"

#include "TestSaveFolder.hpp"

#include <gtest/gtest.h>

#include <string>

// A cafe with its hub and clock; staff stand on no walkable mesh, so a test moves them itself.
// Its saves go to a folder of its own: what one test hands out must not reach the next.
class StaffFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<kav::SaveSystem>().Configure(folder.path);
        rt.Service<kv::AudioSystem>().OpenSilent();
        cafe = kv::GameObject::Create("Cafe", nullptr, false);
        gm = cafe->AddComponent<kav::GameManager>();
        gm->isBGMOverriden = true;
        clock = kv::GameObject::Create("Clock", cafe, false)->AddComponent<kav::DayNightManager>();
        gm->dayNightManager = clock;
        cafe->SetActive(true);
        rt.Frame(0.02f);
    }

    kv::Transform* Spot(const std::string& name, kv::Vector3 at) {
        kv::Transform* t = &kv::GameObject::Create(name, cafe)->transform();
        t->SetPosition(at);
        return t;
    }

    template <class T>
    T* Person(const std::string& name) {
        kv::GameObject* go = kv::GameObject::Create(name, cafe, false);
        T* c = go->AddComponent<T>();
        go->SetActive(true);
        return c;
    }

    // A thing that walks into a detector, tagged.
    kv::Collider& Visitor(const std::string& tag, kv::Vector3 at = {0, 0, 0}) {
        kv::GameObject* go = kv::GameObject::Create(tag, cafe);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        return *go->AddComponent<kv::CapsuleCollider>();
    }

    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds; t += dt) rt.Frame(dt);
    }

    TestSaveFolder folder;
    kv::Runtime rt{31};
    kv::GameObject* cafe = nullptr;
    kav::GameManager* gm = nullptr;
    kav::DayNightManager* clock = nullptr;
};
