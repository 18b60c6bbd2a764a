/*
 * Runs delayed calls from one shared state that lives apart from the component stepping it.
 * AddProcessor gives a processor its id and queues it; the next Tick moves it into the table,
 * where Process is called once a frame until it fires, is cancelled or fails too often. Cancelling
 * takes one of two paths: a live processor is deactivated and leaves after the walk, a queued one
 * is banned and dropped before it enters. Because callbacks may call back into the scheduler in
 * the middle of a walk, table removals and Release are put off until the walk has ended.
 */
#include "core/async/AsyncProcessorManager.h"

#include <string>

#include "core/async/ConditionAsyncProcessor.h"
#include "core/async/FrameAsyncProcessor.h"
#include "core/async/TimeAsyncProcessor.h"
#include "core/errors/ExceptionText.h"
#include "core/log/QLog.h"
#include "core/text/StringUtils.h"
#include "engine/object/Log.h"
#include "engine/scene/Scene.h"

namespace quell {

namespace {

// The live processors by id, walked in the order they entered. Removal blanks a slot; the slots
// are compacted when no walk is running.
class ProcessorTable {
public:
    // The pointer is borrowed. It outlives Compact, which moves the owning slots and not the
    // processors, but not Erase or Clear.
    AsyncProcessor* Find(std::uint32_t id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : slots_[it->second].get();
    }
    void Insert(std::unique_ptr<AsyncProcessor> p) {
        // The size before the push is the position the new processor is about to take.
        index_[p->m_id()] = slots_.size();
        slots_.push_back(std::move(p));
    }
    // Destroys the processor at once but leaves its slot null, so the positions of the others
    // hold. An unknown id is ignored, which makes a doubly queued removal harmless.
    void Erase(std::uint32_t id) {
        auto it = index_.find(id);
        if (it == index_.end()) return;
        slots_[it->second].reset();
        index_.erase(it);
        ++holes_;
    }
    void Compact() {
        // Waits until at least half the slots are holes, which keeps the cost of moving low: with
        // 10 slots, 4 holes are left alone and 5 are compacted.
        if (holes_ == 0 || holes_ * 2 < slots_.size()) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) continue;
            index_[slots_[i]->m_id()] = out;
            // `out` never runs ahead of `i`, so no unvisited slot is overwritten and the walking
            // order is kept. Before the first hole both are equal and the unique_ptr is moved onto
            // itself, which leaves it unchanged.
            slots_[out++] = std::move(slots_[i]);
        }
        slots_.resize(out);
        holes_ = 0;
    }
    void Clear() {
        slots_.clear();
        index_.clear();
        holes_ = 0;
    }
    // Counts live processors, whereas slotCount includes the holes; a walk has to use slotCount to
    // reach the last processor.
    bool empty() const { return index_.empty(); }
    std::size_t size() const { return index_.size(); }
    std::size_t slotCount() const { return slots_.size(); }
    AsyncProcessor* Slot(std::size_t i) const { return slots_[i].get(); }

private:
    std::vector<std::unique_ptr<AsyncProcessor>> slots_;
    std::unordered_map<std::uint32_t, std::size_t> index_;
    std::size_t holes_ = 0;
};

struct SchedulerState {
    std::uint32_t index = 0;
    std::deque<std::unique_ptr<AsyncProcessor>> addProcessors;
    // The ids waiting in addProcessors, kept beside the queue so that a cancel can look one up
    // without scanning it.
    std::unordered_set<std::uint32_t> pendingIds;
    std::deque<std::uint32_t> removeIndexes;
    ProcessorTable Processors;
    // Pending ids cancelled before they entered the table; each leaves the set when its processor
    // is dropped, so the set stays small.
    std::unordered_set<std::uint32_t> banId;
    // True while Tick calls processors; Release reads it to decide whether the table may be
    // emptied now.
    bool walking = false;
    bool releasePending = false;
};

// Built on first use, so a registration made before the component exists already finds its queue.
SchedulerState& State() {
    static SchedulerState state;
    return state;
}

engine::Ref<AsyncProcessorManager> g_driver;

void ReleaseNow() {
    SchedulerState& s = State();
    s.index = 0;
    s.Processors.Clear();
    s.removeIndexes.clear();
    // Ids start from 1 again, so neither old pending processors nor old bans may survive.
    s.addProcessors.clear();
    s.pendingIds.clear();
    s.banId.clear();
    s.releasePending = false;
}

}  // namespace

AsyncProcessorManager* AsyncProcessorManager::Install(engine::Application& app) {
    if (AsyncProcessorManager* existing = g_driver.get()) return existing;
    engine::GameObject* object = app.scene().CreateObject("AsyncProcessorManager");
    object->SetDontDestroyOnLoad(true);
    return object->AddComponent<AsyncProcessorManager>();
}

void AsyncProcessorManager::OnEnable() {
    // The first enabled component keeps the role. A later one gets no hook, so processors are not
    // stepped twice in a frame, and its hook_ stays 0 for OnDisable.
    if (AsyncProcessorManager* other = g_driver.get(); other && other != this) {
        engine::Log::Warning("a second AsyncProcessorManager does not step the processors");
        return;
    }
    engine::Application* app = engine::Application::Current();
    if (!app) return;
    g_driver = engine::Ref<AsyncProcessorManager>(this);
    hookApp_ = app;
    hook_ = app->AddHook(engine::FramePhase::DelayedCalls, "AsyncProcessorManager", [this] { Tick(); });
}

void AsyncProcessorManager::OnDisable() {
    // The hook is removed only while the application that issued it is still the current one;
    // otherwise the stored pointer is compared but not used.
    if (hook_ != 0 && hookApp_ == engine::Application::Current() && hookApp_) hookApp_->RemoveHook(hook_);
    hook_ = 0;
    hookApp_ = nullptr;
    if (g_driver.get() == this) g_driver.Reset();
}

// The order matters: queued processors enter, the walk runs, queued removals are applied, holes
// are compacted, and a postponed Release comes last.
void AsyncProcessorManager::Tick() {
    SchedulerState& s = State();
    while (!s.addProcessors.empty()) {
        std::unique_ptr<AsyncProcessor> p = std::move(s.addProcessors.front());
        s.addProcessors.pop_front();
        s.pendingIds.erase(p->m_id());
        // A processor cancelled while queued is destroyed here without ever being processed. For
        // id 5, registered and then cancelled between two steps, this step clears 5 from both
        // pendingIds and banId.
        if (s.banId.erase(p->m_id()) > 0) continue;
        s.Processors.Insert(std::move(p));
    }
    if (s.Processors.empty()) {
        s.removeIndexes.clear();
        s.Processors.Compact();
        return;
    }
    s.walking = true;
    // Processors registered during the walk wait in addProcessors, so the slot count is fixed.
    const std::size_t count = s.Processors.slotCount();
    for (std::size_t i = 0; i < count; ++i) {
        AsyncProcessor* p = s.Processors.Slot(i);
        // A processor cancelled earlier in this walk is still in its slot but inactive, so it must
        // be passed over.
        if (!p || !p->IsActive()) continue;
        try {
            p->Process();
        } catch (...) {
            std::string text = CurrentExceptionText();
            // Failures add up over the processor's life, and a good run does not reset them. With
            // a limit of 100, the first 100 are logged and the 101st drops the processor.
            ++p->errorCount;
            // Copied first, because Erase destroys the processor that `p` points to.
            const std::uint32_t id = p->m_id();
            if (p->errorCount > ErrorCountLimit) {
                QLog::Error("异步处理器Process ({0}) 由于错误次数超限被清理", std::to_string(id));
                s.Processors.Erase(id);
                // This exit skips the end of the function, so it has to clear the flag itself;
                // left set, it would make a Release between steps wait as well.
                s.walking = false;
                if (s.releasePending) ReleaseNow();
                return;
            }
            QLog::Error(StringUtils::Format("异步处理器Process ({0},错误次数:{1}) 错误:=>>{2}",
                                            std::to_string(id), std::to_string(p->errorCount), text));
        }
    }
    while (!s.removeIndexes.empty()) {
        s.Processors.Erase(s.removeIndexes.front());
        s.removeIndexes.pop_front();
    }
    s.walking = false;
    s.Processors.Compact();
    if (s.releasePending) ReleaseNow();
}

AsyncProcessor::Action AsyncProcessorManager::Wrap(Callback callback) {
    return ActionManager::GetAction(std::move(callback));
}

std::uint32_t AsyncProcessorManager::NoWorkers() {
    QLog::Error("AsyncProcessorManager: no application is running, a background task is not started");
    return 0;
}

// The id is set here and not in the constructor, so a processor has none of its own until it is
// registered. One added from a callback during the walk is first processed in the next step.
std::uint32_t AsyncProcessorManager::AddProcessor(std::unique_ptr<AsyncProcessor> pros) {
    if (!pros) return 0;
    SchedulerState& s = State();
    pros->id_ = ++s.index;
    s.pendingIds.insert(pros->id_);
    s.addProcessors.push_back(std::move(pros));
    return s.index;
}

// The wait counts from this call, since the constructor reads the clock, and not from the step in
// which the processor enters the table.
std::uint32_t AsyncProcessorManager::AddTimeProcessor(int tarTimeMs, Callback action, Callback preFrame,
                                                      bool useRealTime) {
    return AddProcessor(std::make_unique<TimeAsyncProcessor>(tarTimeMs, Wrap(std::move(action)),
                                                             Wrap(std::move(preFrame)), useRealTime));
}

std::uint32_t AsyncProcessorManager::AddFrameProcessor(int tarFrame, Callback action, Callback preFrame) {
    return AddProcessor(
        std::make_unique<FrameAsyncProcessor>(tarFrame, Wrap(std::move(action)), Wrap(std::move(preFrame))));
}

std::vector<std::uint32_t> AsyncProcessorManager::AddFrameIntervalProcessors(
    const std::vector<Callback>& actions, int tarFrame) {
    std::vector<std::uint32_t> ids;
    ids.reserve(actions.size());
    // All processors are built in the same call and so count from the same frame: three actions
    // with tarFrame 2 wait 0, 2 and 4 frames, and the first fires in the next step that processes
    // it.
    for (std::size_t k = 0; k < actions.size(); ++k)
        ids.push_back(AddFrameProcessor(static_cast<int>(k) * tarFrame, actions[k], {}));
    return ids;
}

std::uint32_t AsyncProcessorManager::AddCondiProcessor(std::function<bool()> cond, Callback onCondTrue,
                                                       float timeLimit, Callback onTimeLimit,
                                                       Callback preFrame) {
    return AddProcessor(std::make_unique<ConditionAsyncProcessor>(
        ActionManager::GetFunc<bool>(std::move(cond)), Wrap(std::move(onCondTrue)), timeLimit,
        Wrap(std::move(onTimeLimit)), Wrap(std::move(preFrame))));
}

std::uint32_t AsyncProcessorManager::AddTaskProcessor(std::function<void()> task, Callback OnFinish,
                                                      Callback preFrame) {
    engine::Application* app = engine::Application::Current();
    if (!app) return NoWorkers();
    // The task is handed to the workers before its processor exists, so cancelling the returned id
    // afterwards withdraws the callback and does not prevent the start.
    std::shared_ptr<engine::WorkerTaskBase> running = app->workers().Run<void>(std::move(task));
    return AddProcessor(std::make_unique<TaskAsyncProcessor<>>(std::move(running), Wrap(std::move(OnFinish)),
                                                               Wrap(std::move(preFrame))));
}

bool AsyncProcessorManager::ResetTimeProcessor(std::uint32_t id, int tarTimeMs, Callback action,
                                               Callback preFrame, bool useRealTime) {
    // The cast gives null both for an id missing from the table and for a processor of another
    // kind, so one test covers the two.
    auto* p = dynamic_cast<TimeAsyncProcessor*>(State().Processors.Find(id));
    if (!p || !p->IsActive()) return false;
    p->Reset(tarTimeMs, Wrap(std::move(action)), Wrap(std::move(preFrame)), useRealTime);
    return true;
}

bool AsyncProcessorManager::HasProcessor(std::uint32_t i) {
    return State().Processors.Find(i) != nullptr;
}

void AsyncProcessorManager::RemoveProcessor(std::uint32_t i) {
    SchedulerState& s = State();
    if (AsyncProcessor* p = s.Processors.Find(i)) {
        if (p->IsActive()) p->Remove();
    } else if (s.pendingIds.count(i) > 0) {
        // Only a queued id may be banned. If 3 ids have been issued, a ban on 7 would linger and
        // swallow the later processor that receives 7.
        s.banId.insert(i);
    }
}

void AsyncProcessorManager::RemoveProcessor(std::uint32_t i, int Milliseconds) {
    if (Milliseconds <= 0) {
        RemoveProcessor(i);
        return;
    }
    // The delayed cancel is a processor itself. Its id is not returned, so the caller cannot call
    // it off, and a Release before it is due discards it too.
    AddTimeProcessor(Milliseconds, [i] { RemoveProcessor(i); });
}

void AsyncProcessorManager::PassiveRemove(std::uint32_t i) {
    SchedulerState& s = State();
    if (s.Processors.Find(i)) s.removeIndexes.push_back(i);
}

void AsyncProcessorManager::Release() {
    SchedulerState& s = State();
    // Emptying the table during a walk would destroy the processor whose callback is still
    // running, so the request is only noted and Tick carries it out.
    if (s.walking) {
        s.releasePending = true;
        return;
    }
    ReleaseNow();
}

std::size_t AsyncProcessorManager::liveCount() {
    return State().Processors.size();
}

// Includes processors that were cancelled while queued, until the next step drops them.
std::size_t AsyncProcessorManager::pendingCount() {
    return State().addProcessors.size();
}

}  // namespace quell
