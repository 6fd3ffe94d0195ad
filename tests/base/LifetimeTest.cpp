/*
 * Exercises references, events and callbacks whose targets disappear, sometimes in the middle of a
 * call. Listener records what it hears and can then run an action, which the tests use to remove
 * handlers or destroy objects while an event is still being raised.
 */
#include <gmock/gmock.h>

#include "base/Event.h"
#include "base/Format.h"
#include "support/base/CapturedLog.h"

using testing::ElementsAre;

namespace {

struct Listener : Tracked {
  std::vector<int> heard;
  std::function<void()> afterHearing = [] {};

  void Hear(int value) {
    heard.push_back(value);
    // The action may destroy this listener, and its member function object with it, so a copy is
    // run and no member is touched afterwards.
    const auto action = afterHearing;
    action();
  }
};

TEST(Ref, StaysStaleWhenItsSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> stale = first.get();
  first.reset();
  Listener second;

  // Makes sure the slot really was reused; otherwise the checks below would not show that a stale
  // reference differs from one to the new occupant.
  ASSERT_EQ(second.GetHandle().index, stale.GetHandle().index);
  EXPECT_FALSE(stale);
  EXPECT_NE(stale, Ref(&second));
  EXPECT_THROW(stale->heard.clear(), std::logic_error);
  EXPECT_THROW(Ref<Listener>()->heard.clear(), std::logic_error);
  EXPECT_THROW(Ptr<Listener>()->heard.clear(), std::logic_error);
}

TEST(Event, RunsOverASnapshotWhileHandlersComeAndGo) {
  Event<int> event;
  Listener leaving, removed, late;
  leaving.afterHearing = [&] {
    // The call in progress works on the handlers it started with: removed still hears 1, and late,
    // added during that call, hears only 2.
    event.Remove(&leaving, &Listener::Hear);
    event.Remove(&removed, &Listener::Hear);
    event.Add(&late, &Listener::Hear);
  };
  event.Add(&leaving, &Listener::Hear);
  event.Add(&removed, &Listener::Hear);

  event(1);
  event(2);

  EXPECT_THAT(leaving.heard, ElementsAre(1));
  EXPECT_THAT(removed.heard, ElementsAre(1));
  EXPECT_THAT(late.heard, ElementsAre(2));
}

TEST(Event, SurvivesAHandlerThatDestroysOwnersAndTheEventItself) {
  auto event = std::make_unique<Event<int>>();
  auto killer = std::make_unique<Listener>();
  auto victim = std::make_unique<Listener>();
  Listener bystander;
  killer->afterHearing = [&] {
    killer.reset();
    victim.reset();
    // The event dies inside its own call, yet the remaining handler must still be reached.
    event.reset();
  };
  for (Listener* listener : {killer.get(), victim.get(), &bystander}) event->Add(listener, &Listener::Hear);

  (*event)(7);

  EXPECT_THAT(bystander.heard, ElementsAre(7));
}

TEST(Event, GoesOnAfterAHandlerThrows) {
  const CapturedLog log(CapturedLog::kExceptions);
  Event<int> event;
  Listener listener;
  event.Add(&listener, [](int) { throw std::runtime_error("broken handler"); });
  event.Add(&listener, &Listener::Hear);

  event(3);

  EXPECT_TRUE(log.Contains("broken handler"));
  EXPECT_THAT(listener.heard, ElementsAre(3));
}

TEST(Event, HoldsWhatItsHandlersCaptureUntilTheyAreGone) {
  const auto kept = std::make_shared<int>(0);
  Listener listener;
  std::vector<std::string> heard;
  {
    Event<int> event;
    // One capture as small as an object and a method, and one larger.
    event.Add(&listener, [kept, &heard](int value) { heard.push_back(Format("small {0}", value)); });
    event.Add(&listener, [kept, &heard, padding = std::array<int64_t, 4>{}](int value) {
      heard.push_back(Format("large {0}", value + static_cast<int>(padding[3])));
    });
    Event<int> copy = event;
    copy.Add(&listener, &Listener::Hear);
    // The original pointer, two captures in event and two in its copy make 5. RemoveAll on the
    // copy releases two, leaving 3, and the end of the scope leaves 1.
    EXPECT_EQ(kept.use_count(), 5) << "each list holds its own copies";

    event(1);
    copy(2);
    EXPECT_THAT(heard, ElementsAre("small 1", "large 1", "small 2", "large 2"));
    EXPECT_THAT(listener.heard, ElementsAre(2));

    copy.RemoveAll(&listener);
    EXPECT_EQ(kept.use_count(), 3);
  }
  EXPECT_EQ(kept.use_count(), 1);

  // Lists come back for reuse, without what they held.
  EventBase::KeepLists(2);
  heard.clear();
  Event<int> next;
  // Raised with no handlers: a reused list that kept an old one would add to heard here.
  next(3);
  next.Add(&listener, &Listener::Hear);
  next(4);
  EXPECT_TRUE(heard.empty());
  EXPECT_THAT(listener.heard, ElementsAre(2, 4));
}

TEST(Callback, IsDroppedOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Listener>();
  const Callback<int> reply{owner.get(), &Listener::Hear};
  reply(1);
  EXPECT_THAT(owner->heard, ElementsAre(1));

  owner.reset();
  reply(2);
  EXPECT_FALSE(reply);
}

TEST(Callback, MayReplaceItselfWhileRunning) {
  Callback<> callback;
  std::string seen;
  callback = [&, captured = std::string(100, 'x')] {
    // Assigning null must not free the function being run, since the next line still reads its
    // capture.
    callback = nullptr;
    seen = captured;
  };
  callback();
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
