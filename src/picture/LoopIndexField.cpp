#include "picture/LoopIndexField.h"

#include <QCoreApplication>
#include <QLineEdit>

void LoopIndexField::showIndex(int loopIndex) {
    m_field.setText(QString::number(loopIndex));
}

void LoopIndexField::showUnknown() {
    //: In the narrow loop index field: i has no value yet.
    m_unknownWord = QCoreApplication::translate("TForm1", "Neznámo");
    m_field.setText(m_unknownWord);
    // The narrow field shows the word from its start, as a fresh field would.
    m_field.setCursorPosition(0);
}

void LoopIndexField::clear() {
    m_field.clear();
}

void LoopIndexField::retranslate() {
    if (!m_unknownWord.isEmpty() && m_field.text() == m_unknownWord) {
        showUnknown();
    }
}

LoopIndexField::Shown LoopIndexField::shown() const {
    return {m_field.text(), m_field.cursorPosition()};
}

void LoopIndexField::restore(const Shown& shown) {
    m_field.setText(shown.text);
    m_field.setCursorPosition(shown.cursor);
}
