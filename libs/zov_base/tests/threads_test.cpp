/*
 * Checks channels, worker threads, the panic hook, the lock-free queue and the ring buffer. The
 * threaded tests do not rely on lucky timing: they wait on channels or for the workers to end,
 * with generous limits, and then compare what arrived.
 */
#include <gmock/gmock.h>

#include "zov_base/lock_free_queue.h"
#include "zov_base/panic.h"
#include "zov_base/ring.h"
#include "zov_base/thread.h"

namespace zov {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Channel, TellsFullEmptyAndClosedApart) {
  auto [sender, receiver] = make_channel<std::unique_ptr<int>>(1);
  EXPECT_EQ(receiver.try_recv().error(), RecvError::empty);
  EXPECT_TRUE(sender.send(std::make_unique<int>(1)));
  auto second = std::make_unique<int>(2);
  // The channel holds one item and is full, so the wait runs out. The pointer stays with the
  // caller despite the std::move, as the next check shows.
  EXPECT_EQ(sender.send_for(std::move(second), 1ms), SendStatus::full);
  EXPECT_TRUE(second);

  // Dropping the sender closes the channel, but the item already sent is still delivered before
  // closed is reported.
  sender = {};
  EXPECT_EQ(*receiver.try_recv().value(), 1);
  EXPECT_EQ(receiver.try_recv().error(), RecvError::closed);
}

TEST(Channel, DroppingTheReceiverFreesAWaitingSender) {
  auto channel = make_channel<int>(1);
  const auto ended = start_job("streamer", [sender = std::move(channel.sender)] {
    while (sender.send(1)) continue;
    return std::string(current_thread_name());
  });
  // Waits until the job has sent something, so the receiver is dropped while the sender is at
  // work. send then returns false, which ends the loop.
  channel.receiver.recv();
  channel.receiver = {};
  EXPECT_EQ(ended.recv(), "streamer");
}

TEST(Panic, RunsTheHookOnceAndClosesTheWorkersChannel) {
  const auto [sender, reports] = make_channel<std::string>(unbounded);
  set_panic_hook([sender = sender](const Panic& panic) { sender.send(panic.description()); });
  const auto job = start_job("doomed", [] {
    // One index of the 100 fails. The panic must end the whole job, so recv below gives nothing,
    // and reach the hook once although several threads share the loop.
    parallel_for(100, 4, [](std::size_t i) { ensure(i != 50, "broken"); });
    return 1;
  });
  EXPECT_FALSE(job.recv());
  // The workers must be done before the hook is taken away and the reports are counted.
  EXPECT_TRUE(wait_for_workers(60s));
  set_panic_hook({});

  EXPECT_THAT(reports.try_recv().value(),
              AllOf(testing::StartsWith("panicked at "), testing::HasSubstr("threads_test.cpp:"),
                    testing::EndsWith(":\nbroken")));
  EXPECT_FALSE(reports.try_recv());
}

// Workers that end while the next ones start, as a scan's and a save's do: each runs its job once.
TEST(Worker, RunsEveryJobOfAQuickSuccession) {
  constexpr int jobs = 1000;
  std::vector<Receiver<int>> results;
  for (int i = 0; i < jobs; ++i) results.push_back(start_job("quick", [i] { return i; }));
  int answered = 0;
  // -1 stands for no answer within the time limit and matches no job's number.
  for (int i = 0; i < jobs; ++i) answered += results[i].recv_for(10s).value_or(-1) == i;
  EXPECT_EQ(answered, jobs);
  EXPECT_TRUE(wait_for_workers(10s));
}

TEST(LockFreeQueue, KeepsEachProducersOrderAndGivesBackWhatDoesNotFit) {
  constexpr int producers = 3;
  constexpr int each = 3000;
  // 64 places for 9000 items, so producers can find the queue full. The threads are declared after
  // it and so are joined before it is destroyed.
  LockFreeQueue<std::unique_ptr<std::pair<int, int>>> queue(64);
  std::vector<std::jthread> threads;
  for (int producer = 0; producer < producers; ++producer) {
    threads.emplace_back([&queue, producer] {
      for (int i = 0; i < each; ++i) {
        // Made once and offered until it fits: this works because a refused push leaves the item
        // with its owner.
        auto item = std::make_unique<std::pair<int, int>>(producer, i);
        while (!queue.try_push(std::move(item))) std::this_thread::yield();
      }
    });
  }
  std::vector<int> next(producers);
  for (int taken = 0; taken < producers * each;) {
    const auto item = queue.try_pop();
    if (!item) {
      std::this_thread::yield();
      continue;
    }
    // Items of different producers may mix, but the numbers of one producer must arrive as 0, 1, 2
    // and so on.
    EXPECT_EQ((*item)->second, next[(*item)->first]++);
    ++taken;
  }
  EXPECT_FALSE(queue.try_pop());
}

TEST(Ring, WrapsAndTakesOnlyWhatFits) {
  Ring<int> ring(5);
  std::vector<int> out(6);
  EXPECT_EQ(ring.write(std::vector{1, 2, 3, 4}), 4u);
  // Leaves the 4 and room for four more, so 5 to 8 fit, wrapping past the end, and 9 is turned
  // away.
  ring.skip(3);
  EXPECT_EQ(ring.write(std::vector{5, 6, 7, 8, 9}), 4u);
  // The ring holds five items for six places, so the last place keeps its 0.
  EXPECT_EQ(ring.read(out), 5u);
  EXPECT_THAT(out, ElementsAre(4, 5, 6, 7, 8, 0));
}

}  // namespace
}  // namespace zov
