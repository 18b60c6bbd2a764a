#pragma once

namespace quell {

// One line of a label's mesh for letter spacing: six stream vertices (two triangles) per character.
class Line {
public:
    // `length` in characters, the line feed that ends the line included.
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + 6 * length - 1),
          _vertexCount(6 * length) {}

    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
};

}  // namespace quell
