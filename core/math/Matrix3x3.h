#pragma once

namespace quell {

// A 3x3 float matrix; mRC is the element at row R, column C.
struct Matrix3x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;
    float m20 = 0, m21 = 0, m22 = 0;
};

}  // namespace quell
