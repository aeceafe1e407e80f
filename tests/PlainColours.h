#pragma once

#include <QColor>

// The plain colours that the pictures are drawn in, for the tests that
// compare pixels as colours.
namespace PlainColours {

inline const QColor red{255, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor yellow{255, 255, 0};

} // namespace PlainColours
