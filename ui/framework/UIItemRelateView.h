#pragma once

#include <memory>

#include "ui/framework/UIItem.h"
#include "ui/framework/UIMono.h"

namespace quell {

// An item with a view of class T, made and bound when the item is built.
template <class T>
class UIItemRelateView : public UIItem {
public:
    std::unique_ptr<T> view;

    void OnInit() override {
        view = std::make_unique<T>();
        view->InjectMono(uiMono.get());
        UIItem::OnInit();
    }
};

}  // namespace quell
