/*
 * Checks who hears an event when it is raised, and what happens when handlers add or remove
 * subscriptions, their own included, while the raise is still running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Event.h"

namespace {

struct Listener {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
};

TEST(EventTest, RaiseWithoutSubscribersDoesNothingAndMembersUnsubscribeByIdentity) {
    engine::Event<int> e;
    e.Raise(1);
    Listener a, b;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&b, &Listener::On);
    e.Raise(2);
    // The object and the method together identify the subscription, so b stays subscribed with the
    // same method.
    e.Unsubscribe(&a, &Listener::On);
    e.Raise(3);
    EXPECT_EQ(a.got, (std::vector<int>{2}));
    EXPECT_EQ(b.got, (std::vector<int>{2, 3}));
}

TEST(EventTest, HandlersRemovingThemselvesOrOthersDuringARaiseAreSafe) {
    engine::Event<> e;
    std::vector<int> order;
    // Declared ahead and captured by reference, because the first handler is subscribed before
    // this connection is assigned.
    engine::Connection second;
    engine::Connection first = e.Subscribe([&] {
        order.push_back(1);
        e.Unsubscribe(first);
        e.Unsubscribe(second);
        e.Subscribe([&] { order.push_back(3); });  // runs from the next raise on
    });
    second = e.Subscribe([&] { order.push_back(2); });
    e.Raise();
    e.Raise();
    // The first raise runs 1, which removes the second handler before its turn; the second raise
    // runs just the newly added 3.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, MemberUnsubscribedTwiceDuringARaiseLosesBothSubscriptions) {
    engine::Event<int> e;
    Listener a;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&a, &Listener::On);
    engine::Connection remover = e.Subscribe([&](int) {
        e.Unsubscribe(&a, &Listener::On);
        e.Unsubscribe(&a, &Listener::On);
        e.Unsubscribe(remover);
    });
    e.Raise(1);
    e.Raise(2);
    // Both subscriptions come before the remover and so hear the first raise; the second raise
    // reaches nobody.
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
