#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quell {

// A string argument that may be null: a null `const char*` is kept as null instead of being
// read. Texts, views and literals convert implicitly.
class FormatArg {
public:
    FormatArg(std::nullptr_t) : null_(true) {}
    FormatArg(const char* text) : text_(text ? std::string_view(text) : std::string_view()), null_(!text) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}

    bool isNull() const { return null_; }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    bool null_ = false;
};

// Composite formatting of string arguments ("{0}", "{1,-8}", "{2:x}", "{{" and "}}") and
// countdown texts. Main-thread use is the rule; each thread has its own builder all the same.
class StringUtils {
public:
    // Throws ArgumentNullError ("format") for a null format, FormatError for a format that does not
    // parse or names an index beyond `args`. A null argument is substituted as empty text; format
    // strings after ':' are read and ignored, since every argument already is text.
    static std::string Format(FormatArg format, std::span<const FormatArg> args);
    static std::string Format(FormatArg format, FormatArg args0);
    static std::string Format(FormatArg format, FormatArg args0, FormatArg args1);
    static std::string Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2);
    static std::string Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                              FormatArg args3);
    static std::string Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                              FormatArg args3, FormatArg args4);
    static std::string Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                              FormatArg args3, FormatArg args4, FormatArg args5);
    static std::string Format(FormatArg format, FormatArg args0, FormatArg args1, FormatArg args2,
                              FormatArg args3, FormatArg args4, FormatArg args5, FormatArg args6);

    // The two largest units of a countdown: "01天01时", "01时01分", "01分05秒", "05秒". A negative
    // count (a timer already past its end) reads as "00秒".
    static std::string FormatDayTime(std::int32_t totalSeconds);
};

}  // namespace quell
