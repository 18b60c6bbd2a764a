/*
 * Turns the matches of a pattern into coloured links and finds the one a tap hits. SetLinkText
 * builds the rich text and records for each link its whole match and the codepoint range of its
 * label in that text. OnPointerClick converts the tap to local coordinates, and LinkAt tests them
 * against the label's generated quads, counting four vertices for each codepoint, tags included.
 * The ranges therefore hold only while the label still shows the text SetLinkText gave it.
 */
#include "ui/text/UILinkText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include <glm/common.hpp>

#include <utf8.h>

#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace quell {

namespace {

int Codepoints(const std::string& utf8) {
    return static_cast<int>(utf8::distance(utf8.begin(), utf8.end()));
}

std::string Hex(engine::Color c) {
    // Clamped before scaling, so each channel fits two hex digits. The default link colour gives
    // 41, 107, 219 and 255, which is "#296BDBFF".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char out[16];
    std::snprintf(out, sizeof out, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return out;
}

// The pattern with its dots matching line breaks too, outside bracket expressions.
std::string SingleLine(const std::string& pattern) {
    std::string out;
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // An escaped pair is copied whole, so "\." stays a literal dot and "\[" opens no bracket
        // expression. In "a.b\.[.]" only the first dot is replaced.
        if (c == '\\' && i + 1 < pattern.size()) {
            out += c;
            out += pattern[++i];
            continue;
        }
        if (c == '[') inClass = true;
        if (c == ']') inClass = false;
        out += (c == '.' && !inClass) ? std::string("[\\s\\S]") : std::string(1, c);
    }
    return out;
}

}  // namespace

void UILinkText::Awake() {
    text_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void UILinkText::SetLinkText(const std::string& source, const std::string& pattern) {
    // A caller may set the text before Awake has run, so the label is looked up here as well.
    if (!text_) text_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    links_.clear();
    std::string shown;
    try {
        const std::regex re(SingleLine(pattern));
        const std::string open = "<color=" + Hex(linkColor) + ">";
        auto from = source.cbegin();
        for (std::sregex_iterator it(source.begin(), source.end(), re), end; it != end; ++it) {
            const std::smatch& m = *it;
            shown.append(from, m[0].first);
            shown += open;
            // size() counts the whole match too, so two groups give 3. A pattern with fewer groups
            // shows the whole match as the label.
            const std::string label = m.size() > 2 ? m[2].str() : m[0].str();
            // Measured after the opening tag is appended. That tag has 17 characters, so a
            // five-letter label at the very start of the text gets first 17 and last 22.
            Link link{m[0].str(), Codepoints(shown), 0};
            shown += label;
            link.last = Codepoints(shown);
            shown += "</color>";
            links_.push_back(std::move(link));
            from = m[0].second;
        }
        shown.append(from, source.cend());
    } catch (const std::regex_error& e) {
        engine::Log::Error("UILinkText: the link pattern does not compile: {}", e.what());
        // Matching can throw as well as compiling, when some links are already stored, so both
        // results are reset.
        links_.clear();
        shown = source;
    }
    if (engine::Text* text = text_.get()) {
        text->SetSupportRichText(true);
        text->SetText(shown);
    }
}

std::vector<std::string> UILinkText::links() const {
    std::vector<std::string> out;
    for (const Link& link : links_) out.push_back(link.markup);
    return out;
}

std::string UILinkText::LinkAt(glm::vec2 local) const {
    const engine::Text* text = text_.get();
    if (!text) return {};
    const std::vector<engine::UIVertex>& vertices = text->cachedTextGenerator().vertices();
    for (const Link& link : links_) {
        for (int k = link.first; k < link.last; ++k) {
            // Codepoint 17 owns vertices 68 to 71. A range that runs past the generated vertices
            // ends the search in this link.
            const std::size_t v = static_cast<std::size_t>(k) * 4;
            if (v + 3 >= vertices.size()) break;
            glm::vec2 lo(vertices[v].position), hi(vertices[v].position);
            for (std::size_t q = 1; q < 4; ++q) {
                lo = glm::min(lo, glm::vec2(vertices[v + q].position));
                hi = glm::max(hi, glm::vec2(vertices[v + q].position));
            }
            // Where the padding of two links overlaps, the earlier link in the text wins.
            if (local.x >= lo.x - hitPadding && local.x <= hi.x + hitPadding &&
                local.y >= lo.y - hitPadding && local.y <= hi.y + hitPadding)
                return link.markup;
        }
    }
    return {};
}

void UILinkText::OnPointerClick(engine::PointerEventData& eventData) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    glm::vec2 local{0.0f};
    if (!rect || !rect->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local))
        return;
    const std::string link = LinkAt(local);
    if (!link.empty()) onLinkClick.Invoke(link);
}

}  // namespace quell
