/*
 * Applies pointer events to the current frame's touches and buttons, or queues them when they
 * would hide something that already happened in it. Finger, mouse move and button events go
 * through Submit, which asks MustWait and then either applies or queues; BeginFrame clears the
 * frame's flags and replays the queue by the same test. touches_ and frameStart_ run in parallel,
 * so an entry must be added to or erased from both at the same index.
 */
#include "engine/input/PointerTracker.h"

#include <algorithm>

namespace engine {

namespace {
// A finished touch stays in touches_ until the next BeginFrame, so that its end can be seen for
// one frame.
bool Finished(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}
}  // namespace

void PointerTracker::BeginFrame() {
    // Runs backwards so that an erase shifts only entries already visited.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (Finished(touches_[i])) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            frameStart_.erase(frameStart_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
        t.pressedThisFrame = t.releasedThisFrame = false;
        frameStart_[i] = t.position;
    }
    // Cleared before the replay, because MustWait reads up and would otherwise hold a queued press
    // for yet another frame.
    for (auto& b : mouse_) b.down = b.up = false;
    scroll_ = {0.0f, 0.0f};

    std::deque<Pending> held;
    // The queue is emptied first so that MustWait sees only events put back during this pass;
    // otherwise events would wait on themselves forever. Three quick taps of one finger within a
    // frame thus come out as one tap in each of three frames.
    held.swap(waiting_);
    for (const Pending& e : held) {
        if (MustWait(e))
            waiting_.push_back(e);
        else
            Apply(e);
    }
}

void PointerTracker::SetMultiTouchEnabled(bool enabled) {
    if (multiTouch_ == enabled) return;
    multiTouch_ = enabled;
    // Switching on does not revive ignored fingers; they stay ignored until they lift.
    if (enabled) return;
    bool first = true;
    for (Touch& t : touches_) {
        if (Finished(t)) continue;
        if (first) {
            first = false;
            continue;
        }
        // The cancelled finger is still physically down, so its further moves must be dropped
        // until its up or cancel removes it from the list.
        ignored_.push_back(t.fingerId);
        t.phase = TouchPhase::Canceled;
        t.releasedThisFrame = true;
    }
}

Touch* PointerTracker::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* PointerTracker::Find(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool PointerTracker::IsIgnored(int fingerId) const {
    return std::find(ignored_.begin(), ignored_.end(), fingerId) != ignored_.end();
}

void PointerTracker::Forget(int fingerId) {
    ignored_.erase(std::remove(ignored_.begin(), ignored_.end(), fingerId), ignored_.end());
}

bool PointerTracker::IsFingerDown(int fingerId) const {
    const Touch* t = Find(fingerId);
    return t && !Finished(*t);
}

// An event waits when an earlier event of the same pointer waits (order per pointer is kept), or
// when it would press again a pointer that was already released in this frame.
bool PointerTracker::MustWait(const Pending& e) const {
    // The mouse's buttons share one position, so its events wait as one stream.
    for (const Pending& w : waiting_) {
        if (IsMouse(w.kind) != IsMouse(e.kind)) continue;
        if (IsMouse(e.kind) || w.id == e.id) return true;
    }
    if (e.kind == Kind::FingerDown) {
        const Touch* t = Find(e.id);
        return t && Finished(*t);
    }
    if (e.kind == Kind::MouseDown) return mouse_[static_cast<std::size_t>(e.id)].up;
    return false;
}

void PointerTracker::Apply(const Pending& e) {
    switch (e.kind) {
        case Kind::FingerDown: {
            if (IsFingerDown(e.id) || IsIgnored(e.id)) return;  // a repeated down changes nothing
            // A finger that ended in this frame does not count, so another can take over at once
            // with multi-touch off.
            const bool othersDown =
                std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !Finished(t); });
            if (!multiTouch_ && othersDown) {
                ignored_.push_back(e.id);
                return;
            }
            Touch t;
            t.fingerId = e.id;
            t.position = e.position;
            t.phase = TouchPhase::Began;
            t.type = e.type;
            t.pressedThisFrame = true;
            touches_.push_back(t);
            frameStart_.push_back(e.position);
            return;
        }
        case Kind::FingerMove:
        case Kind::FingerUp:
        case Kind::FingerCancel: {
            if (IsIgnored(e.id)) {
                // The lift ends the ignoring, and the next press of this id counts again.
                if (e.kind != Kind::FingerMove) Forget(e.id);
                return;
            }
            Touch* t = Find(e.id);
            if (!t || Finished(*t)) return;
            if (e.hasPosition) t->position = e.position;
            const std::size_t i = static_cast<std::size_t>(t - touches_.data());
            // Measured from the start of the frame, not from the last event: moves from 100 to 110
            // and then 125 give a delta of 25.
            if (!t->pressedThisFrame) t->deltaPosition = t->position - frameStart_[i];
            if (e.kind == Kind::FingerMove) {
                // Began outlasts moves in the same frame, so the press is not hidden by them.
                if (t->phase != TouchPhase::Began && t->position != frameStart_[i])
                    t->phase = TouchPhase::Moved;
            } else {
                t->phase = e.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
                // A tap within one frame ends up with both pressedThisFrame and releasedThisFrame
                // set, though its phase shows only the end.
                t->releasedThisFrame = true;
            }
            return;
        }
        case Kind::MouseMove:
            mousePosition_ = e.position;
            return;
        case Kind::MouseDown: {
            ButtonState& b = mouse_[static_cast<std::size_t>(e.id)];
            // A repeated press must not raise down again while the button is held.
            if (b.held) return;
            b.held = b.down = true;
            return;
        }
        case Kind::MouseUp: {
            ButtonState& b = mouse_[static_cast<std::size_t>(e.id)];
            if (!b.held) return;
            b.held = false;
            b.up = true;
            return;
        }
    }
}

void PointerTracker::Submit(const Pending& e) {
    if (MustWait(e))
        waiting_.push_back(e);
    else
        Apply(e);
}

void PointerTracker::FingerDown(int fingerId, glm::vec2 position, TouchType type) {
    Submit({Kind::FingerDown, fingerId, position, type});
}

void PointerTracker::FingerMove(int fingerId, glm::vec2 position) {
    Submit({Kind::FingerMove, fingerId, position, TouchType::Direct});
}

void PointerTracker::FingerUp(int fingerId, glm::vec2 position) {
    Submit({Kind::FingerUp, fingerId, position, TouchType::Direct});
}

void PointerTracker::FingerUp(int fingerId) {
    // The false marks the empty position as unused, so Apply keeps the touch where it was.
    Submit({Kind::FingerUp, fingerId, {}, TouchType::Direct, false});
}

void PointerTracker::FingerCancel(int fingerId) {
    Submit({Kind::FingerCancel, fingerId, {}, TouchType::Direct, false});
}

void PointerTracker::MouseMove(glm::vec2 position) {
    Submit({Kind::MouseMove, 0, position, TouchType::Direct});
}

void PointerTracker::MouseDown(MouseButton button) {
    Submit({Kind::MouseDown, Index(button), {}, TouchType::Direct});
}

void PointerTracker::MouseUp(MouseButton button) {
    Submit({Kind::MouseUp, Index(button), {}, TouchType::Direct});
}

void PointerTracker::MouseScroll(glm::vec2 delta) {
    // Bypasses the queue: scrolls within a frame simply add up until BeginFrame resets them.
    scroll_ += delta;
}

// Queued events are dropped, so a waiting press cannot come through afterwards. Cancelled touches
// stay listed until the next BeginFrame, and late moves or ups of those fingers are then ignored
// because no live touch matches.
void PointerTracker::ReleaseAll() {
    waiting_.clear();
    ignored_.clear();
    for (Touch& t : touches_) {
        if (Finished(t)) continue;
        t.phase = TouchPhase::Canceled;
        t.releasedThisFrame = true;
    }
    for (auto& b : mouse_) {
        if (!b.held) continue;
        b.held = false;
        b.up = true;
    }
}

}  // namespace engine
