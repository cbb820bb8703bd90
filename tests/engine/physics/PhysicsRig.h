/*
 * Lets a physics test build named objects from component JSON, advance them one physics step per
 * frame and read back what they were told. Ball and Block both go through Make, which
 * instantiates, names and places the object and adds a Listener. That Listener turns contact and
 * trigger callbacks into lines of text, in the order they arrive, for the test to compare.
 */
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsComponents.h"
#include "support/TestEngine.h"

namespace Tarvo {

/// Takes down what its object is told, as "contact Wall", "leave Wall", "enter Zone" or "exit Zone".
struct Listener : Component {
    void onContact(const Contact& contact) override {
        // The fields are set before hear runs, so a reaction reads the contact that called it.
        // They keep the latest contact only; the other callbacks leave them alone.
        point = contact.point;
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
        hear("contact ", contact.other);
    }
    void onContactEnd(Collider& other) override { hear("leave ", other); }
    void onTriggerEnter(Collider& other) override { hear("enter ", other); }
    void onTriggerExit(Collider& other) override { hear("exit ", other); }

    void hear(const std::string& what, Collider& other) {
        heard.push_back(what + other.Owner().Name());
        // Runs after the line is stored, so a reaction finds its own event last in heard.
        if (reaction)
            reaction(other);
    }

    std::vector<std::string> heard;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
    std::function<void(Collider&)> reaction;
};

// Block asks for no Body, so don't count on body there.
struct Thing {
    Handle<SceneObject> object;
    Handle<Body> body;
    Handle<Collider> collider;
    Handle<Listener> listener;
};

/// An engine with the game's physics settings.
struct PhysicsRig : TestEngine {
    explicit PhysicsRig(EngineOptions options = {}) : TestEngine(std::move(options)) {
        RegisterPhysicsComponents(The<Registry>());
    }

    Thing Make(const std::string& name, const Vec3& position, std::string_view components) {
        // Doubled braces come out single: "BoxCollider": {} gives {"components": {"BoxCollider":
        // {}}}.
        const auto object = Instantiate(fmt::format(R"({{"components": {{{}}}}})", components));
        object->SetName(name);
        object->SetPosition(position);
        return {object, object->Get<Body>(), object->Get<Collider>(), object->Add<Listener>()};
    }

    /// Weightless.
    Thing Ball(const std::string& name, const Vec3& position, const Vec3& velocity = {}) {
        const Thing ball = Make(name, position, R"("Body": {"useGravity": false},
            "SphereCollider": {"radius": 0.22, "material": {"bounciness": 0.8}})");
        ball.body->SetVelocity(velocity);
        return ball;
    }

    Thing Block(const std::string& name, const Vec3& position, const Vec3& size, bool isTrigger = false) {
        const Thing block = Make(name, position, R"("BoxCollider": {})");
        block.object->SetLocalScale(size);
        block.collider->SetTrigger(isTrigger);
        return block;
    }

    /// Frames of exactly one step each.
    void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame(Time().physicsStep);
    }
};

MATCHER_P2(IsNear, wanted, tolerance, fmt::format("is near ({}, {}, {})", wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // A distance equal to the tolerance passes.
    return Distance(arg, wanted) <= tolerance;
}

} // namespace Tarvo
