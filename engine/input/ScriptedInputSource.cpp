/*
 * Plays a parsed script into a pointer tracker, frame by frame, and answers axis and button
 * queries from values set by code. BeginFrame first turns the tracker to the new frame, then runs
 * the actions that have come due. next_ only moves forward, so the actions must be sorted by time.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"

namespace engine {

ScriptedInputSource::ScriptedInputSource(InputScript script)
    : script_(std::move(script)), mousePresent_(script_.usesMouse()) {}

void ScriptedInputSource::BeginFrame() {
    if (Application* app = Application::Current()) tracker_.SetMultiTouchEnabled(app->multiTouchEnabled);
    tracker_.BeginFrame();
    // A press lasts until here, so SetAxis and PressButton must be called after this frame's
    // BeginFrame to be seen in it.
    buttonsDown_.clear();
    ++frame_;
    // Taken at the first frame, not at construction, so time spent before then does not count.
    if (!startTime_) startTime_ = Time::unscaledTime();
    // A little slack so that a fixed step summing to 0.1 s does run an action at 0.1 s.
    const double now = script_.unit == ScriptTimeUnit::Frames ? static_cast<double>(frame_)
                                                              : Time::unscaledTime() - *startTime_ + 1e-6;
    // A long frame runs all overdue actions at once, in order; the tracker holds back a second
    // press that would not fit.
    while (next_ < script_.actions.size() && script_.actions[next_].time <= now)
        Run(script_.actions[next_++]);
}

void ScriptedInputSource::Run(const ScriptAction& a) {
    const glm::vec2 p = ReferenceToScreen(a.position);
    if (a.pointer.mouse) {
        // Moves first so that the press or release happens at the new position.
        if (a.hasPosition) tracker_.MouseMove(p);
        if (a.kind == ScriptActionKind::Down) tracker_.MouseDown(a.pointer.button());
        if (a.kind == ScriptActionKind::Up) tracker_.MouseUp(a.pointer.button());
        return;
    }
    switch (a.kind) {
        case ScriptActionKind::Down:
            tracker_.FingerDown(a.pointer.id, p);
            break;
        case ScriptActionKind::Move:
            tracker_.FingerMove(a.pointer.id, p);
            break;
        case ScriptActionKind::Up:
            if (a.hasPosition)
                tracker_.FingerUp(a.pointer.id, p);
            else
                tracker_.FingerUp(a.pointer.id);
            break;
    }
}

Touch ScriptedInputSource::GetTouch(int index) const {
    const auto& touches = tracker_.touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("input: touch index {} out of range (touch count {})", index, touches.size());
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

void ScriptedInputSource::SetAxis(std::string_view axis, float value) {
    auto it = axes_.find(axis);
    const float old = it == axes_.end() ? 0.0f : it->second;
    // Only leaving zero counts as a press: 0 to 1 does, 1 to -1 does not.
    if (old == 0.0f && value != 0.0f) buttonsDown_.emplace(axis);
    axes_[std::string(axis)] = value;
}

void ScriptedInputSource::PressButton(std::string_view button) {
    buttonsDown_.emplace(button);
}

float ScriptedInputSource::GetAxisRaw(std::string_view axis) const {
    auto it = axes_.find(axis);
    // An axis that was never set reads as zero, without an error.
    return it == axes_.end() ? 0.0f : it->second;
}

bool ScriptedInputSource::GetButtonDown(std::string_view button) const {
    return buttonsDown_.find(button) != buttonsDown_.end();
}

}  // namespace engine
