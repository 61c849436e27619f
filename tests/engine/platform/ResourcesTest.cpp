/*
 * Checks both sides of Resources: loading text and images from an asset folder by a path without
 * extension, and making GameObjects from builders or as copies of existing objects. The asset
 * folder and the engine are shared state, so the fixture resets the engine before and after each
 * test and puts the previous folder back. The tests of copying use Capsule, which refers to one
 * object inside its own subtree and one outside, to show where the references of a copy lead and
 * when the copy wakes.
 */
#include "engine/platform/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "tests/common/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Resources;

class ResourcesTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        previous_ = Resources::AssetDir();
        // The test's name is part of the folder's name, so tests that run at the same time in
        // separate processes do not delete each other's files.
        root_ = std::filesystem::temp_directory_path() /
                ("mirelund-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "AndroidConfig");
        Resources::SetAssetDir(root_ / "assets");
    }
    void TearDown() override {
        Resources::SetAssetDir(previous_);
        std::filesystem::remove_all(root_);
        engine::Engine::Reset();
    }
    // Paths count from root_, one level above the asset folder, so that a test can also put a file
    // outside it. The folder must already exist, as the stream creates none.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    std::filesystem::path previous_;
};

TEST_F(ResourcesTest, TextAssetsLoadByPathWithoutExtensionAndStayInsideTheFolder) {
    Write("assets/AndroidConfig/LCADLocalData.txt", "{\"a\":1}");
    Write("assets/Table.csv", "1,2\n");
    Write("assets/Plain", "plain");
    Write("secret.txt", "outside");
    struct Case {
        std::string path;
        std::optional<std::string> text;
    };
    // The file secret.txt does exist in root_, so the paths that lead to it give nothing because
    // they leave the asset folder. In "AndroidConfig/../../secret" the first step up only returns
    // to assets; the second one leaves it.
    const std::vector<Case> cases = {
        {"AndroidConfig/LCADLocalData", "{\"a\":1}"},
        {"Table", "1,2\n"},
        {"Plain", "plain"},
        {"Missing", std::nullopt},
        {"../secret", std::nullopt},
        {"AndroidConfig/../../secret", std::nullopt},
        {(root_ / "secret").string(), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
}

TEST_F(ResourcesTest, ImagesLoadByPathAsTextures) {
    engine::Texture picture(3, 2, engine::Color::From255(255, 0, 0));
    ASSERT_TRUE(picture.Save(root_ / "assets" / "banner_0.png"));
    const auto loaded = Resources::Load<engine::Texture>("banner_0");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->GetPixel(2, 1), engine::Color::From255(255, 0, 0));
    EXPECT_EQ(Resources::Load<engine::Texture>("banner_1"), nullptr);
    EXPECT_EQ(Resources::Load<engine::Texture>("../banner_0"), nullptr);
}

// A component that holds references into its own subtree and outside it.
struct Capsule final : engine::Component {
    engine::Ref<GameObject> lid;
    engine::Ref<GameObject> stage;
    int awakes = 0;
    void Awake() override {
        // Counts the calls and notes whether lid was already set, which tells a copy woken too
        // early from one woken when complete.
        ++awakes;
        awokeWithLid = static_cast<bool>(lid);
    }
    bool awokeWithLid = false;
};

GameObject* BuildCapsule(GameObject* parent, GameObject* stage) {
    GameObject* root = GameObject::Create("Capsule", parent);
    GameObject* lid = GameObject::Create("Lid", root);
    // The component is added before its references are set, so an Awake run at this point would
    // find lid empty. The tests expect it to wait until the builder has returned.
    auto* capsule = root->AddComponent<Capsule>();
    capsule->lid = lid;
    capsule->stage = stage;
    return root;
}

TEST_F(ResourcesTest, TemplateCopiesAreFreshAndWakeWhenComplete) {
    GameObject* stage = GameObject::Create("Stage");
    // The lambda captures stage, so both copies refer to the same outside object, while each gets
    // a Lid of its own.
    Resources::RegisterTemplate("Kyugo/Capsule",
                                [stage](GameObject* parent) { return BuildCapsule(parent, stage); });
    GameObject* block = GameObject::Create("Block");

    GameObject* first = Resources::Instantiate("Kyugo/Capsule", block);
    GameObject* second = Resources::Instantiate("Kyugo/Capsule", block);

    ASSERT_NE(first, second);
    for (GameObject* made : {first, second}) {
        EXPECT_EQ(made->name(), "Capsule(Clone)");
        EXPECT_EQ(made->parent(), block);
        auto* capsule = made->GetComponent<Capsule>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_EQ(capsule->lid.get(), made->FindChild("Lid"));
        EXPECT_EQ(capsule->stage.get(), stage);
        EXPECT_EQ(capsule->awakes, 1);
        EXPECT_TRUE(capsule->awokeWithLid);
    }
}

TEST_F(ResourcesTest, CopyOfAnObjectPointsIntoTheCopyAndKeepsItsState) {
    GameObject* stage = GameObject::Create("Stage");
    GameObject* list = GameObject::Create("List");
    GameObject* cell =
        Resources::Build([stage](GameObject* parent) { return BuildCapsule(parent, stage); }, list);
    // These changes come after the build, so running the builder again would not bring them back;
    // the copy has to take them from the object as it stands.
    cell->SetName("Page_Pre");
    cell->SetTag("Item");
    cell->transform().localPosition = {10.0f, -20.0f, 0.0f};
    cell->SetActive(false);

    GameObject* copy = Resources::Instantiate(*cell, list);

    EXPECT_EQ(copy->name(), "Page_Pre(Clone)");
    EXPECT_EQ(copy->tag(), "Item");
    EXPECT_EQ(copy->transform().localPosition.x, 10.0f);
    EXPECT_EQ(copy->transform().localPosition.y, -20.0f);
    EXPECT_FALSE(copy->activeSelf());
    auto* capsule = copy->GetComponent<Capsule>();
    ASSERT_NE(capsule, nullptr);
    // Both subtrees have a child named "Lid", so the pair of checks shows that the reference moved
    // from the original's child to the copy's.
    EXPECT_EQ(capsule->lid.get(), copy->FindChild("Lid"));
    EXPECT_NE(capsule->lid.get(), cell->FindChild("Lid"));
    EXPECT_EQ(capsule->awakes, 0);  // an inactive copy sleeps until it is shown
    copy->SetActive(true);
    EXPECT_EQ(capsule->awakes, 1);
}

TEST_F(ResourcesTest, AnInertTemplateNeverWakesAndItsCopiesComeOutActive) {
    GameObject* stage = GameObject::Create("Stage");
    GameObject* list = GameObject::Create("List");
    GameObject* cell =
        Resources::BuildTemplate([stage](GameObject* parent) { return BuildCapsule(parent, stage); }, list);
    // Gives anything that waits for the next frame its chance to wake, so that the zero below does
    // not merely come from asking too early.
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(cell->activeInHierarchy());
    EXPECT_EQ(cell->GetComponent<Capsule>()->awakes, 0);
    EXPECT_EQ(GameObject::FindObjectOfType<Capsule>(), nullptr) << "nothing searches into a template";

    GameObject* copy = Resources::Instantiate(*cell, list);
    // Being inactive belongs to the template and is not handed on, so this copy wakes at once.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Capsule>()->awakes, 1);
    copy->SetActive(false);
    GameObject* copyOfCopy = Resources::Instantiate(*copy, list);
    EXPECT_FALSE(copyOfCopy->activeSelf()) << "an ordinary object's copy keeps its flag";
}

TEST_F(ResourcesTest, MissingTemplateOrUncopyableObjectIsLoggedAndGivesAnEmptyObject) {
    testcommon::LogCapture errors{engine::LogLevel::Error};
    GameObject* parent = GameObject::Create("Parent");
    GameObject* missing = Resources::Instantiate("Kyugo/Kyugo99", parent);
    GameObject* plain = GameObject::Create("Plain");
    GameObject* copy = Resources::Instantiate(*plain, parent);
    errors.Stop();

    // The name is built from the last part of the unknown path, and the caller gets an object
    // under the right parent instead of null.
    EXPECT_EQ(missing->name(), "Kyugo99(Clone)");
    EXPECT_EQ(missing->parent(), parent);
    EXPECT_EQ(copy->name(), "Plain(Clone)");
    EXPECT_EQ(copy->childCount(), 0);
    // One line for the unknown template and one for the object made without a builder.
    EXPECT_EQ(errors.lines.size(), 2u);
}

}  // namespace
