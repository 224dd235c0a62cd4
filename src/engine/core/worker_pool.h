#pragma once
// A few threads for work that can go on beside the frame, such as rasterising the drawings a screen is
// about to show. Jobs start in the order they are given; a job must not touch the scene or any cache of
// the main thread: it is handed what it needs and hands back its result.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  /// The program's pool: a thread for each core beyond the main one, at most four.
  static WorkerPool& shared();

  explicit WorkerPool(int threads);
  /// Runs the jobs still queued, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// The job's result, once a thread has run it.
  template <class F>
  auto run(F job) -> std::shared_future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    std::shared_future<decltype(job())> result = task->get_future().share();
    push([task] { (*task)(); });
    return result;
  }

 private:
  void push(std::function<void()> job);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
