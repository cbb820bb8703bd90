/*
 * Builds small scenes with a physics rig, runs steps, and checks which collision events each side
 * hears and with what data. Each rig call returns a Thing that bundles an object with its body,
 * collider and listener. The listener appends texts such as "contact X", "leave X", "enter X" and
 * "exit X" to heard, keeps the contact's point, normal and relative velocity, and can run a
 * reaction from inside the event. Solids give contact and leave, triggers give enter and exit.
 * Most tests loop over a table of changes, with a new rig for each case so that nothing carries
 * over.
 */
#include "engine/physics/PhysicsRig.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PROJECTILE = 8, HIT = 9, SIDE_WALL = 12, ALIEN = 24, SIDE_ALIEN = 29, LONE_PROJECTILE = 31;

TEST(Contacts, BothSidesHearOnceEachFromItsOwnPointOfView) {
    PhysicsRig rig;
    const Thing left = rig.Ball("Left", {-1, 0, 0}, {3, 0, 0});
    const Thing right = rig.Ball("Right", {1, 0, 0}, {-3, 0, 0});
    // The hook throws, yet the events after it must still arrive on both sides. The two logged
    // errors match the two entries that left hears.
    left.listener->reaction = [](Collider&) { throw std::runtime_error("a faulty hook"); };
    rig.RunSeconds(1);

    EXPECT_THAT(rig.log.TakeErrors(),
                ElementsAre(testing::HasSubstr("a faulty hook"), testing::HasSubstr("a faulty hook")));
    EXPECT_THAT(left.listener->heard, ElementsAre("contact Right", "leave Right"));
    EXPECT_THAT(right.listener->heard, ElementsAre("contact Left", "leave Left"));
    EXPECT_THAT(left.listener->point, IsNear(Vec3(0), 0.05f));
    // The normal points from the other collider towards the listener, so left, which was hit on
    // its right side, hears LEFT.
    EXPECT_THAT(left.listener->normal, IsNear(Axis::LEFT, 1e-4f));
    EXPECT_THAT(right.listener->normal, IsNear(Axis::RIGHT, 1e-4f));
    // This is the other body's velocity minus the listener's own: -3 - 3 = -6 for left, and 3 + 3
    // = 6 for right.
    EXPECT_THAT(left.listener->relativeVelocity, IsNear(Vec3(-6, 0, 0), 1e-4f));
    EXPECT_THAT(right.listener->relativeVelocity, IsNear(Vec3(6, 0, 0), 1e-4f));
}

// Left and right reach the middle ball at the same moment, so two contacts are due together. The
// reaction to the first removes middle and left, and the second must then be dropped: one call,
// and nothing heard by right.
TEST(Contacts, AHookMayDespawnOrDestroyBothBodies) {
    for (const bool destroys : {false, true}) {
        PhysicsRig rig;
        const Thing middle = rig.Ball("Middle", {});
        const Thing left = rig.Ball("Left", {-1, 0, 0}, {3, 0, 0});
        const Thing right = rig.Ball("Right", {1, 0, 0}, {-3, 0, 0});
        int calls = 0;
        middle.listener->reaction = [&](Collider& other) {
            ++calls;
            for (SceneObject* object : {middle.object.Get(), &other.Owner()}) {
                object->SetActive(false);
                if (destroys)
                    object->Destroy();
            }
            // Spawning from inside the event also checks that new bodies may be added while
            // contacts are being handed out.
            rig.Ball("Debris", {0, 9, 0});
        };
        rig.RunSeconds(1);

        EXPECT_EQ(calls, 1);
        EXPECT_THAT(right.listener->heard, IsEmpty());
        // Handles to destroyed objects turn null, while objects that were only deactivated keep
        // theirs.
        EXPECT_EQ(!left.object && !middle.object, destroys);
    }
}

TEST(Contacts, OnlyLeavingATriggerIsAnExit) {
    // Each case changes a ball resting inside a trigger zone and lists what the zone hears next.
    // Moving out, by speed or by a jump, and shrinking the zone to nothing are exits. Disabling,
    // destroying, changing to a layer that does not meet the zone's, or switching detection off
    // ends the overlap in silence. Switching the zone off and on starts a fresh enter, and making
    // it solid turns the overlap into a contact.
    const struct {
        void (*change)(const Thing& ball, const Thing& zone);
        std::vector<std::string> heard;
    } cases[] = {
        {[](auto&, auto&) {}, {}},
        {[](auto& ball, auto&) { ball.body->SetVelocity({40, 0, 0}); }, {"exit Ball"}},
        {[](auto& ball, auto&) { ball.object->SetPosition({9, 0, 0}); }, {"exit Ball"}},
        {[](auto&, auto& zone) { zone.object->SetLocalScale(Vec3(0)); }, {"exit Ball"}},
        {[](auto& ball, auto&) { ball.collider->SetEnabled(false); }, {}},
        {[](auto& ball, auto&) { ball.object->SetActive(false); }, {}},
        {[](auto& ball, auto&) { ball.object->Destroy(); }, {}},
        {[](auto& ball, auto&) { ball.object->SetLayer(ALIEN); }, {}},
        {[](auto& ball, auto&) { ball.object->SetLayer(LONE_PROJECTILE); }, {}},
        {[](auto& ball, auto&) { ball.body->SetDetectCollisions(false); }, {}},
        {[](auto& ball, auto&) { ball.body->SetKinematic(true), ball.collider->SetTrigger(true); }, {}},
        {[](auto&, auto& zone) { zone.collider->SetEnabled(false), zone.collider->SetEnabled(true); }, {"enter Ball"}},
        {[](auto&, auto& zone) { zone.collider->SetTrigger(false); }, {"contact Ball"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PhysicsRig rig;
        const Thing zone = rig.Block("Zone", {}, Vec3(4), true);
        const Thing ball = rig.Ball("Ball", {1, 0, 0});
        rig.RunSteps(2);
        // Checks and clears the first enter before the change, so that heard then holds just what
        // the change caused.
        EXPECT_THAT(std::exchange(zone.listener->heard, {}), ElementsAre("enter Ball"));
        c.change(ball, zone);
        rig.RunSteps(10);
        EXPECT_EQ(zone.listener->heard, c.heard);
    }
}

TEST(Contacts, SwitchesKeepTwoCollidersFromMeeting) {
    // The flag says whether the two should meet. Layers decide by pair: two PROJECTILE objects
    // meet, but PROJECTILE and LONE_PROJECTILE do not.
    const std::pair<void (*)(const Thing&, const Thing&), bool> cases[] = {
        {[](auto& a, auto& b) { a.object->SetLayer(PROJECTILE), b.object->SetLayer(PROJECTILE); }, true},
        {[](auto& a, auto& b) { a.object->SetLayer(PROJECTILE), b.object->SetLayer(LONE_PROJECTILE); }, false},
        {[](auto& a, auto& b) { a.object->SetLayer(ALIEN), b.object->SetLayer(SIDE_WALL); }, true},
        {[](auto& a, auto& b) { a.object->SetLayer(SIDE_ALIEN), b.object->SetLayer(SIDE_WALL); }, false},
        {[](auto&, auto& b) { b.body->SetDetectCollisions(false); }, false},
        {[](auto& a, auto& b) { b.collider->IgnoreCollisions(*a.collider); }, false},
        {[](auto& a, auto& b) {
             // The ignore is set from one side and lifted from the other, so it must belong to the
             // pair and not to the collider that asked for it.
             b.collider->IgnoreCollisions(*a.collider);
             a.collider->IgnoreCollisions(*b.collider, false);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PhysicsRig rig;
        const Thing mover = rig.Ball("Mover", {-1, 0, 0}, {5, 0, 0});
        c.first(mover, rig.Ball("Other", {}));
        rig.RunSeconds(1);
        EXPECT_EQ(!mover.listener->heard.empty(), c.second);
        // The speed is checked as well as the events: a mover that meets nothing keeps its full 5.
        EXPECT_EQ(mover.body->Velocity().x < 5, c.second);
    }
}

TEST(Contacts, ACarriedTargetTakesAHardHitOnItsInnerColliderAndLetsTheNextShotThrough) {
    PhysicsRig rig;
    const auto carrier = SceneObject::Create("Carrier");
    const Thing alien = rig.Make("Alien", {}, R"("Body": {"isKinematic": true}, "SphereCollider": {"radius": 1})");
    // Inner has a collider but no body of its own. Once parented to the alien, it counts as part
    // of the alien's body, and both listeners hear the same events.
    const Thing inner = rig.Make("Inner", {}, R"("SphereCollider": {"radius": 0.4})");
    alien.object->SetLayer(ALIEN);
    inner.object->SetLayer(HIT);
    // A step runs before the parenting, so the hierarchy changes under colliders that physics has
    // already stepped.
    rig.RunSteps();
    inner.object->SetParent(alien.object);
    alien.object->SetParent(carrier);
    carrier->SetPosition({0, 5, 0});
    // The hit itself turns the inner collider into a trigger, so the first shot bounces off and
    // the second flies through.
    alien.listener->reaction = [&](Collider&) { inner.collider->SetTrigger(true); };

    const auto shoot = [&] {
        const Thing shot = rig.Ball("Shot", {0, 0, 0}, {0, 18, 0});
        shot.object->SetLayer(PROJECTILE);
        rig.RunSeconds(0.5f);
        shot.object->Destroy();
        return shot.body->Velocity();
    };
    EXPECT_LT(shoot().y, 0);
    // The inner sphere's underside is at 5 - 0.4 = 4.6. The outer sphere's would be at 4, so this
    // height shows that the shot passed the outer one.
    EXPECT_THAT(alien.listener->point, IsNear(Vec3(0, 4.6f, 0), 0.22f));
    EXPECT_EQ(alien.listener->heard.front(), "contact Shot");
    EXPECT_EQ(inner.listener->heard, alien.listener->heard);

    alien.listener->heard.clear();
    // Exactly 18, as crossing a trigger must not change the velocity at all.
    EXPECT_EQ(shoot().y, 18);
    EXPECT_THAT(alien.listener->heard, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_EQ(alien.object->Position(), Vec3(0, 5, 0));
}

TEST(Contacts, ABodyMovedByItsObjectMeetsABoxOnTheFaceItEnteredAndIsNotPushedBack) {
    for (const bool isKinematic : {false, true}) {
        PhysicsRig rig;
        // The crate spans z 3 to 7, so the runner's centre is outside at 0 and 2 and inside at 4
        // and 6.
        rig.Block("Crate", {0, 0, 5}, {1, 1, 4});
        const Thing runner = rig.Ball("Runner", {0.4f, 0, 0});
        runner.body->SetKinematic(isKinematic);
        for (const float z : {0.0f, 2.0f, 4.0f, 6.0f}) {
            runner.object->SetPosition({0.4f, 0, z});
            rig.RunSteps();
            // The position must stay exactly as set, even for a body that is not kinematic and now
            // overlaps a solid.
            EXPECT_EQ(runner.object->Position(), Vec3(0.4f, 0, z));
        }
        EXPECT_THAT(runner.listener->heard, ElementsAre("contact Crate"));
        // At z = 4 the side face at x = 0.5 is only 0.1 away and the front face 1 away. The front
        // is expected all the same, because the runner came in through it.
        EXPECT_THAT(runner.listener->point, IsNear(Vec3(0.4f, 0, 3), 1e-4f));
        EXPECT_THAT(runner.listener->normal, IsNear(Axis::BACK, 1e-4f));
    }
}

TEST(Contacts, TwoSolidsThatPartHearItOnceButASwitchEndsTheirTouchSilently) {
    // The runner starts inside the crate, so "contact Crate" comes first in each case. Moving to z
    // = 12 adds a leave. Turning the runner into a trigger gives an enter with no leave before it,
    // and disabling the crate gives nothing.
    const struct {
        void (*change)(const Thing& runner, const Thing& crate);
        std::vector<std::string> heard;
    } cases[] = {
        {[](auto& runner, auto&) { runner.object->SetPosition({0.4f, 0, 12}); }, {"contact Crate", "leave Crate"}},
        {[](auto&, auto&) {}, {"contact Crate"}},
        {[](auto& runner, auto&) { runner.collider->SetTrigger(true); }, {"contact Crate", "enter Crate"}},
        {[](auto&, auto& crate) { crate.collider->SetEnabled(false); }, {"contact Crate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PhysicsRig rig;
        const Thing crate = rig.Block("Crate", {0, 0, 5}, {1, 1, 4});
        const Thing runner = rig.Ball("Runner", {0.4f, 0, 4});
        runner.body->SetKinematic(true);
        rig.RunSteps(2);
        c.change(runner, crate);
        rig.RunSteps(2);
        EXPECT_EQ(runner.listener->heard, c.heard);
    }
}

TEST(Contacts, ASweptRunnerOnLongFramesMeetsEveryBoxOnItsWayButNotWhenTeleported) {
    for (const bool isTrigger : {false, true}) {
        SCOPED_TRACE(isTrigger);
        PhysicsRig rig;
        // The trap spans z 9.25 to 10.75, so the runner's centre never stops inside it, and only
        // the path between two steps can show the crossing.
        const Thing trap = rig.Block("Trap", {0, 0, 10}, {2, 2, 1.5f}, isTrigger);
        const Thing runner = rig.Ball("Runner", {0, 0, 0});
        runner.body->SetKinematic(true);
        runner.body->SetSwept(true);
        // 26 units a second, on frames of 0.1 s that each make one step: it stands at 8.6, then at 11.2.
        for (float z = 0.8f; z < 20; z += 2.6f) {
            runner.object->SetPosition({0, 0, z});
            rig.RunSteps();
        }
        EXPECT_THAT(runner.listener->heard,
                    isTrigger ? ElementsAre("enter Trap", "exit Trap") : ElementsAre("contact Trap", "leave Trap"));
        if (!isTrigger)
            EXPECT_THAT(runner.listener->point, IsNear(Vec3(0, 0, 9.25f), 1e-4f)) << "on the face that it went in by";

        runner.listener->heard.clear();
        runner.object->SetPosition({0, 0, 0});
        // The jump from 19 back to 0 crosses the trap too. Forgetting the path after the move and
        // before the step keeps it from being swept.
        runner.body->ForgetPath();
        rig.RunSteps();
        // With sweeping off, the jump to 20 passes over the trap unheard even though its path is
        // kept.
        runner.body->SetSwept(false);
        runner.object->SetPosition({0, 0, 20});
        rig.RunSteps();
        EXPECT_THAT(runner.listener->heard, testing::IsEmpty());
    }
}

TEST(Contacts, AMeshColliderIsTheHullOfItsVertices) {
    PhysicsRig rig;
    // A wedge whose top slopes down towards +x, from 1 to 0 over its width: its lowest points lie below that.
    const Thing wedge = rig.Make("Wedge", {}, R"("MeshCollider": {"vertices": [
        [-1, 0, -1], [-1, 0, 1], [1, 0, -1], [1, 0, 1], [-1, 1, -1], [-1, 1, 1], [1, -0.2, -1], [1, -0.2, 1]]})");
    wedge.object->SetLocalScale({1.5f, 1, 1});
    // Bounds follow the scale: x grows from 1 to 1.5, and the low vertices put the bottom at -0.2.
    EXPECT_THAT(wedge.collider->Bounds().Min(), IsNear(Vec3(-1.5f, -0.2f, -1), 1e-5f));
    EXPECT_THAT(wedge.collider->Bounds().Max(), IsNear(Vec3(1.5f, 1, 1), 1e-5f));

    const Thing ball = rig.Ball("Ball", {0, 1.5f, 0});
    ball.body->SetUseGravity(true);
    rig.RunSeconds(0.6f);
    ASSERT_FALSE(ball.listener->heard.empty());
    EXPECT_EQ(ball.listener->heard.front(), "contact Wedge");
    // Stretched to a width of 3, the top falls by 1, which gives the normal (1, 3, 0) before
    // normalising.
    EXPECT_THAT(ball.listener->normal, IsNear(Normalized(Vec3(1, 3, 0)), 1e-3f)) << "the slope's, towards +x";
    EXPECT_GT(ball.body->Velocity().x, 0);
    EXPECT_GT(ball.object->Position().y, 0.3f);
}

} // namespace
} // namespace Tarvo
