#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/manager/Manager.h"
#include "core/procedure/IPageOpener.h"
#include "engine/object/Ref.h"
#include "services/ads/ERVType.h"

namespace quell {

// The game's one way to a rewarded video: a request names its purpose and gets exactly one
// answer, true when the reward was earned. While it waits the loading page covers the screen; a
// video that is not ready after three more checks a second apart, or that fails to show, opens
// the warning notice and answers false. A request made while another is pending is answered
// false at once. Main thread only.
class AdManager : public Manager<AdManager> {
public:
    static constexpr float RV_ERROR_TIME = 5.0f;
    // Seconds a shown video may take before its request is ended as failed.
    static constexpr float RV_SHOW_GUARD_TIME = 180.0f;
    static constexpr std::string_view RV_WARN = "Ad is not ready. Please watch it later.";

    // false: every request is answered true after a second, without a video (the test panel).
    bool shouldRV = true;
    std::function<void(bool)> rvCompleteAction;
    std::function<void()> rvShowed;
    int retriveCount = 0;
    std::uint32_t adTimer = 0;
    ERVType rvType = ERVType::None;

    // The page manager unless a test sets another; read at every request.
    void SetPageOpener(engine::Ref<IPageOpener> pages) { pages_ = std::move(pages); }

    void OnInit() override;
    void OnDestroy() override;

    void PlayRv(ERVType type, std::function<void(bool)> onComplete = {}, std::function<void()> showed = {});
    std::string_view AdVersion() const;

    // The ad network's notices.
    void OnFailed();
    void OnSuccess();
    void OnClosed();
    void OnDisplayed();

private:
    void CheckReady();
    void CancelTimer();
    void Answer(bool rewarded);
    void OpenPage(std::string_view pageId, std::any argument = {});
    void ClosePage(std::string_view pageId);

    engine::Ref<IPageOpener> pages_;
};

}  // namespace quell
