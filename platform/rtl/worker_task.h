// TWorkerTask<T>: work the user-interface thread needs later, begun on a
// worker pool now. Take answers its result; when no worker has started the
// work by then, the taker runs it itself instead of waiting, so a busy or
// starved pool (its threads run at idle priority) never makes the result
// later than doing the work in place would.
//
// Work runs on a worker thread or on the taker's: it must only touch what it
// owns (copies, made when the task is). The result is made where the work
// runs and reaches the taker through the task alone.
//
//   TWorkerTask<TStyle> style(WorkerPool(), group, [name] { return LoadStyle(name); });
//   ... read the form ...
//   TStyle s = style.Take();
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/worker_pool.h"

template <class T>
class TWorkerTask {
public:
    // Queues Work on Pool under Group. A pool that cannot take it leaves the
    // work to Take.
    TWorkerTask(TWorkerPool& Pool, TWorkerGroup Group, std::function<T()> Work)
        : FState(std::make_shared<TState>(std::move(Work))) {
        try {
            Pool.Submit(Group, std::make_unique<TJob>(FState));
        } catch (const EOutOfResources&) {
        }
    }
    TWorkerTask(const TWorkerTask&) = delete;
    TWorkerTask& operator=(const TWorkerTask&) = delete;

    // The result, once; an exception the work raised is raised here.
    T Take() {
        if (FState->Claim())
            FState->Run();
        else
            FState->WaitUntilFinished();
        if (FState->Error) std::rethrow_exception(FState->Error);
        return std::move(*FState->Result);
    }

private:
    struct TState {
        explicit TState(std::function<T()> AWork) : Work(std::move(AWork)) {}
        // True for the one thread that may run the work.
        bool Claim() {
            std::lock_guard<std::mutex> guard(Lock);
            if (Stage != sWaiting) return false;
            Stage = sRunning;
            return true;
        }
        void Run() {
            try {
                Result.emplace(Work());
            } catch (...) {
                Error = std::current_exception();
            }
            std::lock_guard<std::mutex> guard(Lock);
            Stage = sFinished;
            Finished.notify_all();
        }
        void WaitUntilFinished() {
            std::unique_lock<std::mutex> guard(Lock);
            Finished.wait(guard, [this] { return Stage == sFinished; });
        }

        std::function<T()> Work;
        std::mutex Lock;
        std::condition_variable Finished;
        enum { sWaiting, sRunning, sFinished } Stage = sWaiting;
        std::optional<T> Result;
        std::exception_ptr Error;
    };

    class TJob : public TWorkerJob {
    public:
        explicit TJob(std::shared_ptr<TState> State) : FState(std::move(State)) {}
        void Execute() override {
            if (FState->Claim()) FState->Run();
        }
        // The taker collects the result from the task itself.
        void HandOver() override {}

    private:
        std::shared_ptr<TState> FState;
    };

    std::shared_ptr<TState> FState;
};
