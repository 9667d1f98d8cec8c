/*
 * Checks the two ways in which worker threads reach the main thread: jobs posted to a bare
 * MainThreadQueue, and a routine waiting on an Async that is completed by a posted job. In both,
 * the worker only posts, and the work itself runs on the thread that drains the queue or steps the
 * engine.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/TestWorld.h"
#include "Probes.h"

namespace sp::test {
namespace {

TEST(MainThreadQueueThread, JobsFromManyThreadsRunOnceEachInTheirPostingOrder) {
  MainThreadQueue queue;
  constexpr int kThreads = 4, kJobs = 2000;
  std::vector<std::vector<int>> seen(kThreads);  // touched only by the draining thread
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // The thread number and the index are copied into the job, because the loop has moved on by
      // the time it runs.
      for (int i = 0; i < kJobs; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
      ++finished;
    });
  auto run = [](const std::function<void()>& job) { job(); };
  while (finished < kThreads) queue.Drain(run);
  for (auto& th : threads) th.join();
  // Jobs can arrive after the loop's last drain has passed and before the counter reaches
  // kThreads. Once the threads are joined nothing more is posted, so this drain takes the rest.
  queue.Drain(run);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kJobs));
    for (int i = 0; i < kJobs; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

Routine AwaitAnswer(Probe* p, Async<std::string> answer) {
  const std::string& text = co_await answer;
  p->Note("answer " + text);
}

TEST(MainThreadQueueThread, AnOperationCompletedFromAWorkerResumesItsRoutineOnTheMainThread) {
  TestWorld world(RegisterProbes);
  world.data.Scenes({{"A", "[" + ProbeObject("P", "p") + "]"}});
  Engine& engine = world.Open("A");
  engine.Step();
  Probe& p = *engine.Find("P")->GetComponent<Probe>();
  Async<std::string> answer;
  // The routine and the worker's job hold copies of answer, yet completing one resumes the other:
  // copies stand for the same operation.
  p.StartCoroutine(AwaitAnswer(&p, answer));
  const auto mainThread = std::this_thread::get_id();
  std::thread worker([&engine, answer, mainThread]() mutable {
    // The worker never touches the operation itself: it hands the result to the main thread.
    engine.mainThread().Post([answer, mainThread]() mutable {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      answer.Complete("42");
    });
  });
  worker.join();
  // The posted job waits in the queue until this Step, which runs it and also resumes the routine.
  engine.Step();
  EXPECT_TRUE(world.log->Contains(LogLevel::Info, "p answer 42"));
}

}  // namespace
}  // namespace sp::test
