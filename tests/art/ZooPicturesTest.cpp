#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/animals/AnimalPictures.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/zoo/ZooFixture.h"
#include "zoo/Btn_Kanban.h"
#include "zoo/Level_Cup_Manager.h"
#include "zoo/Zoo_Set.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

namespace {

// Every picture the zoo's world and pages show, and those its pens and records switch to.
std::set<std::string> ZooPictures() {
    std::set<std::string> names;
    for (const auto* sprite : engine::GameObject::FindObjectsOfType<engine::SpriteRenderer>())
        if (!sprite->sprite.empty()) names.insert(sprite->sprite);
    for (const auto* image : engine::GameObject::FindObjectsOfType<engine::Image>())
        if (!image->sprite.empty()) names.insert(image->sprite);
    for (const auto* pen : engine::GameObject::FindObjectsOfType<Zoo_Set>())
        for (const std::string& feed : pen->_esa_Sprite)
            names.insert(feed);
    for (const auto* sign : engine::GameObject::FindObjectsOfType<Btn_Kanban>())
        names.insert(sign->_kanban_off);
    for (const auto* cup : engine::GameObject::FindObjectsOfType<Level_Cup_Manager>())
        for (const std::string& picture : cup->_sprite)
            names.insert(picture);
    const auto* animals = engine::GameObject::FindObjectOfType<Zoo_Small_Sprite_Manager>();
    names.insert(animals->Lock());
    for (int stg = 0; stg < Zoo_Small_Sprite_Manager::kAreas; ++stg)
        for (int nam = 0; nam < Zoo_Small_Sprite_Manager::kAnimals; ++nam)
            names.insert(animals->Zoo_sprite(stg, nam));
    return names;
}

class ZooPicturesTest : public zootest::ZooTest {};

// The pens, their animals, feed boxes and signs, the menu's places and the trophy are drawn
// pictures, not placeholders. (The grounds and the yards stay plain fills, which cost a frame
// nothing; people and the interface kit have families of their own.)
TEST_F(ZooPicturesTest, EveryPictureOfThePensTheAnimalsAndThePlacesIsDrawn) {
    Load([](SaveData& save) {
        save.Stage_Open = 3;
        for (int nam = 0; nam < 10; ++nam)
            save.Book2_Zoo_Cnt[static_cast<std::size_t>(nam)] = 1;
    });
    engine::PaintedPictures& painted = engine::PaintedPictures::Get();
    int drawn = 0;
    for (const std::string& name : ZooPictures()) {
        for (const char* family :
             {"Animal/", "Saku/", "Yuki/", "Esa/", "Kanban/", "Zoo/Lock/", "Cup/", "Hosi/", "Place/"}) {
            if (name.rfind(family, 0) != 0) continue;
            EXPECT_TRUE(painted.Serves(name)) << name;
            ++drawn;
        }
    }
    // 100 animals, four feed boxes, two signs, a fence, snow, three cups, a lock...
    EXPECT_GT(drawn, 105);
    for (int stg = 0; stg < Zoo_Small_Sprite_Manager::kAreas; ++stg)
        for (int nam = 0; nam < Zoo_Small_Sprite_Manager::kAnimals; ++nam)
            EXPECT_TRUE(painted.Serves(
                engine::GameObject::FindObjectOfType<Zoo_Small_Sprite_Manager>()->Zoo_sprite(stg, nam)))
                << stg << "/" << nam;
}

Zoo_Set* FirstPen() {
    for (auto* pen : engine::GameObject::FindObjectsOfType<Zoo_Set>())
        if (pen->_stg == 0 && pen->_basyo == 0) return pen;
    return nullptr;
}

// A pen without feed shows its animals hungry, and fed again once the feed box is filled.
TEST_F(ZooPicturesTest, AnAnimalLooksHungryWhileItsPenHasNoFeedAndFedAfterARefill) {
    Load([](SaveData& save) {
        save.Book0_Zoo_Cnt[0] = 1;
        save.Book0_Zoo_Cnt[4] = 1;
        save.Zoo_Esa_0 = {0, 20, 20, 20, 20};
    });
    game->StepSeconds(1.0f);
    Zoo_Set* pen = FirstPen();
    ASSERT_NE(pen, nullptr);
    for (const int slot : {0, 4})
        EXPECT_EQ(pen->_zoo_Sprite[static_cast<std::size_t>(slot)]->sprite,
                  art::animals::HungryPictureName(0, slot));
    EXPECT_TRUE(engine::PaintedPictures::Get().Serves(art::animals::HungryPictureName(0, 4)));

    pen->Esa_Set(20);
    game->StepSeconds(0.5f);
    for (const int slot : {0, 4})
        EXPECT_EQ(pen->_zoo_Sprite[static_cast<std::size_t>(slot)]->sprite,
                  art::animals::PictureName(0, slot));
}

}  // namespace
