#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/PaintedPictures.h"
#include "engine/ui/Image.h"
#include "stage/Zoo_Sprite_Manager.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "zoo/lab/Lv_Gloop.h"

namespace labtest {
namespace {

// The laboratory's capsules, the spare slot, the ice in the storage and in the capsules, the
// equipment's icons and the opening screen's card and stars are drawn pictures.
TEST_F(LaboTest, EveryPictureOfTheCapsulesTheIceAndTheEquipmentIsDrawn) {
    Launch([](SaveData& save) {
        save.Mirelund_Box = {110, 213, 282, 344};
        save.Capsule = {133, Capsule_Manager::kEmpty, 0};
    });
    Tap(kSetubiButton);
    ASSERT_TRUE(Shown("Canvas_Setubi"));
    std::set<std::string> names;
    // The opening screen is hidden until a capsule opens: its card and stars are read from it.
    for (const std::string& star : open->_lv_Gloop->_on_off)
        names.insert(star);
    names.insert(open->_nakamiObj->GetComponent<engine::Image>()->sprite);
    for (const auto* image : GameObject::FindObjectsOfType<engine::Image>())
        if (!image->sprite.empty()) names.insert(image->sprite);
    const auto* ice = GameObject::FindObjectOfType<Zoo_Sprite_Manager>();
    ASSERT_NE(ice, nullptr);
    for (const int kind : {110, 120, 130, 140, 150, 210, 250, 310, 350})
        if (!ice->ZooSpriteP(kind).empty()) names.insert(ice->ZooSpriteP(kind));
    engine::PaintedPictures& painted = engine::PaintedPictures::Get();
    int drawn = 0;
    for (const std::string& name : names) {
        for (const char* family : {"Lab/Capsule", "Labo_Ice/", "Setubi/", "Lab/Card", "Star/"}) {
            if (name.rfind(family, 0) != 0) continue;
            EXPECT_TRUE(painted.Serves(name)) << name;
            ++drawn;
        }
    }
    // The capsule and the spare, eight kinds of ice, four icons, the card and two stars.
    EXPECT_GE(drawn, 17);
    EXPECT_TRUE(painted.Serves("Lab/Capsule/Spare"));
}

}  // namespace
}  // namespace labtest
