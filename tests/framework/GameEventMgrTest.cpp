/*
 * Drives the event bus with listeners that write their names into a shared journal, so a test can
 * see who was called and in what order. Events are addressed by a key and a layer, and the tests
 * cover keeping layers apart, refusing bad keys and duplicates, and changing the listener list
 * while an event is being sent. The bus is one shared instance that outlives each test, so the
 * fixture empties it before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameEventMgr.h"
#include "framework/TGlobalEvents.h"
#include "tests/engine/core/EngineTestBase.h"

using namespace com::quenby::loomcraft;
using Layer = TEventLayer::LayerEnum;

namespace {

// Records every call in one shared journal, so the order across listeners shows.
struct Listener {
    std::string name;
    std::vector<std::string>* journal;
    GameEventMgr* bus = nullptr;
    int unsubscribeKey = -1;  // when set, the listener drops itself from this key while fired
    int receivedKey = -1;

    void On(int key, const EventParams&) {
        receivedKey = key;
        journal->push_back(name);
        // Key 0 counts as set, and only -1 means none. The layer is fixed, so a listener that
        // drops itself must be subscribed on GAMEPLAY_EVT.
        if (unsubscribeKey >= 0) bus->Unsubscribe(unsubscribeKey, Callback(), Layer::GAMEPLAY_EVT);
    }
    // The callback is bound to this object's address, so the listener must stay in place while
    // subscribed. Each call builds a new value, and finding duplicates or unsubscribing works
    // because values made from the same listener match.
    OnEvent Callback() { return OnEvent::Of<&Listener::On>(this); }
};

class GameEventMgrTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        bus.CleanUpAll();
    }
    void TearDown() override {
        // The listeners are locals of the test body and already gone here, so their callbacks must
        // leave the bus before anything else can send.
        bus.CleanUpAll();
        EngineTest::TearDown();
    }
    Listener Make(std::string name) { return Listener{std::move(name), &journal, &bus}; }

    GameEventMgr& bus = GameEventMgr::Instance();
    std::vector<std::string> journal;
};

TEST_F(GameEventMgrTest, BackgroundAndFocusReachOnlyTheirOwnListeners) {
    Listener background = Make("background");
    Listener focus = Make("focus");
    ASSERT_TRUE(bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, background.Callback(), Layer::KERNEL_EVT));
    ASSERT_TRUE(bus.Subscribe(TGlobalEvents::APP_ISFOCUS, focus.Callback(), Layer::KERNEL_EVT));

    EXPECT_TRUE(bus.Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT));
    EXPECT_EQ(journal, std::vector<std::string>{"background"});
    EXPECT_TRUE(bus.Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT));
    EXPECT_EQ(journal, (std::vector<std::string>{"background", "focus"}));
    // Listeners hear the combined key, layer * 65536 + key.
    EXPECT_EQ(background.receivedKey, 1002);
}

TEST_F(GameEventMgrTest, SameKeyOnAnotherLayerIsAnotherEvent) {
    Listener kernel = Make("kernel");
    bus.Subscribe(TGlobalEvents::PAUSE_GAME, kernel.Callback(), Layer::KERNEL_EVT);
    // False because nothing was filed under this key on the audio layer, although the same number
    // has a listener on another layer.
    EXPECT_FALSE(bus.Send(TGlobalEvents::PAUSE_GAME, Layer::AUDIO_EVT));
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventMgrTest, DuplicateSubscriptionKeepsOneEntryAndWarnsWithTheKeyName) {
    Listener once = Make("once");
    EXPECT_TRUE(bus.Subscribe(TGlobalEvents::LIVE_GAME, once.Callback(), Layer::AUDIO_EVT));
    EXPECT_FALSE(bus.Subscribe(TGlobalEvents::LIVE_GAME, once.Callback(), Layer::AUDIO_EVT));
    EXPECT_TRUE(LoggedContaining("Already Register Same Event:LIVE_GAME"));
    bus.Send(TGlobalEvents::LIVE_GAME, Layer::AUDIO_EVT);
    EXPECT_EQ(journal.size(), 1u);
}

// Keys must stay inside their layer's 0..65535, else one layer's key lands in another's range.
TEST_F(GameEventMgrTest, KeysOutsideTheLayerRangeAreRefused) {
    struct Case {
        int key;
        Layer layer;
        int neighbourKey;  // the key of the neighbouring layer that the combined key would hit
        Layer neighbour;
    };
    // 70000 on layer 0 would combine to 70000 = 65536 + 4464, which is key 4464 of the UI layer.
    // In the other direction, -1 on the UI layer would give 65535, the last kernel key.
    const Case cases[] = {
        {70000, Layer::KERNEL_EVT, 70000 - 65536, Layer::UI_EVT},
        {65536, Layer::KERNEL_EVT, 0, Layer::UI_EVT},
        {-1, Layer::UI_EVT, 65535, Layer::KERNEL_EVT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        journal.clear();
        ClearLog();
        Listener neighbour = Make("neighbour");
        Listener outsider = Make("outsider");
        bus.Subscribe(c.neighbourKey, neighbour.Callback(), c.neighbour);
        EXPECT_FALSE(bus.Subscribe(c.key, outsider.Callback(), c.layer));
        EXPECT_FALSE(bus.Send(c.key, c.layer));
        EXPECT_TRUE(LoggedContaining("键值超出TEventLayer的极限范围:" + std::to_string(c.key)));
        EXPECT_TRUE(journal.empty());
        // Shows that the neighbour was reachable all along, so the empty journal above comes from
        // the refusal and not from a missing subscription.
        bus.Send(c.neighbourKey, c.neighbour);
        EXPECT_EQ(journal, std::vector<std::string>{"neighbour"});
        // The listeners end with this round of the loop, so their subscriptions must end too.
        bus.CleanUpAll();
    }
}

TEST_F(GameEventMgrTest, SendAnswersWhetherAKeyWasEverFiled) {
    Listener gone = Make("gone");
    EXPECT_FALSE(bus.Send(42, Layer::GAMEPLAY_EVT));
    bus.Subscribe(42, gone.Callback(), Layer::GAMEPLAY_EVT);
    bus.Unsubscribe(42, gone.Callback(), Layer::GAMEPLAY_EVT);
    // The key stays filed after its last listener leaves, so a true answer does not mean that
    // anybody was called.
    EXPECT_TRUE(bus.Send(42, Layer::GAMEPLAY_EVT));
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventMgrTest, CallbackThatUnsubscribesItselfDoesNotStopTheWalk) {
    Listener first = Make("first");
    Listener self = Make("self");
    Listener last = Make("last");
    // The middle listener removes itself, which would make a walk by plain index skip the one
    // behind it.
    self.unsubscribeKey = 7;
    for (Listener* l : {&first, &self, &last})
        bus.Subscribe(7, l->Callback(), Layer::GAMEPLAY_EVT);

    bus.Send(7, Layer::GAMEPLAY_EVT);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "self", "last"}));
    journal.clear();
    bus.Send(7, Layer::GAMEPLAY_EVT);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
}

TEST_F(GameEventMgrTest, RemovingTheNextCallbackDuringTheWalkSkipsIt) {
    struct Remover {
        GameEventMgr* bus;
        OnEvent victim;
        void On(int, const EventParams&) { bus->Unsubscribe(9, victim, Layer::GAMEPLAY_EVT); }
    };
    Listener victim = Make("victim");
    Listener after = Make("after");
    Remover remover{&bus, victim.Callback()};
    // The remover is subscribed first, so its victim is still waiting when it is removed. The
    // third listener shows that the walk goes on past the gap.
    bus.Subscribe(9, OnEvent::Of<&Remover::On>(&remover), Layer::GAMEPLAY_EVT);
    bus.Subscribe(9, victim.Callback(), Layer::GAMEPLAY_EVT);
    bus.Subscribe(9, after.Callback(), Layer::GAMEPLAY_EVT);

    bus.Send(9, Layer::GAMEPLAY_EVT);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
}

TEST_F(GameEventMgrTest, CallbackAddedDuringTheWalkRunsInTheSameWalk) {
    struct Adder {
        GameEventMgr* bus;
        OnEvent late;
        void On(int, const EventParams&) { bus->Subscribe(11, late, Layer::GAMEPLAY_EVT); }
    };
    Listener late = Make("late");
    Adder adder{&bus, late.Callback()};
    bus.Subscribe(11, OnEvent::Of<&Adder::On>(&adder), Layer::GAMEPLAY_EVT);
    // One send is enough: the late callback joins behind the adder and is reached before the walk
    // ends.
    bus.Send(11, Layer::GAMEPLAY_EVT);
    EXPECT_EQ(journal, std::vector<std::string>{"late"});
}

TEST_F(GameEventMgrTest, CleanUpOfALayerLeavesTheNextLayerAlone) {
    Listener kernel = Make("kernel");
    Listener ui = Make("ui");
    bus.Subscribe(5, kernel.Callback(), Layer::KERNEL_EVT);
    // Key 0 of the UI layer combines to 65536, the first value past the kernel range, so a
    // clean-up that goes one key too far would remove it.
    bus.Subscribe(0, ui.Callback(), Layer::UI_EVT);
    bus.CleanUp(Layer::KERNEL_EVT);
    // Unlike Unsubscribe, CleanUp also forgets that the key was ever filed, so Send answers false.
    EXPECT_FALSE(bus.Send(5, Layer::KERNEL_EVT));
    EXPECT_TRUE(bus.Send(0, Layer::UI_EVT));
    EXPECT_EQ(journal, std::vector<std::string>{"ui"});
}

}  // namespace
