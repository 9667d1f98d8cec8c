/*
 * Checks that a transform's world position stays right when something above it changes after the
 * position has been read and may have been kept. The tests read first, change local values, then
 * read again and compare with numbers worked out by hand. Two of them also compare the whole scene
 * with WorldByHand, which keeps nothing between calls. The cases cover moving, turning, scaling,
 * placing in the world, creating under a parent and a long chain of parents.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Engine.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// World position worked out from the local values up the parents, every time: what the kept
// world placement must agree with.
Vector3 WorldByHand(const GameObject& go) {
  // Starts in the parent's space and goes outwards, nearest parent first; another order would give
  // other results as soon as a parent is turned or scaled.
  Vector3 p = go.transform().localPosition();
  for (const GameObject* a = go.parent(); a; a = a->parent()) {
    const Transform& t = a->transform();
    p = Affine3::Local(t.localPosition(), t.localEulerAngles(), t.localScale()).Apply(p);
  }
  return p;
}

// Turns by 90 or 180 degrees leave small rounding errors, so positions are compared within a
// tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// Root at (1, 0, 0), its child Arm 2 further along x, Arm's child Hand 1 up; Other beside Root.
constexpr const char* kScene = R"([{"name": "Root", "position": [1, 0, 0], "children": [
    {"name": "Arm", "position": [2, 0, 0], "children": [{"name": "Hand", "position": [0, 1, 0]}]}]},
  {"name": "Other", "position": [0, 0, 5]}])";

TEST(TransformWorld, FollowsEveryChangeAboveAfterItWasReadOnce) {
  struct Case {
    const char* name;
    std::function<void(Engine&)> change;  // made after every world position was read once
    Vector3 arm, hand;
    Vector3 handScale = Vector3::One();
  };
  const auto at = [](Engine& e, const char* path) -> Transform& { return e.Find(path)->transform(); };
  // Unchanged, Arm stands at 1 + 2 = (3, 0, 0) and Hand at (3, 1, 0). Turning Arm by 90 degrees
  // carries Hand's offset (0, 1, 0) to (-1, 0, 0), hence (2, 0, 0). Doubling Root's scale puts Arm
  // at 1 + 2 * 2 = 5 and Hand 2 up. A scale of zero draws both onto Root, and that case uses the
  // untraced setter, which must renew world positions as well.
  const Case cases[] = {
      {"root moved", [&](Engine& e) { at(e, "Root").SetLocalPosition({5, 0, 0}); }, {7, 0, 0}, {7, 1, 0}},
      {"parent turned a quarter about z", [&](Engine& e) { at(e, "Root/Arm").SetLocalEulerAngles({0, 0, 90}); },
       {3, 0, 0}, {2, 0, 0}},
      {"root scaled", [&](Engine& e) { at(e, "Root").SetLocalScale({2, 2, 2}); }, {5, 0, 0}, {5, 2, 0}, {2, 2, 2}},
      {"root scaled to nothing by an animation", [&](Engine& e) { at(e, "Root").SetLocalScaleUntraced({0, 0, 0}); },
       {1, 0, 0}, {1, 0, 0}, {0, 0, 0}},
      {"hand moved alone", [&](Engine& e) { at(e, "Root/Arm/Hand").SetLocalPosition({0, 3, 0}); }, {3, 0, 0}, {3, 3, 0}},
      {"hand placed in the world under a moved root",
       [&](Engine& e) {
         at(e, "Root").SetLocalPosition({0, 0, 0});
         // SetPosition has to turn the world position into a local one against the parent's new
         // place: with Arm now at (2, 0, 0), Hand's local position becomes (8, 10, 0).
         at(e, "Root/Arm/Hand").SetPosition({10, 10, 0});
       },
       {2, 0, 0}, {10, 10, 0}},
      {"two changes above before the next look",
       [&](Engine& e) {
         // Two changes with no read between them: the second must count even though what lies
         // below is already out of date.
         at(e, "Root").SetLocalPosition({0, 0, 0});
         at(e, "Root/Arm").SetLocalPosition({0, 4, 0});
       },
       {0, 4, 0}, {0, 5, 0}},
      {"hand looked at between two changes above",
       [&](Engine& e) {
         at(e, "Root").SetLocalPosition({0, 0, 0});
         (void)at(e, "Root/Arm/Hand").position();
         // The read above has just worked out Hand's place anew, as (2, 1, 0), so this change must
         // make it out of date a second time. Half a turn brings Hand below Arm, to (2, -1, 0).
         at(e, "Root/Arm").SetLocalEulerAngles({0, 0, 180});
       },
       {2, 0, 0}, {2, -1, 0}},
      {"another object moved", [&](Engine& e) { at(e, "Other").SetLocalPosition({9, 9, 9}); }, {3, 0, 0}, {3, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    world.data.Scenes({{"A", kScene}});
    Engine& engine = world.Open("A");
    world.Frames(1);
    // Without this first read there would be no kept placement that could be out of date, and the
    // cases would prove little.
    for (const char* path : {"Root", "Root/Arm", "Root/Arm/Hand", "Other"}) (void)at(engine, path).position();
    c.change(engine);
    ExpectNear(at(engine, "Root/Arm").position(), c.arm, "arm");
    ExpectNear(at(engine, "Root/Arm/Hand").position(), c.hand, "hand");
    // Compared exactly, since the scales are products of 0, 1 and 2, which floats hold without
    // rounding.
    EXPECT_EQ(at(engine, "Root/Arm/Hand").lossyScale(), c.handScale);
    // Also covers objects the case has no numbers for, such as Root and Other.
    engine.ForEachObject([](GameObject& go) { ExpectNear(go.transform().position(), WorldByHand(go), go.Path()); });
  }
}

TEST(TransformWorld, AnObjectPlacedUnderAParentStandsWhereThatParentIsNow) {
  // The engine has no reparenting; an object gets its parent when it is made or instantiated, and
  // must not carry a placement worked out before.
  TestWorld world;
  world.data.Scenes({{"A", kScene}});
  world.data.Write("resources/things/Thing.json",
                   R"({"name": "Thing", "position": [1, 0, 0], "children": [{"name": "Part", "position": [0, 0, 1]}]})");
  Engine& engine = world.Open("A");
  world.Frames(1);
  Transform& arm = engine.Find("Root/Arm")->transform();
  (void)arm.position();
  // Arm has been read and is now changed, both itself and through Root, but not read again: it
  // stands at (2, 0, 0) with a quarter turn when the new objects are put under it.
  arm.SetLocalEulerAngles({0, 0, 90});
  engine.Find("Root")->transform().SetLocalPosition({0, 0, 0});

  GameObject& made = engine.CreateObject("Made", engine.Find("Root/Arm"));
  ExpectNear(made.transform().position(), {2, 0, 0}, "made");
  // Arm's quarter turn carries the local (1, 0, 0) to (0, 1, 0), so the object ends up at (2, 1,
  // 0).
  made.transform().SetLocalPosition({1, 0, 0});
  ExpectNear(made.transform().position(), {2, 1, 0}, "made, then moved");

  TemplatePtr tpl = engine.resources().LoadTemplate("things/Thing");
  ASSERT_TRUE(tpl);
  GameObject* thing = engine.Instantiate(*tpl, engine.Find("Root/Arm"));
  ASSERT_NE(thing, nullptr);
  ExpectNear(thing->transform().position(), {2, 1, 0}, "instantiated at its own place");
  // Part's offset lies along z, the axis of the turn, so it is added unchanged.
  ExpectNear(thing->FindChild("Part")->transform().position(), {2, 1, 1}, "its part");
  engine.Find("Root")->transform().SetLocalPosition({0, 0, 3});
  ExpectNear(thing->FindChild("Part")->transform().position(), {2, 1, 4}, "its part, the root moved");
  engine.ForEachObject([](GameObject& go) { ExpectNear(go.transform().position(), WorldByHand(go), go.Path()); });
}

TEST(TransformWorld, ALongChainFollowsItsTop) {
  TestWorld world;
  world.data.Scenes({{"A", "[]"}});
  Engine& engine = world.Open("A");
  world.Frames(1);
  GameObject* top = &engine.CreateObject("Link");
  GameObject* leaf = top;
  // Makes 200 links below the top, each 1 along x from its parent, so the leaf stands at x = 200.
  for (int i = 0; i < 200; ++i) {
    leaf = &engine.CreateObject("Link", leaf);
    leaf->transform().SetLocalPosition({1, 0, 0});
  }
  ExpectNear(leaf->transform().position(), {200, 0, 0}, "leaf");
  top->transform().SetLocalPosition({0, 7, 0});
  ExpectNear(leaf->transform().position(), {200, 7, 0}, "leaf after the top moved");
  // A quarter turn carries the leaf's 200 along x to 200 along y, on top of the 7 that the top has
  // moved: 207.
  top->transform().SetLocalEulerAngles({0, 0, 90});
  ExpectNear(leaf->transform().position(), {0, 207, 0}, "leaf after the top turned");
}

}  // namespace
}  // namespace sp::test
