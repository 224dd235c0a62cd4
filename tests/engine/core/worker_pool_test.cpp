/*
 * Queues fifty jobs, reads one result while the pool is open and the rest after it has closed.
 */
#include "engine/core/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>

using engine::WorkerPool;

TEST(WorkerPool, JobsHandBackTheirResultsAndNoneQueuedIsDroppedWhenThePoolCloses) {
  // Declared outside the pool's scope because its jobs write here by reference.
  std::atomic<int> ran{0};
  std::vector<std::shared_future<int>> results;
  {
    WorkerPool pool(2);
    for (int i = 0; i < 50; ++i)
      results.push_back(pool.run([i, &ran] {
        ++ran;
        return i * i;
      }));
    EXPECT_EQ(results[7].get(), 49);
  }  // closing runs what is still queued
  EXPECT_EQ(ran.load(), 50);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(results[static_cast<size_t>(i)].get(), i * i);
}
