#pragma once

#include <string_view>

namespace engine {

// The phone crash-report SDK: reported exceptions, breadcrumb lines and the keys sent with them.
class ICrashReportSdk {
public:
    virtual ~ICrashReportSdk() = default;

    virtual void RecordException(std::string_view description) = 0;
    virtual void Log(std::string_view line) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace engine
