#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
}

namespace quell {

// A text with links: the parts of its source text matched by a pattern are drawn as the pattern's
// second group in the link colour, and a tap on one reports the whole matched part (say
// "<a href=https://x>terms</a>"). The first group is not shown.
class UILinkText : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Color linkColor{0.16f, 0.42f, 0.86f, 1.0f};
    // Extra room around a link's letters that still counts as a tap on it, in text units.
    float hitPadding = 8.0f;
    engine::UiEvent<const std::string&> onLinkClick;

    // Shows `source` with its links, matched by the ECMAScript pattern (its dot also matches line
    // breaks). A pattern that does not compile shows the source as it is, without links.
    void SetLinkText(const std::string& source, const std::string& pattern);
    void SetLinkColor(engine::Color color) { linkColor = color; }
    // The markup of each link, in text order.
    std::vector<std::string> links() const;

    // The link at a point of the text's own rectangle, or "" outside the links.
    std::string LinkAt(glm::vec2 local) const;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    struct Link {
        std::string markup;
        int first = 0;  // codepoints of the shown text
        int last = 0;   // one past the end
    };

    engine::Ref<engine::Text> text_;
    std::vector<Link> links_;
};

}  // namespace quell
