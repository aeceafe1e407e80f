/*
 * Text box that remembers how its present content was made, so that the same content can be
 * written again in another language. showComposed() stores the function and recompose() runs it,
 * while the textChanged handler set up in the constructor drops the function when the text changes
 * in some other way.
 */
#include "picture/NotesPanel.h"

#include <QCoreApplication>
#include <QWheelEvent>

NotesPanel::NotesPanel(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_composing) {
            m_compose = nullptr;
        }
    });
}

QString NotesPanel::heading() {
    return tr("POZNÁMKY:");
}

QColor NotesPanel::color() const {
    return palette().color(QPalette::Base);
}

void NotesPanel::setColor(QColor background) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, background);
    setPalette(colors);
}

QColor NotesPanel::fontColor() const {
    return palette().color(QPalette::Text);
}

void NotesPanel::setFontColor(QColor text) {
    QPalette colors = palette();
    colors.setColor(QPalette::Text, text);
    setPalette(colors);
}

QStringList NotesPanel::lines() const {
    return toPlainText().split('\n');
}

bool NotesPanel::scrollBy(QWheelEvent* wheel) {
    if (!isVisible()) {
        return false;
    }
    QCoreApplication::sendEvent(viewport(), wheel);
    return true;
}

void NotesPanel::showComposed(std::function<QString()> compose) {
    m_compose = std::move(compose);
    recompose();
}

void NotesPanel::recompose() {
    if (!m_compose) {
        return;
    }
    // setPlainText() emits textChanged before it returns. Without the flag the handler would take
    // this for a foreign change and drop m_compose.
    m_composing = true;
    setPlainText(m_compose());
    m_composing = false;
}
