/*
 * Turns the argument list into launch options or a one-line error. Plain flags are matched by
 * name, and other options are looked up in a table of setters that parse, check and store the
 * value. Parsing stops at the first bad argument, and a repeated option overwrites its earlier
 * value. The usage text is separate from the table, so a new option has to be added to both.
 */
#include "engine/runtime/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include <fmt/core.h>

namespace engine {

namespace {

// Succeeds only when the whole text is one number that fits T: "12x" and "" both fail. from_chars
// takes no leading space or plus sign, and a minus sign only for signed types, so a seed of "-1"
// is refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // stod stops at the first character it cannot use, so "1.5s" leaves used at 3 of 4 and
        // fails. It also accepts "inf" and "nan", which isfinite turns away. Text without a
        // number, or out of range, throws.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// "1080x1920"; each side within what a window or a picture can reasonably have.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Split at the first 'x': "1x2x3" fails because "2x3" is not a number.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    constexpr int kMin = 16, kMax = 8192;
    if (w < kMin || h < kMin || w > kMax || h > kMax) return false;
    // Stored only once both sides have passed, so a refused size leaves the outputs as they were.
    width = w;
    height = h;
    return true;
}

}  // namespace

std::string UsageText() {
    return "usage: quellbrook [options]\n"
           "  --headless          run without a window (null renderer, silent sound)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --fixed-dt S        advance every frame by exactly S seconds\n"
           "  --data-dir DIR      saves, logs and analytics (default: the per-user data folder)\n"
           "  --screenshot FILE   write the last frame to FILE as PNG\n"
           "  --size WxH          window and screenshot size in pixels (window default 540x960)\n"
           "  --input FILE        play scripted pointer actions from FILE\n"
           "  --server URL        game server address (none: offline)\n"
           "  --demo              open the engine demo scene\n"
           "  --autoplay N        let the test bot play N rounds\n"
           "  --seed S            seed of the game's random draws\n"
           "  --ads ANSWER        rewarded videos: grant (default), skip, fail, never or hang\n"
           "  --mode MODE         the bot's mode: main, chain, collect, crowded, overmax, shape, timelimit\n"
           "  --help              show this text\n";
}

Result<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args) {
    LaunchOptions o;
    using Setter = std::function<bool(const std::string&)>;
    // Each setter returns whether it accepts the value. Some store it before checking it, which
    // never shows: on false the parser returns an error instead of o. The setters hold o by
    // reference, so the table must not outlive it.
    const std::map<std::string, Setter> valued = {
        {"--frames", [&](const std::string& v) { return ParseNumber(v, o.frames) && o.frames > 0; }},
        {"--seconds", [&](const std::string& v) { return ParseSeconds(v, o.seconds) && o.seconds > 0; }},
        {"--fixed-dt",
         [&](const std::string& v) { return ParseSeconds(v, o.fixedDt) && o.fixedDt > 0 && o.fixedDt <= 1; }},
        {"--data-dir", [&](const std::string& v) { return !(o.dataDir = v).empty(); }},
        {"--screenshot", [&](const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--size", [&](const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--input", [&](const std::string& v) { return !(o.inputScript = v).empty(); }},
        {"--server", [&](const std::string& v) { return !(o.server = v).empty(); }},
        {"--autoplay", [&](const std::string& v) { return ParseNumber(v, o.autoplay) && o.autoplay > 0; }},
        {"--ads",
         [&](const std::string& v) {
             std::optional<DesktopAdAnswer> answer = ParseDesktopAdAnswer(v);
             if (answer) o.ads = *answer;
             return answer.has_value();
         }},
        {"--mode",
         [&](const std::string& v) {
             static const std::set<std::string> modes = {"main",    "chain", "collect",  "crowded",
                                                         "overmax", "shape", "timelimit"};
             if (!modes.count(v)) return false;
             o.mode = v;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t s = 0;
             if (!ParseNumber(v, s)) return false;
             o.seed = s;
             return true;
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Handles the "--name=value" form. The split is at the first '=', so "--input=a=b.txt"
        // gives the value "a=b.txt".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        if (arg == "--headless" || arg == "--demo" || arg == "--help" || arg == "-h") {
            if (hasInlineValue) return Error{fmt::format("{} takes no value", arg)};
            if (arg == "--headless")
                o.headless = true;
            else if (arg == "--demo")
                o.demo = true;
            else
                o.help = true;
            continue;
        }
        auto it = valued.find(arg);
        if (it == valued.end()) return Error{fmt::format("unknown option '{}' (try --help)", args[i])};
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) return Error{fmt::format("{} needs a value", arg)};
            // The next argument is taken as it stands, even if it looks like an option:
            // "--data-dir --demo" names a folder "--demo". Advancing i keeps the loop from reading
            // it again.
            value = args[++i];
        }
        if (!it->second(value)) return Error{fmt::format("bad value '{}' for {}", value, arg)};
    }
    return o;
}

}  // namespace engine
