/*
 * Builds small object trees and checks which components the typed lookups return: a search
 * downwards leaves out inactive objects unless told otherwise, a search upwards reaches the
 * parent, and a destroyed component drops out at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

class Label : public engine::Component {};
class Panel : public engine::Component {};

using ComponentQueries = EngineTest;

TEST_F(ComponentQueries, ChildrenSearchSkipsInactiveUnlessAsked) {
    auto* panel = engine::GameObject::Create("panel");
    panel->AddComponent<Panel>();
    auto* hidden = engine::GameObject::Create("hidden", panel);
    auto* hiddenLabel = hidden->AddComponent<Label>();
    hidden->SetActive(false);
    EXPECT_EQ(panel->GetComponentInChildren<Label>(), nullptr);
    EXPECT_EQ(panel->GetComponentInChildren<Label>(true), hiddenLabel);
    auto* shown = engine::GameObject::Create("shown", panel);
    auto* shownLabel = shown->AddComponent<Label>();
    // The hidden label is the older child, yet the default search passes over it and returns the
    // active one.
    EXPECT_EQ(panel->GetComponentInChildren<Label>(), shownLabel);
    EXPECT_EQ(panel->GetComponentsInChildren<Label>(true).size(), 2u);
    EXPECT_EQ(shownLabel->GetComponentInParent<Panel>(), panel->GetComponent<Panel>());
}

TEST_F(ComponentQueries, DestroyedComponentsAreNotFound) {
    auto* object = engine::GameObject::Create("o");
    auto* first = object->AddComponent<Label>();
    auto* second = object->AddComponent<Label>();
    engine::GameObject::Destroy(first);
    // No frame has run since Destroy, so the lookups must leave the component out before its
    // removal is carried out.
    EXPECT_EQ(object->GetComponent<Label>(), second);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Label>().size(), 1u);
}

}  // namespace
