/*
 * Turns script text into a time-sorted list of pointer actions. Loading reads the whole file and
 * hands it to the parser, which splits it into lines, breaks each into words and appends one
 * action for it, or a press, several moves and a release for a drag. Once all lines are read, the
 * list is sorted and each pointer's presses and releases are checked in running order. Helpers
 * report a bad line by throwing, and the parser turns that into an error result, so the exception
 * does not reach callers.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/scene/Screen.h"

namespace engine {

namespace {

// Bounds what one drag line can add to the list: at most 10000 moves plus the press and the
// release.
constexpr int kMaxDragSteps = 10000;
constexpr double kDefaultSecondsPerStep = 0.05;

// A failed parse carries its message out of the nested helpers.
struct ScriptError {
    std::string message;
};

// Splits one line into words up front, then hands them out from left to right. The words are views
// into the line, so the text must outlive the reader.
class LineReader {
public:
    LineReader(std::string_view line, int number) : number_(number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::string_view rest = line.substr(0, line.find('#'));
        std::size_t i = 0;
        while (i < rest.size()) {
            while (i < rest.size() && std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
            std::size_t start = i;
            while (i < rest.size() && !std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
            // Trailing blanks leave start equal to i, so no empty word is stored. A carriage
            // return counts as blank, so files with Windows line ends parse too.
            if (i > start) tokens_.push_back(rest.substr(start, i - start));
        }
    }

    bool empty() const { return tokens_.empty(); }
    bool AtEnd() const { return next_ >= tokens_.size(); }

    std::string_view Word(std::string_view what) {
        if (AtEnd()) Fail(fmt::format("expected {}", what));
        return tokens_[next_++];
    }
    // Consumes the word only when it matches, so an optional part can be tested and anything else
    // is left for ExpectEnd to report.
    bool TryKeyword(std::string_view keyword) {
        if (AtEnd() || tokens_[next_] != keyword) return false;
        ++next_;
        return true;
    }
    void Keyword(std::string_view keyword) {
        std::string_view w = Word(fmt::format("\"{}\"", keyword));
        if (w != keyword) Fail(fmt::format("expected \"{}\", found \"{}\"", keyword, w));
    }
    double Number(std::string_view what) {
        std::string w(Word(what));
        return ToNumber(w, what, w);
    }
    glm::vec2 Point(std::string_view what) {
        double x = Number(fmt::format("the x of {}", what));
        double y = Number(fmt::format("the y of {}", what));
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    // "1.5s" or "30f"; `unit` is set by the first time of the file and must match afterwards.
    double Time(std::string_view what, std::optional<ScriptTimeUnit>& unit) {
        std::string w(Word(what));
        ScriptTimeUnit u;
        // The size test makes a lone "s" or "f" fail for its missing unit instead of reaching
        // ToNumber with an empty string.
        if (w.size() > 1 && w.back() == 's')
            u = ScriptTimeUnit::Seconds;
        else if (w.size() > 1 && w.back() == 'f')
            u = ScriptTimeUnit::Frames;
        else
            Fail(fmt::format("{} \"{}\" needs a unit: seconds as \"1.5s\" or a frame as \"30f\"", what, w));
        double value = ToNumber(w.substr(0, w.size() - 1), what, w);
        if (value < 0) Fail(fmt::format("{} \"{}\" is negative", what, w));
        if (u == ScriptTimeUnit::Frames && value != std::floor(value))
            Fail(fmt::format("{} \"{}\" is not a whole frame number", what, w));
        // A drag's duration passes through here as well, so "10f drag ... over 0.5s" is refused
        // even on the first line.
        if (unit && *unit != u)
            Fail(fmt::format("{} \"{}\" mixes seconds and frames; a script uses one unit", what, w));
        unit = u;
        return value;
    }
    void ExpectEnd() {
        if (!AtEnd()) Fail(fmt::format("unexpected \"{}\"", tokens_[next_]));
    }
    // Being noreturn, it lets callers end a branch with it and leave no value behind, as Time does
    // with u.
    [[noreturn]] void Fail(const std::string& message) const {
        throw ScriptError{fmt::format("line {}: {}", number_, message)};
    }

private:
    double ToNumber(const std::string& w, std::string_view what, std::string_view shown) const {
        // strtod sets errno on a range error but does not clear it on success, so a stale ERANGE
        // would reject a good number.
        errno = 0;
        char* end = nullptr;
        double v = std::strtod(w.c_str(), &end);
        // The end test refuses trailing characters, as in "12abc". strtod also accepts "nan" and
        // "inf", which isfinite turns away, so the range checks in the callers need not consider
        // them.
        if (w.empty() || end != w.c_str() + w.size() || errno == ERANGE || !std::isfinite(v))
            Fail(fmt::format("{} \"{}\" is not a number", what, shown));
        return v;
    }

    std::vector<std::string_view> tokens_;
    std::size_t next_ = 0;
    int number_;
};

ScriptPointer ReadPointer(LineReader& in) {
    std::string_view kind = in.Word("a pointer (\"finger <id>\" or \"mouse left|right|middle\")");
    ScriptPointer p;
    if (kind == "finger") {
        double id = in.Number("a finger id");
        // Checked while still a double, since casting an out-of-range value to int is undefined.
        if (id < 0 || id > 1000 || id != std::floor(id))
            in.Fail(fmt::format("finger id {} must be a whole number from 0 to 1000", id));
        p.id = static_cast<int>(id);
        return p;
    }
    if (kind == "mouse") {
        std::string_view b = in.Word("a mouse button (left, right or middle)");
        p.mouse = true;
        if (b == "left")
            p.id = static_cast<int>(MouseButton::Left);
        else if (b == "right")
            p.id = static_cast<int>(MouseButton::Right);
        else if (b == "middle")
            p.id = static_cast<int>(MouseButton::Middle);
        else
            in.Fail(fmt::format("unknown mouse button \"{}\" (left, right or middle)", b));
        return p;
    }
    in.Fail(fmt::format("unknown pointer \"{}\" (\"finger <id>\" or \"mouse <button>\")", kind));
}

// Parses one non-empty line and appends its actions to out. The line's time is read first, which
// guarantees that unit is set for the rest of the function.
void ReadLine(LineReader& in, int number, std::optional<ScriptTimeUnit>& unit,
              std::vector<ScriptAction>& out) {
    double time = in.Time("the time", unit);
    std::string_view verb = in.Word("an action (down, move, up or drag)");
    ScriptAction a;
    a.time = time;
    a.line = number;
    if (verb == "down" || verb == "move" || verb == "up") {
        a.kind = verb == "down"   ? ScriptActionKind::Down
                 : verb == "move" ? ScriptActionKind::Move
                                  : ScriptActionKind::Up;
        a.pointer = ReadPointer(in);
        // Only an up that ends right after its pointer may omit the position. Any further word is
        // read as x, so "up finger 1 50" fails for its missing y.
        if (a.kind != ScriptActionKind::Up || !in.AtEnd()) {
            a.position = in.Point("the position");
            a.hasPosition = true;
        }
        in.ExpectEnd();
        out.push_back(a);
        return;
    }
    if (verb == "drag") {
        a.pointer = ReadPointer(in);
        in.Keyword("from");
        glm::vec2 from = in.Point("the start");
        in.Keyword("to");
        glm::vec2 to = in.Point("the end");
        in.Keyword("steps");
        double steps = in.Number("the step count");
        if (steps < 1 || steps > kMaxDragSteps || steps != std::floor(steps))
            in.Fail(
                fmt::format("the step count {} must be a whole number from 1 to {}", steps, kMaxDragSteps));
        const int n = static_cast<int>(steps);
        // The n moves cut the drag into n + 1 equal intervals, the last one lying between the
        // final move and the release. Four steps take 5 frames, or 0.25 s.
        double duration = *unit == ScriptTimeUnit::Frames ? n + 1.0 : (n + 1.0) * kDefaultSecondsPerStep;
        if (in.TryKeyword("over")) {
            duration = in.Time("the duration", unit);
            if (duration <= 0) in.Fail("the duration of a drag must be above zero");
        }
        in.ExpectEnd();
        a.kind = ScriptActionKind::Down;
        a.position = from;
        a.hasPosition = true;
        out.push_back(a);
        // A drag at 10f from x 100 to x 500 in 4 steps moves at frames 11, 12, 13 and 14 to x 200,
        // 300, 400 and 500, then lifts at frame 15. With "over 2f" the moves fall at 10.4, 10.8,
        // 11.2 and 11.6, so times in a frame script need not be whole.
        for (int k = 1; k <= n; ++k) {
            ScriptAction m = a;
            m.kind = ScriptActionKind::Move;
            m.time = time + duration * k / (n + 1.0);
            m.position = from + (to - from) * (static_cast<float>(k) / static_cast<float>(n));
            out.push_back(m);
        }
        ScriptAction u = a;
        u.kind = ScriptActionKind::Up;
        u.time = time + duration;
        u.position = to;
        out.push_back(u);
        return;
    }
    in.Fail(fmt::format("unknown action \"{}\" (down, move, up or drag)", verb));
}

// Every pointer must go down before it moves or lifts, and lift before it goes down again.
void CheckPointerOrder(const std::vector<ScriptAction>& actions) {
    // The mouse flag is part of the key, so finger 0 and a mouse button with index 0 do not clash.
    std::map<std::pair<bool, int>, int> downAt;  // pointer -> line that pressed it
    for (const ScriptAction& a : actions) {
        auto key = std::make_pair(a.pointer.mouse, a.pointer.id);
        auto it = downAt.find(key);
        if (a.kind == ScriptActionKind::Down) {
            if (it != downAt.end())
                throw ScriptError{fmt::format("line {}: {} is already down (pressed at line {})", a.line,
                                              Describe(a.pointer), it->second)};
            downAt[key] = a.line;
            continue;
        }
        // This covers moves as well as ups, so a script cannot move the mouse with the named
        // button up. A pointer still down when the script ends is accepted.
        if (it == downAt.end())
            throw ScriptError{
                fmt::format("line {}: {} is not down at that time", a.line, Describe(a.pointer))};
        if (a.kind == ScriptActionKind::Up) downAt.erase(it);
    }
}

}  // namespace

bool InputScript::usesMouse() const {
    return std::any_of(actions.begin(), actions.end(), [](const ScriptAction& a) { return a.pointer.mouse; });
}

std::string Describe(const ScriptPointer& pointer) {
    if (!pointer.mouse) return fmt::format("finger {}", pointer.id);
    static constexpr const char* kNames[] = {"left", "right", "middle"};
    // The clamp keeps an id outside 0 to 2 from reading past the table.
    return fmt::format("mouse {}", kNames[std::clamp(pointer.id, 0, 2)]);
}

Result<InputScript> ParseInputScript(std::string_view text) {
    std::optional<ScriptTimeUnit> unit;
    std::vector<ScriptAction> actions;
    try {
        int number = 0;
        std::size_t pos = 0;
        // The <= gives text without a final newline its last line and ends the loop once pos is
        // size + 1. After a final newline it yields one more empty line, which is skipped.
        while (pos <= text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            ++number;
            pos = end + 1;
            LineReader in(line, number);
            if (!in.empty()) ReadLine(in, number, unit, actions);
        }
        // Overlapping drags interleave; a stable sort keeps the file's order within one time.
        std::stable_sort(actions.begin(), actions.end(),
                         [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
        // Must follow the sort: the rule concerns the order in which actions run, and a later line
        // may carry an earlier time.
        CheckPointerOrder(actions);
    } catch (const ScriptError& e) {
        return Error{e.message};
    }
    InputScript script;
    // A script with no actions never sets a unit and falls back to seconds.
    script.unit = unit.value_or(ScriptTimeUnit::Seconds);
    script.actions = std::move(actions);
    return script;
}

Result<InputScript> LoadInputScript(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Error{fmt::format("{}: cannot open the input script", path.string())};
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on file, so it parses as a script with no
    // actions.
    text << file.rdbuf();
    if (file.bad()) return Error{fmt::format("{}: cannot read the input script", path.string())};
    Result<InputScript> result = ParseInputScript(text.str());
    if (!result) return result.error().WithContext(path.string());
    return result;
}

// Scales each axis on its own, so a screen of another shape stretches the path. On a 540 x 960
// screen, (1080, 960) becomes (540, 480).
glm::vec2 ReferenceToScreen(glm::vec2 reference) {
    return {reference.x * static_cast<float>(Screen::width) / kReferenceWidth,
            reference.y * static_cast<float>(Screen::height) / kReferenceHeight};
}

}  // namespace engine
