/*
 * Keeps the panel's colours in its own palette and passes wheel turns from elsewhere to its
 * viewport.
 */
#include "app/NotesPanel.h"

#include <QCoreApplication>
#include <QWheelEvent>

NotesPanel::NotesPanel(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QColor NotesPanel::color() const {
    return palette().color(QPalette::Base);
}

void NotesPanel::setColor(QColor background) {
    // The palette is copied and one role changed, so that the other colours stay as they are.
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

void NotesPanel::addLine(const QString& line) {
    appendPlainText(line);
}

QStringList NotesPanel::lines() const {
    // An empty panel gives one empty line, not an empty list.
    return toPlainText().split('\n');
}

bool NotesPanel::scrollBy(QWheelEvent* wheel) {
    if (!isVisible()) {
        return false;
    }
    // The viewport is where a text box receives its wheel events.
    QCoreApplication::sendEvent(viewport(), wheel);
    return true;
}
