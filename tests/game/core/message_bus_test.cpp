/*
 * Checks the message bus behind GameLevel: the order of delivery, changes made to the
 * subscriptions during a delivery, nested and failing handlers, and the change from one level to
 * the next. Each Listener adds its letter to one shared string, so the order of calls can be read
 * from the text that Deliver returns and clears.
 */
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "support/engine_test.h"

namespace {

struct Listener : Object {
    Listener(std::string& sharedTrace, char ownLetter) : trace(sharedTrace), letter(ownLetter) {}

    void Listen() { GameLevel::Subscribe(this, &Listener::OnBlock); }
    void StopListening() { GameLevel::Unsubscribe(this, &Listener::OnBlock); }
    void OnBlock(PlayerInputBlock block) {
        trace += block.isBlock ? letter : '?';
        // The message is taken by value, so this change stays here. If it reached the next
        // listener, that one would write '?' in place of its letter.
        block.isBlock = false;
        // The action is taken out before it is called, so it runs once, even if it publishes
        // again.
        if (then) std::exchange(then, {})();
    }

    std::string& trace;
    char letter;
    std::function<void()> then;
};

class MessageBusTest : public EngineTest {
protected:
    std::string Deliver() {
        GameLevel::Publish(PlayerInputBlock{.isBlock = true});
        return std::exchange(trace, {});
    }

    std::string trace;
    Listener a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'};
};

TEST_F(MessageBusTest, DeliversInOrderAndUnsubscribesTheFirstOfTwo) {
    EXPECT_EQ(Deliver(), "");
    for (Listener* listener : {&a, &b, &a}) listener->Listen();
    // c never subscribed, and unsubscribing it must change nothing.
    c.StopListening();
    EXPECT_EQ(Deliver(), "aba");
    // a is subscribed twice and only its earlier entry goes, which turns "aba" into "ba".
    a.StopListening();
    EXPECT_EQ(Deliver(), "ba");
}

TEST_F(MessageBusTest, ADeliveryWorksFromASnapshotButSkipsTheDestroyed) {
    auto doomed = std::make_unique<Listener>(trace, 'd');
    for (Listener* listener : {&a, &b, doomed.get()}) listener->Listen();
    a.then = [&] {
        // b is still called in this delivery, which works from the list as it was at the start; c
        // is added too late for it. Only the destroyed listener is skipped.
        b.StopListening();
        c.Listen();
        doomed.reset();
    };
    EXPECT_EQ(Deliver(), "ab");
    EXPECT_EQ(Deliver(), "ac");
}

TEST_F(MessageBusTest, DeliveriesNestAndAFailingHandlerCostsNoOther) {
    a.Listen();
    b.Listen();
    GameLevel::Subscribe<PlayerDeath>(&c, [&] { trace += '!'; });
    a.then = [] {
        // The inner message is delivered completely before the outer one goes on to b, hence '!'
        // between the two letters.
        GameLevel::Publish(PlayerDeath{});
        throw std::runtime_error("broken handler");
    };
    EXPECT_EQ(Deliver(), "a!b");
    EXPECT_EQ(TakeErrors("broken handler"), 1);
}

TEST_F(MessageBusTest, TheBusOutlivesItsLevelAndTheNextLevelStartsAnEmptyOne) {
    GameObject& level = GameObject::Create("Level");
    level.Add<GameLevel>();
    a.Listen();
    DestroyImmediately(&level);
    RunFrames();
    EXPECT_EQ(Deliver(), "a");

    GameObject::Create("Next").Add<GameLevel>();
    b.Listen();
    // a subscribed to the earlier level's bus, so it no longer hears anything.
    EXPECT_EQ(Deliver(), "b");
}

}  // namespace
