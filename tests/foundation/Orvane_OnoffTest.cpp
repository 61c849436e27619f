/*
 * Checks the two components that keep or remove their object depending on the edition, first as
 * started components in this build and then through their Keeps functions for both editions.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/Kihon.h"
#include "foundation/Orvane_Onoff_Ending.h"
#include "foundation/Orvane_Onoff_Mangaer.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

using engine::GameObject;

class Orvane_OnoffTest : public EngineTest {};

TEST_F(Orvane_OnoffTest, ThisEditionKeepsThePartnerObjectAndDropsTheStandardOneWhenTheyStart) {
    static_assert(My_Date_Constants::Kihon::Orvane, "this build is the partner edition");
    // The references turn false once their object is destroyed, so they can still be tested after
    // the frames have run.
    const engine::Ref<GameObject> partner(GameObject::Create("Partner_Only"));
    partner->AddComponent<Orvane_Onoff_Ending>();
    const engine::Ref<GameObject> standard(GameObject::Create("Standard_Only"));
    standard->AddComponent<Orvane_Onoff_Mangaer>();
    EXPECT_TRUE(standard) << "nothing happens before the components start";

    Frames(2);
    EXPECT_TRUE(partner);
    EXPECT_FALSE(standard);
    EXPECT_EQ(GameObject::Find("Standard_Only"), nullptr);
}

// The build fixes one edition at compile time, so the other can be checked only by passing the
// flag to Keeps.
TEST_F(Orvane_OnoffTest, EachEditionKeepsOnlyTheObjectsMarkedForIt) {
    struct Case {
        bool orvane;
        bool partnerKept;
        bool standardKept;
    };
    for (const Case c : {Case{true, true, false}, Case{false, false, true}}) {
        EXPECT_EQ(Orvane_Onoff_Ending::Keeps(c.orvane), c.partnerKept) << "partner edition " << c.orvane;
        EXPECT_EQ(Orvane_Onoff_Mangaer::Keeps(c.orvane), c.standardKept) << "partner edition " << c.orvane;
    }
}

}  // namespace
