/*
 * Sends named messages to game objects and checks which bound component methods run, with which
 * argument, and what is logged when none can. A component's static Methods function fills a table
 * from names to member functions; SendMessage looks the name up there on the object's components,
 * and BroadcastMessage also goes down to the children. The receivers record each call in public
 * fields that the tests compare afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

// Receives one message of every argument kind and remembers what it got.
class Receiver : public engine::Component {
  public:
    // Binds one method for each parameter type, so the name sent decides which argument type is
    // expected. A name left out of this table, such as "Screen_End", counts as having no receiver.
    static void Methods(engine::MethodTable<Receiver>& table) {
        table.Bind("Message_End", &Receiver::OnNothing);
        table.Bind("Message_Flag", &Receiver::OnBool);
        table.Bind("Message_Btn", &Receiver::OnInt);
        table.Bind("Message_Speed", &Receiver::OnFloat);
        table.Bind("Message_Text", &Receiver::OnText);
        table.Bind("Message_Syoki_Set", &Receiver::OnInts);
        table.Bind("Message_Object", &Receiver::OnObject);
    }
    std::vector<std::string> got;

  private:
    void OnNothing() { got.push_back("nothing"); }
    void OnBool(bool v) { got.push_back(v ? "true" : "false"); }
    void OnInt(int v) { got.push_back("int " + std::to_string(v)); }
    // Ten times the value, cut to an int, keeps the text free of float formatting: 0.5 becomes
    // "float 5".
    void OnFloat(float v) { got.push_back("float " + std::to_string(static_cast<int>(v * 10))); }
    void OnText(const std::string& v) { got.push_back("text " + v); }
    void OnInts(const std::vector<int>& v) { got.push_back("ints " + std::to_string(v.size())); }
    // Accepts a null object and records "none" for it rather than reading its name.
    void OnObject(engine::GameObject* v) { got.push_back("object " + (v ? v->name() : std::string("none"))); }
};

class Messages : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base set-up runs first, then each test gets its own "box" without any components.
        object = engine::GameObject::Create("box");
    }
    engine::GameObject* object = nullptr;
};

// One row of the delivery table: the name sent, the argument, and the text Receiver should record
// for it.
struct DeliveryCase {
    const char* message;
    engine::MessageArg arg;
    const char* expected;
};

TEST_F(Messages, EveryArgumentKindReachesItsMethod) {
    auto* receiver = object->AddComponent<Receiver>();
    const DeliveryCase cases[] = {
        {"Message_End", {}, "nothing"},
        {"Message_End", 3, "nothing"},  // a method without parameters ignores the argument
        {"Message_Flag", true, "true"},
        {"Message_Btn", 1, "int 1"},
        {"Message_Speed", 0.5f, "float 5"},
        {"Message_Text", std::string("hi"), "text hi"},
        {"Message_Syoki_Set", std::vector<int>{2, 7}, "ints 2"},
        {"Message_Object", object, "object box"},
    };
    for (const auto& c : cases) {
        // The receiver is shared by all rows, so its record is emptied first; the comparison then
        // also catches a second, unwanted call.
        receiver->got.clear();
        object->SendMessage(c.message, c.arg);
        EXPECT_EQ(receiver->got, std::vector<std::string>{c.expected}) << c.message;
    }
    EXPECT_TRUE(logged().empty());
}

TEST_F(Messages, WrongArgumentTypeIsLoggedAndNotCalled) {
    auto* receiver = object->AddComponent<Receiver>();
    // A float is not converted to the int that the method takes, and the call below lacks an
    // argument altogether. Each one logs a line, which makes two, and neither reaches the method.
    object->SendMessage("Message_Btn", 1.0f);
    object->SendMessage("Message_Btn");
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(logged().size(), 2u);
    EXPECT_TRUE(LoggedContaining("Message_Btn"));
}

TEST_F(Messages, MissingReceiverLogsUnlessNotRequired) {
    object->AddComponent<Receiver>();
    // The option silences the missing receiver; the same name sent without it must log.
    object->SendMessage("Screen_End", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(logged().empty());
    object->SendMessage("Screen_End");
    EXPECT_TRUE(LoggedContaining("Screen_End"));
}

TEST_F(Messages, EveryComponentThatBoundTheNameHearsIt) {
    auto* first = object->AddComponent<Receiver>();
    auto* second = object->AddComponent<Receiver>();
    object->SendMessage("Message_Btn", 0);
    EXPECT_EQ(first->got.size(), 1u);
    EXPECT_EQ(second->got.size(), 1u);
}

TEST_F(Messages, DestroyedReceiverGetsNothing) {
    auto* receiver = object->AddComponent<Receiver>();
    engine::GameObject::Destroy(object);
    // Destroy takes effect for messages at once, but no frame has run since, so the object and
    // receiver pointers can still be used here.
    object->SendMessage("Message_Btn", 0, engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_TRUE(logged().empty());
    // Without the option, the same send to the destroyed object is reported.
    object->SendMessage("Message_Btn", 0);
    EXPECT_TRUE(LoggedContaining("destroyed"));
}

TEST_F(Messages, BroadcastReachesActiveDescendantsOnly) {
    auto* self = object->AddComponent<Receiver>();
    auto* cell = engine::GameObject::Create("cell", object);
    auto* active = cell->AddComponent<Receiver>();
    auto* hidden = engine::GameObject::Create("hidden", object);
    auto* inactive = hidden->AddComponent<Receiver>();
    // The hidden child has the same receiver as the active one, so its inactive state alone
    // decides that it hears nothing.
    hidden->SetActive(false);
    object->BroadcastMessage("Message_Btn", 4);
    EXPECT_EQ(self->got, std::vector<std::string>{"int 4"});
    EXPECT_EQ(active->got, std::vector<std::string>{"int 4"});
    EXPECT_TRUE(inactive->got.empty());
}

TEST_F(Messages, AnswerMayDestroyTheSenderSafely) {
    struct Closer : engine::Component {
        static void Methods(engine::MethodTable<Closer>& table) { table.Bind("Message_Btn", &Closer::Close); }
        void Close(int) { engine::GameObject::Destroy(gameObject()); }
    };
    // Closer is added before the Receiver, so it answers first and destroys the object in the
    // middle of the delivery. The Receiver after it must then be skipped.
    object->AddComponent<Closer>();
    auto* after = object->AddComponent<Receiver>();
    object->SendMessage("Message_Btn", 1);
    EXPECT_TRUE(after->got.empty()) << "components of a destroyed object hear nothing more";
    // The destroyed object is gone from name lookups once a frame has run.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("box"), nullptr);
}

// A screen with a class table, and two subclasses: one adds a name, one keeps its base's.
class Panel : public engine::Component {
  public:
    static void Methods(engine::MethodTable<Panel>& table) { table.Bind("Btn_Close", &Panel::Btn_Close); }
    int closed = 0;
    void Btn_Close() { ++closed; }
};
class ShopPanel : public Panel {
  public:
    static void Methods(engine::MethodTable<ShopPanel>& table) {
        // Takes over the base's names; the Bind below then adds one that the base does not have.
        table.Inherit<Panel>();
        table.Bind("Btn_Buy", &ShopPanel::Btn_Buy);
    }
    std::vector<int> bought;
    void Btn_Buy(int item) { bought.push_back(item); }
};
// Declares no Methods of its own, so name lookup finds Panel's and the class answers exactly the
// base's names.
class PlainPanel : public Panel {};

TEST_F(Messages, ASubclassAnswersItsBaseTableAndItsOwnNames) {
    auto* shop = engine::GameObject::Create("shop")->AddComponent<ShopPanel>();
    auto* plain = engine::GameObject::Create("plain")->AddComponent<PlainPanel>();
    shop->SendMessage("Btn_Close");
    shop->SendMessage("Btn_Buy", 7);
    plain->SendMessage("Btn_Close");
    // Btn_Buy belongs to the sibling class. The option keeps the send quiet, and HasBound below
    // confirms that the name did not leak into the base table.
    plain->SendMessage("Btn_Buy", 7, engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(shop->closed, 1);
    EXPECT_EQ(shop->bought, std::vector<int>{7});
    EXPECT_EQ(plain->closed, 1);
    EXPECT_FALSE(plain->HasBound("Btn_Buy"));
}

}  // namespace
