/*
 * Sets a sentence and the run's counts side by side in two eliding labels, with the spare width
 * going to the sentence. The zoom alone decides the fonts, the margins and the fixed height, and
 * setZoomPercent sets them together. The static helpers it uses also answer for any other zoom
 * without touching a widget, so room can be reckoned before a zoom is chosen.
 */
#include "shell/trace/StepCaption.h"

#include "shell/window/ElidingLabel.h"
#include "shell/window/ZoomSteps.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Around the text, at 100 %.
constexpr int margin = 4;
// The counts take at most this share of the caption's width, in per cent: a
// long message there ends in "…" before the sentence does.
constexpr int countsShare = 40;

} // namespace

StepCaption::StepCaption(QWidget* parent)
    : QWidget(parent), m_sentence(new ElidingLabel), m_counts(new ElidingLabel) {
    setObjectName(QStringLiteral("stepCaption"));
    m_sentence->setObjectName(QStringLiteral("stepSentence"));
    m_counts->setObjectName(QStringLiteral("stepCounts"));
    m_sentence->setWordWrap(true);
    m_sentence->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_counts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_sentence, 1);
    layout->addWidget(m_counts);
    // Comes last, since it reaches the margins through layout(), which is null until the layout
    // above exists.
    setZoomPercent(100);
}

void StepCaption::showStep(const QString& sentence, const QString& counts) {
    m_sentence->setText(sentence);
    m_counts->setText(counts);
}

QString StepCaption::sentence() const {
    return m_sentence->text();
}

QString StepCaption::counts() const {
    return m_counts->text();
}

QFont StepCaption::sentenceFont(int zoomPercent) {
    return ZoomSteps::windowFontAt(sentencePixels, zoomPercent);
}

QFont StepCaption::countsFont(int zoomPercent) {
    return ZoomSteps::windowFontAt(countsPixels, zoomPercent);
}

int StepCaption::heightAt(int zoomPercent) {
    // The same padding as setZoomPercent gives the margins; if the two differed, the two lines
    // would no longer fit exactly. With a line spacing of 30 and a padding of 4 the height is 2 *
    // 30 + 2 * 4 = 68.
    const int padding = ZoomSteps::pixelsAt(margin, zoomPercent);
    return 2 * QFontMetrics(sentenceFont(zoomPercent)).lineSpacing() + 2 * padding;
}

void StepCaption::setZoomPercent(int percent) {
    m_sentence->setFont(sentenceFont(percent));
    m_counts->setFont(countsFont(percent));
    const int padding = ZoomSteps::pixelsAt(margin, percent);
    layout()->setContentsMargins(padding, padding, padding, padding);
    layout()->setSpacing(2 * padding);
    setFixedHeight(heightAt(percent));
}

void StepCaption::resizeEvent(QResizeEvent* event) {
    // Multiplied before dividing, as countsShare / 100 alone is 0 in whole numbers. A caption 800
    // wide leaves the counts 320.
    m_counts->setMaximumWidth(width() * countsShare / 100);
    QWidget::resizeEvent(event);
}
