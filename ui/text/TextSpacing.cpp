/*
 * Shifts the characters of a finished label mesh sideways. ModifyMesh reads the mesh as a triangle
 * stream, asks SplitLines which stretch of it belongs to each text line, and writes the moved
 * vertices back to the mesh, which holds four per character. Line feeds count as characters, so
 * the ranges match only while the label gives them quads too.
 */
#include "ui/text/TextSpacing.h"

#include <utf8.h>

#include "core/log/QLog.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace quell {

namespace {

// Characters as the label makes quads: one per codepoint; broken UTF-8 counts bytes.
int CountCharacters(std::string_view text) {
    try {
        return static_cast<int>(utf8::distance(text.begin(), text.end()));
    } catch (const utf8::exception&) {
        return static_cast<int>(text.size());
    }
}

}  // namespace

void TextSpacing::SetTextSpacing(float spacing) {
    // An unchanged value must not cost a mesh rebuild.
    if (_textSpacing == spacing) return;
    _textSpacing = spacing;
    MarkGraphicDirty();
}

std::vector<Line> TextSpacing::SplitLines(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t feed = text.find('\n', from);
        parts.push_back(
            text.substr(from, feed == std::string_view::npos ? std::string_view::npos : feed - from));
        if (feed == std::string_view::npos) break;
        from = feed + 1;
    }
    std::vector<Line> lines;
    lines.reserve(parts.size());
    // For "ab\ncd" the first line has length 3 and covers vertices 0 to 17, the second has length
    // 2 and covers 18 to 29. An empty last line has length 0, so its range ends before it starts
    // and ModifyMesh skips it.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int characters = CountCharacters(parts[i]);
        if (i == 0) {
            lines.emplace_back(0, characters + 1);
        } else {
            const bool last = i + 1 == parts.size();
            lines.emplace_back(lines.back().EndVertexIndex() + 1, last ? characters : characters + 1);
        }
    }
    return lines;
}

void TextSpacing::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    const auto* label = GetComponent<engine::Text>();
    if (!label) {
        QLog::Error("Missing Text component");
        return;
    }
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int streamLength = static_cast<int>(stream.size());
    for (const Line& line : SplitLines(label->text())) {
        // The first character of a line stays in place, so the loop starts at the second.
        for (int j = line.StartVertexIndex() + 6; j <= line.EndVertexIndex(); ++j) {
            // Ranges come from the text and the stream from the mesh, so an index past the mesh is
            // skipped, not read.
            if (j < 0 || j >= streamLength) continue;
            engine::UIVertex& v = stream[static_cast<std::size_t>(j)];
            v.position.x += _textSpacing * static_cast<float>((j - line.StartVertexIndex()) / 6);
            // Stream corners 0, 1, 2 and 4 of a quad are its four mesh vertices; 3 and 5 repeat 2 and 0.
            const int corner = j % 6;
            // Stream vertex 16 has corner 4 in the third quad: quad is 8, so it is written to mesh
            // vertex 11.
            const int quad = (j / 6) * 4;
            int meshIndex = -1;
            if (corner <= 2)
                meshIndex = quad + corner;
            else if (corner == 4)
                meshIndex = quad + 3;
            if (meshIndex >= 0 && meshIndex < vh.currentVertCount()) vh.SetUIVertex(v, meshIndex);
        }
    }
}

}  // namespace quell
