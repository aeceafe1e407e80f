/*
 * Shortens a label's text to the room it has, both when painting and when deciding on a tooltip.
 * fittedText() breaks a text into lines and elides the last one; shownText() feeds it the label's
 * own text, font, width and line count. isElided(), event() and paintEvent() all start from that
 * result, so the tooltip appears exactly when the painted text is cut. Nothing is cached, so a
 * resize or a new text needs no extra step.
 */
#include "shell/window/ElidingLabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    // Plain text, because fittedText() measures and cuts the string character by character, and
    // markup would be counted as text.
    setTextFormat(Qt::PlainText);
}

// Room for the ellipsis alone: the rest of the width is the neighbours' to
// give.
QSize ElidingLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

ElidingLabel::FittedText ElidingLabel::fittedText(const QString& text, const QFont& font, int width,
                                                  int maxLines) {
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(maxLines > 1 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                    : QTextOption::NoWrap);
    layout.setTextOption(option);
    FittedText fitted;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString rest = text.mid(line.textStart());
        // The last line allowed takes all the remaining text, not just what the layout put on it,
        // so the ellipsis stands for everything left out. With maxLines 1 this holds on the first
        // pass. maxLines must be at least 1: with 0 the test never matches and the lines are
        // unlimited.
        if (fitted.lines.size() + 1 == maxLines) {
            fitted.lines << metrics.elidedText(rest, Qt::ElideRight, width);
            fitted.shortened = fitted.lines.back() != rest;
            break;
        }
        fitted.lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return fitted;
}

bool ElidingLabel::isElided() const {
    return shownText().shortened;
}

int ElidingLabel::lineRoom() const {
    if (!wordWrap()) {
        return 1;
    }
    // A height of 50 with a spacing of 20 gives 2 lines; a height of 15 gives 0, raised to 1.
    return std::max(1, contentsRect().height() / fontMetrics().lineSpacing());
}

ElidingLabel::FittedText ElidingLabel::shownText() const {
    return fittedText(text(), font(), contentsRect().width(), lineRoom());
}

// The whole text in the tooltip, only where the label shortens it.
bool ElidingLabel::event(QEvent* event) {
    // A tooltip set on the label takes precedence and is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QLabel::event(event);
}

// The lines stand together where the label's alignment puts one line.
void ElidingLabel::paintEvent(QPaintEvent* event) {
    const FittedText fitted = shownText();
    if (!fitted.shortened) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const int lineHeight = fontMetrics().lineSpacing();
    // Two lines of 20 in a height of 50 start 5 below the area's top.
    const int top =
        area.top() + (area.height() - static_cast<int>(fitted.lines.size()) * lineHeight) / 2;
    const Qt::Alignment across = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    QPainter painter(this);
    for (int index = 0; index < fitted.lines.size(); ++index) {
        const QRect line(area.left(), top + index * lineHeight, area.width(), lineHeight);
        style()->drawItemText(&painter, line, across, palette(), isEnabled(), fitted.lines[index],
                              foregroundRole());
    }
}
