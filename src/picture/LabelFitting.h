#pragma once

class QLabel;

namespace LabelFitting {

// Labels size themselves to their text: a word-wrapped label keeps its width
// (widened to its longest word) and takes the height its lines need.
void fit(QLabel* label);

} // namespace LabelFitting
