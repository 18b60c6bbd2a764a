/*
 * Runs coroutines across frames. Each wait stores a ready test in the routine's shared state, and
 * Tick resumes the routines whose test passes. Starting a routine runs it at once to its first
 * wait, after which the scheduler owns its frame. Stop requests only set a flag; the frames are
 * destroyed at the end of Tick, when no routine is executing.
 */
#include "engine/app/Routine.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/app/WorkerTasks.h"
#include "engine/object/Log.h"
#include "engine/scene/Component.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, fmt::format("routine: {}", e.what()));
    } catch (...) {
        Log::Write(LogLevel::Exception, "routine: unknown exception");
    }
    // An exception ends the routine like a normal return, so a parent awaiting it still resumes.
    state->done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // The handle is null once released to the scheduler; a routine that was never started frees
    // its frame here.
    if (handle_) handle_.destroy();
}

void WaitForNextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // Started before the routine phase of a frame, it must still wait for the next frame.
    std::int64_t frame = Time::frameCount();
    h.promise().state->ready = [frame] { return Time::frameCount() > frame; };
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // A little slack, so 0.3 s on 0.1 s frames takes three frames despite rounding.
    double until = Time::time() + seconds - 1e-6;
    h.promise().state->ready = [until] { return Time::time() >= until; };
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    double until = Time::realtimeSinceStartup() + seconds - 1e-6;
    h.promise().state->ready = [until] { return Time::realtimeSinceStartup() >= until; };
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // An empty condition leaves ready empty, and the routine simply resumes at the next Tick.
    h.promise().state->ready = condition;
}

bool WaitForTask::await_ready() const noexcept {
    // A null task counts as finished, so the await does not suspend and the lambda below never
    // sees null.
    return !task || task->IsDone();
}

void WaitForTask::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto t = task;
    h.promise().state->ready = [t] { return t->IsDone(); };
}

namespace {
RoutineScheduler* g_current = nullptr;
}

RoutineScheduler::RoutineScheduler() : previous_(g_current) {
    g_current = this;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    if (g_current == this) g_current = previous_;
}

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}

// An inactive host counts as dead: deactivation ends its routines for good rather than pausing
// them.
bool RoutineScheduler::HostAlive(const Ref<Component>& host) {
    Component* c = host.get();
    return c && c->gameObject().activeInHierarchy();
}

RoutineId RoutineScheduler::Adopt(Routine::Handle handle, Ref<Component> host) {
    handle.promise().scheduler = this;
    handle.promise().host = host;
    RoutineId id = nextId_++;
    entries_.push_back({id, handle, host});
    // Run to the first wait now; the entry may have moved if the routine started others.
    for (auto& e : entries_)
        if (e.id == id) {
            // The body may start other routines, and growing entries_ would invalidate e. The copy
            // survives that, and the loop breaks straight after for the same reason.
            Entry copy = e;
            Resume(copy);
            break;
        }
    return id;
}

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
    // Ids begin at 1, so 0 tells the caller that nothing was started.
    if (!routine.valid()) return 0;
    return Adopt(routine.Release(), Ref<Component>(&host));
}

void RoutineScheduler::Resume(Entry& e) {
    auto& state = *e.handle.promise().state;
    if (state.done || e.handle.done()) return;
    // Cleared before resuming because the next await sets its own test; a stale one must not stay
    // behind.
    state.ready = nullptr;
    e.handle.resume();
    if (e.handle.done()) state.done = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    // Only marks the entry, so a routine can stop itself: a coroutine must be suspended when its
    // frame is destroyed.
    for (auto& e : entries_)
        if (e.id == id) e.handle.promise().state->stopped = true;
}

void RoutineScheduler::StopAll(const Component& host) {
    for (auto& e : entries_)
        if (e.host.get() == &host) e.handle.promise().state->stopped = true;
}

// Destroys frames immediately, so it must not be called from inside a running routine.
void RoutineScheduler::StopEverything() {
    for (auto& e : entries_) e.handle.destroy();
    entries_.clear();
}

void RoutineScheduler::Tick() {
    // Routines started during the tick wait for the next one.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        // Copied because resuming can reallocate entries_.
        Entry e = entries_[i];
        auto& state = *e.handle.promise().state;
        if (state.done || state.stopped) continue;
        if (!HostAlive(e.host)) {
            state.stopped = true;
            continue;
        }
        if (state.ready && !state.ready()) continue;
        Resume(e);
    }
    // A stopped parent's children stop with it: they share the host, so the host check covers
    // deactivation; explicit stops of a parent leave its child to finish on its own.
    auto finished = [](Entry& e) {
        auto& st = *e.handle.promise().state;
        if (st.done || st.stopped || e.handle.done()) {
            // Set for stopped routines too, so a parent awaiting a stopped child does not wait
            // forever. A child sits after its parent in entries_, so the parent notices on the
            // following Tick.
            st.done = true;
            e.handle.destroy();
            return true;
        }
        return false;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), finished), entries_.end());
}

std::size_t RoutineScheduler::runningCount() const {
    // Finished or stopped routines are still counted until the next Tick removes them.
    return entries_.size();
}

// Without a scheduler the routine is destroyed before any of its body runs, since it begins
// suspended.
RoutineId StartRoutine(Component& host, Routine routine) {
    RoutineScheduler* s = RoutineScheduler::Current();
    if (!s) {
        Log::Error("no routine scheduler is running");
        return 0;
    }
    return s->Start(host, std::move(routine));
}

void StopRoutine(RoutineId id) {
    if (auto* s = RoutineScheduler::Current()) s->Stop(id);
}

void StopAllRoutines(const Component& host) {
    if (auto* s = RoutineScheduler::Current()) s->StopAll(host);
}

}  // namespace engine
