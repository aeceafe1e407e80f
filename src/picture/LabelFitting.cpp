/*
 * Sizes a label to its text, measuring words in the label's own font, so that one long word widens
 * a wrapped label instead of being cut off.
 */
#include "picture/LabelFitting.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace LabelFitting {

void fit(QLabel* label) {
    if (label->wordWrap()) {
        const QFontMetrics metrics(label->font());
        int width = label->width();
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
            width = std::max(width, metrics.horizontalAdvance(word));
        }
        label->resize(width, label->heightForWidth(width));
    } else {
        label->adjustSize();
    }
}

} // namespace LabelFitting
