#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "ui/text/Line.h"

namespace quell {

// Extra letter spacing for a label: the k-th character of each line moves right by k times the
// spacing. Relies on the label giving every character of its text one quad, in order.
class TextSpacing : public engine::BaseMeshEffect {
public:
    float _textSpacing = 1.0f;

    float textSpacing() const { return _textSpacing; }
    void SetTextSpacing(float spacing);

    void ModifyMesh(engine::VertexHelper& vh) override;

    // The lines of `text` as mesh ranges: each line's length counts its line feed, the last line's
    // has none to count.
    static std::vector<Line> SplitLines(std::string_view text);
};

}  // namespace quell
