#pragma once

#include <string_view>

#include "core/singleton/MonoSingleton.h"

namespace quell {

// The component of a second attribution SDK that this game ships without: it logs its connects
// and its events go nowhere.
class TenjinManager : public MonoSingleton<TenjinManager> {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void SendTenjinEvent(std::string_view name);
    void SendTenjinEventWithValue(std::string_view name, std::string_view value);
};

}  // namespace quell
