#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quell {

class NewRecordPanelView : public UIViewBase {
public:
    engine::Ref<engine::Text> Text_Info;

    void InjectMono(UIMono* mono) override;
};

// The next-target and target-reached notices share their nodes.
class ScoreNoticeView : public UIViewBase {
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::GameObject> Body;

    void InjectMono(UIMono* mono) override;
};
using NextScorePanelView = ScoreNoticeView;
using ReachScorePanelView = ScoreNoticeView;

}  // namespace quell
