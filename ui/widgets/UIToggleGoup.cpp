#include "ui/widgets/UIToggleGoup.h"

#include <charconv>
#include <string>

#include "core/log/QLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "ui/input/UISimpleEventListener.h"
#include "ui/widgets/UIToggleCell.h"

namespace quell {

namespace {

std::optional<int> ParseIndex(const std::string& name) {
    int value = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, value);
    if (ec != std::errc() || ptr != end || name.empty()) return std::nullopt;
    return value;
}

}  // namespace

UIToggleCell* UIToggleGoup::Cell(int index) const {
    if (index < 0 || index >= cellCount()) return nullptr;
    return m_toggleCell[static_cast<std::size_t>(index)].get();
}

void UIToggleGoup::Init(int startIndex, ToggleCellBackBack callback,
                        std::optional<std::vector<engine::Ref<UIToggleCell>>> cells) {
    m_CurIndex = -1;
    if (startIndex < 0) {
        QLog::Error("UIToggleGoup  Init startIndex  <0{0}", std::to_string(startIndex));
        return;
    }
    if (cells) m_toggleCell = std::move(*cells);
    m_Callback = std::move(callback);
    if (m_toggleCell.empty() || startIndex >= cellCount()) {
        QLog::Error("UIToggleGoup  这个组件设置错误  初始化index过大");
        if (m_toggleCell.empty()) return;
    }
    const engine::Ref<UIToggleGoup> self(this);
    for (int i = 0; i < cellCount(); ++i) {
        UIToggleCell* cell = Cell(i);
        if (!cell) continue;
        cell->gameObject().SetName(std::to_string(i));
        cell->AddListener([self](UISimpleEventListener& listener) {
            if (UIToggleGoup* group = self.get()) group->CellCallBack(listener);
        });
        if (engine::Toggle* toggle = cell->ToggleCell()) {
            // The group decides every tab's value; a toggle flipping itself on a tap would undo it.
            toggle->SetFlipOnClick(false);
            toggle->SetIsOn(false);
        }
    }
    if (UIToggleCell* first = Cell(startIndex))
        if (UISimpleEventListener* listener = first->EventCell()) CellCallBack(*listener);
}

void UIToggleGoup::JumpTab(int jumptabIndex) {
    if (jumptabIndex < 0) {
        QLog::Error("UIToggleGoup  JumpTab jumptabIndex  <0 {0}", std::to_string(jumptabIndex));
        return;
    }
    UIToggleCell* cell = Cell(jumptabIndex);
    if (!cell) return;
    m_CurIndex = -1;
    if (UISimpleEventListener* listener = cell->EventCell()) CellCallBack(*listener);
}

void UIToggleGoup::CellCallBack(UISimpleEventListener& listener) {
    const std::string& name = listener.gameObject().name();
    if (std::optional<int> index = ParseIndex(name)) {
        if (*index != m_CurIndex && m_Callback && m_Callback(*index) && *index >= 0 && *index < cellCount()) {
            if (UIToggleCell* cell = Cell(*index))
                if (engine::Toggle* toggle = cell->ToggleCell()) toggle->SetIsOn(true);
            m_CurIndex = *index;
        }
    } else {
        QLog::Error("UIToggleCell  这个组件的名字有问题name={0}", name);
    }
    if (m_Callback) SwitchOthersOff();
}

void UIToggleGoup::SwitchOthersOff() {
    for (int i = 0; i < cellCount(); ++i) {
        if (i == m_CurIndex) continue;
        if (UIToggleCell* cell = Cell(i))
            if (engine::Toggle* toggle = cell->ToggleCell()) toggle->SetIsOn(false);
    }
}

}  // namespace quell
