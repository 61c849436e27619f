/*
 * Checks how local position, scale and rotation combine through parents into world values, and how
 * setting world values is turned back into local ones. It also covers SetParent, which keeps local
 * values and refuses cycles, and lookup by path.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

// Compares each axis with a small tolerance, because the rotations go through sines and cosines
// that are not exact.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using Transforms = EngineTest;

TEST_F(Transforms, WorldValuesFollowTheParentChain) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().localPosition = {100, 50, 0};
    parent->transform().localScale = {2, 2, 1};
    parent->transform().localRotationZ = 90;
    auto* child = engine::GameObject::Create("child", parent);
    child->transform().localPosition = {10, 0, 0};
    child->transform().localScale = {3, 1, 1};
    // Scaled by 2, the child's (10, 0) is (20, 0); turned by 90 degrees, (0, 20); moved by (100,
    // 50), (100, 70).
    ExpectNear(child->transform().position(), {100, 70, 0});
    ExpectNear(child->transform().lossyScale(), {6, 2, 1});
    EXPECT_FLOAT_EQ(child->transform().rotationZ(), 90);
}

TEST_F(Transforms, SettingWorldValuesSolvesForLocalOnes) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().localPosition = {-20, 5, 0};
    parent->transform().localScale = {0.5f, 4, 1};
    parent->transform().localRotationZ = 30;
    auto* child = engine::GameObject::Create("child", parent);
    child->transform().SetPosition({7, -3, 2});
    ExpectNear(child->transform().position(), {7, -3, 2});
    child->transform().SetLossyScale({1, 1, 1});
    // World scale divided by the parent's: 1 / 0.5 = 2 and 1 / 4 = 0.25.
    ExpectNear(child->transform().localScale, {2, 0.25f, 1});
}

TEST_F(Transforms, ReparentingRefusesCyclesAndKeepsLocalValues) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b", a);
    // b is already below a, so this would close a loop. The call logs and leaves a as a root.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(LoggedContaining("descendant"));
    auto* c = engine::GameObject::Create("c");
    c->transform().localPosition = {1, 2, 3};
    c->SetParent(b);
    // FindChild takes a path relative to a, while Find below needs it from the root.
    EXPECT_EQ(a->FindChild("b/c"), c);
    EXPECT_EQ(engine::GameObject::Find("a/b/c"), c);
    EXPECT_EQ(engine::GameObject::Find("b/c"), nullptr) << "a path starts at a root object";
    ExpectNear(c->transform().localPosition, {1, 2, 3});
    // A null parent makes c a root again and takes it off b's list of children.
    c->SetParent(nullptr);
    EXPECT_EQ(b->childCount(), 0);
}

}  // namespace
