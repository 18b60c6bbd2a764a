#pragma once

#include <optional>

#include "data/types/DailyData.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIItem.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace quell {

// A plain challenge entry a layout can bind to a button: it holds one definition and starts it.
// No page of the game uses it.
class DailyItemBase : public UIItem {
public:
    engine::Ref<engine::Image> imgWin;
    engine::Ref<engine::Slider> sliderProcess;
    std::optional<DailyData> dailyData;
    bool success = false;

    void Init(const DailyData& data);
    void Enter();
};

}  // namespace quell
