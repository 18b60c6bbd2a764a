#pragma once

#include <cstddef>

#include "engine/app/Application.h"

namespace engine {

class Component;
class RectTransform;

// Runs the layout pass: element sizes are gathered bottom-up and rects are set top-down, first
// for the horizontal axis of a whole tree, then for the vertical one.
//
// Layout controllers mark their tree dirty when a setting changes, when they are enabled or
// disabled and when their children change; the dirty trees are rebuilt together, before anything
// is drawn or hit: from the canvases' will-render hook (every drawing renderer and every raycast
// runs it) and from a FramePhase::Render hook (AttachTo), so that a headless frame lays out too.
// Each pass also notices what nobody reported: a controller whose rect changed size or whose
// children were switched on or off. A text whose content changes is not noticed; whoever sets it
// under a size fitter or a group that sizes children calls MarkLayoutForRebuild.
class LayoutRebuilder {
public:
    // Marks the outermost layout group above `rect` (or `rect` itself when it has a controller)
    // for the next pass. Nothing happens for a rect that no layout controls.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the tree starting at `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every dirty tree now (the per-frame pass); does nothing while a pass runs.
    static void RebuildDirtyLayouts();

    // Adds the per-frame pass to the frame loop's render step; call it before the renderer's hook.
    static Application::HookId AttachTo(Application& app);

    static bool isRebuilding();
    static std::size_t dirtyCount();

    // Layout controllers list themselves while enabled (LayoutGroup, ContentSizeFitter do).
    static void RegisterController(Component& controller);
    static void UnregisterController(Component& controller);
};

}  // namespace engine
