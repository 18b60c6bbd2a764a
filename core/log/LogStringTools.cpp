/*
 * Wraps string views in the FormatArg values that StringUtils::Format takes; CHANNEL_FORMAT with
 * "Core" and "Ready" gives "【Core】Ready".
 */
#include "core/log/LogStringTools.h"

#include <vector>

#include "core/text/StringUtils.h"

namespace quell {

std::string LogStringTools::Format(std::string_view format, std::span<const std::string_view> args) {
    // Argument order is kept, so "{0}" refers to the first element of args.
    std::vector<FormatArg> texts(args.begin(), args.end());
    return StringUtils::Format(FormatArg(format), texts);
}

std::string LogStringTools::Format(std::string_view format, std::string_view args0) {
    return StringUtils::Format(FormatArg(format), FormatArg(args0));
}

std::string LogStringTools::Format(std::string_view format, std::string_view args0, std::string_view args1) {
    return StringUtils::Format(FormatArg(format), FormatArg(args0), FormatArg(args1));
}

}  // namespace quell
