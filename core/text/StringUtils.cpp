/*
 * Builds texts from composite formats and turns second counts into countdown texts. The overloads
 * with a fixed number of arguments pack them into an array and hand over to the span overload,
 * which rejects a null format and runs the parser over a buffer kept per thread. The parser walks
 * the format once, alternating between literal text and items, and throws at the first thing that
 * does not parse, so a caller gets a complete text or an exception.
 */
#include "core/text/StringUtils.h"

#include <array>

#include <fmt/core.h>

#include "core/text/FormatErrors.h"

namespace quell {

namespace {

// Both limits end the digit loops before an int can overflow: a loop goes on only while the value
// is below 1000000, so one more digit gives at most 9999999.
constexpr int kIndexLimit = 1000000;
constexpr int kWidthLimit = 1000000;

[[noreturn]] void ThrowBadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

// Alignment counts characters the way the texts were measured where they were written: UTF-16
// code units, so a character outside the basic plane counts twice.
std::size_t TextWidth(std::string_view text) {
    std::size_t width = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes are skipped, so a character counts once at its lead byte. A
        // lead byte of 0xF0 or more starts a four-byte character and counts again: "天" (three
        // bytes) is 1 wide, an emoji of four bytes is 2.
        if ((c & 0xC0) != 0x80) ++width;
        if (c >= 0xF0) ++width;
    }
    return width;
}

void AppendFormatted(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const std::size_t len = format.size();
    std::size_t pos = 0;
    char ch = '\0';
    while (true) {
        // Literal text up to the next item; "{{" and "}}" stand for one brace.
        while (pos < len) {
            ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}') {
                    ++pos;
                } else {
                    ThrowBadFormat();
                }
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                } else {
                    // Step back onto the brace, so that pos stays below len and the end test after
                    // the loop does not mistake an opening item for the end of the format.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos == len) return;

        // "{" index [ "," [-] width ] [ ":" formatString ] "}", blanks allowed around the parts.
        ++pos;
        if (pos == len || (ch = format[pos]) < '0' || ch > '9') ThrowBadFormat();
        int index = 0;
        do {
            index = index * 10 + (ch - '0');
            if (++pos == len) ThrowBadFormat();
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && index < kIndexLimit);
        // Checked before the argument is read further down. With two arguments, "{2}" ends here.
        if (static_cast<std::size_t>(index) >= args.size()) {
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument "
                "list.");
        }
        while (pos < len && (ch = format[pos]) == ' ') ++pos;

        bool leftJustify = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos == len) ThrowBadFormat();
            ch = format[pos];
            if (ch == '-') {
                leftJustify = true;
                if (++pos == len) ThrowBadFormat();
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') ThrowBadFormat();
            do {
                width = width * 10 + (ch - '0');
                if (++pos == len) ThrowBadFormat();
                ch = format[pos];
            } while (ch >= '0' && ch <= '9' && width < kWidthLimit);
        }
        while (pos < len && (ch = format[pos]) == ' ') ++pos;

        // The blank-skipping loops leave ch at the last character read, so this test also holds
        // when the format has run out.
        if (ch == ':') {
            // A format string means nothing to a text argument; it is only checked for balance.
            ++pos;
            while (true) {
                if (pos == len) ThrowBadFormat();
                ch = format[pos++];
                if (ch == '{') {
                    if (pos < len && format[pos] == '{') {
                        ++pos;
                    } else {
                        ThrowBadFormat();
                    }
                } else if (ch == '}') {
                    // Doubled braces are escapes here too, so "{0:x}}" fails: its "}}" is taken as
                    // one brace and the item never closes.
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Leave pos on the closing brace, where an item without a format string
                        // also ends; the shared check below then steps over it.
                        --pos;
                        break;
                    }
                }
            }
        }
        // Also catches an item cut off after a blank, as in "{0 ", and a width with digits left
        // over once its limit stopped the loop.
        if (ch != '}') ThrowBadFormat();
        ++pos;

        const std::string_view text = args[static_cast<std::size_t>(index)].text();
        const std::size_t textWidth = TextWidth(text);
        // Compared before subtracting, because the unsigned difference would wrap for a text wider
        // than its field. Such a text is written whole, not cut. "{0,5}" with "ab" gives three
        // blanks and then "ab"; "{0,-5}" puts the blanks after it.
        const std::size_t pad = static_cast<std::size_t>(width) > textWidth ? width - textWidth : 0;
        if (!leftJustify) out.append(pad, ' ');
        out.append(text);
        if (leftJustify) out.append(pad, ' ');
    }
}

}  // namespace

std::string StringUtils::Format(FormatArg format, std::span<const FormatArg> args) {
    if (format.isNull()) throw ArgumentNullError("format");
    // Clearing keeps the capacity, so later calls on the same thread can reuse it, and removes
    // what a call that threw halfway left behind. The return copies the buffer, so the result does
    // not change with the next call.
    thread_local std::string builder;
    builder.clear();
    builder.reserve(format.text().size() + 8 * args.size());
    AppendFormatted(builder, format.text(), args);
    return builder;
}

std::string StringUtils::Format(FormatArg format, FormatArg args0) {
    // The array holds views, not copies of the texts; it and the caller's strings last until the
    // nested call returns.
    const std::array<FormatArg, 1> args{args0};
    return Format(format, args);
}

std::string StringUtils::Format(FormatArg format, FormatArg args0, FormatArg args1) {
    const std::array<FormatArg, 2> args{args0, args1};
    return Format(format, args);
}

std::string StringUtils::Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2) {
    const std::array<FormatArg, 3> args{args0, args1, args2};
    return Format(format, args);
}

std::string StringUtils::Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                                FormatArg args3) {
    const std::array<FormatArg, 4> args{args0, args1, args2, args3};
    return Format(format, args);
}

std::string StringUtils::Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                                FormatArg args3, FormatArg args4) {
    const std::array<FormatArg, 5> args{args0, args1, args2, args3, args4};
    return Format(format, args);
}

std::string StringUtils::Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                                FormatArg args3, FormatArg args4, FormatArg args5) {
    const std::array<FormatArg, 6> args{args0, args1, args2, args3, args4, args5};
    return Format(format, args);
}

std::string StringUtils::Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                                FormatArg args3, FormatArg args4, FormatArg args5, FormatArg args6) {
    const std::array<FormatArg, 7> args{args0, args1, args2, args3, args4, args5, args6};
    return Format(format, args);
}

// Splits the count by whole units. 90061 seconds give 1 day, 25 - 24 = 1 hour, 61 seconds after
// the hours, and from those 1 minute and 1 second, shown as "01天01时".
std::string StringUtils::FormatDayTime(std::int32_t totalSeconds) {
    if (totalSeconds < 0) totalSeconds = 0;
    const std::int32_t days = totalSeconds / 86400;
    const std::int32_t hours = totalSeconds / 3600 - days * 24;
    const std::int32_t afterHours = totalSeconds - hours * 3600 - days * 86400;
    const std::int32_t minutes = afterHours / 60;
    const std::int32_t seconds = afterHours - minutes * 60;

    auto part = [](std::int32_t value, bool padded) {
        return padded ? fmt::format("0{}", value) : fmt::format("{}", value);
    };
    // 863999 is the last second before ten days and 599 the last before ten minutes, so both tests
    // ask whether the unit has a single digit.
    const std::string d = part(days, totalSeconds <= 863999);
    const std::string h = part(hours, hours <= 9);
    const std::string m = part(minutes, afterHours <= 599);
    const std::string s = part(seconds, seconds <= 9);

    // The largest nonzero unit picks the pair; what lies below is dropped, not rounded: 7199
    // seconds read "01时59分".
    if (days >= 1) return d + "天" + h + "时";
    if (hours >= 1) return h + "时" + m + "分";
    if (minutes >= 1) return m + "分" + s + "秒";
    return s + "秒";
}

}  // namespace quell
