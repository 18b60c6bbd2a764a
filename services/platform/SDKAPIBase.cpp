#include "services/platform/SDKAPIBase.h"

#include "core/log/QLog.h"
#include "engine/sdk/DeviceIdentity.h"
#include "services/platform/BasePlatform.h"

namespace quell {

void SDKAPIForChannel::ScreenLiuHaiAdaptation() {
    QLog::Error("ScreenLiuHaiAdaptation");
}

std::optional<std::string> SDKAPIForDesktop::GetDeviceInfo() {
    return engine::NewRandomDeviceId();
}

}  // namespace quell

namespace quell {

void SDKAPIForDesktop::Vibrate() {
    BasePlatform::Instance().Vibrate();
}

}  // namespace quell
