#pragma once

#include <QPlainTextEdit>

class QWheelEvent;

// The notes panel: a plain text box whose background and text colours the
// program sets directly, that wraps at its width and has no scroll bars. A
// text longer than the panel still scrolls: with the wheel over it and with
// the arrow and page keys inside it, as any text box does.
class NotesPanel : public QPlainTextEdit {
  public:
    explicit NotesPanel(QWidget* parent);

    QColor color() const;
    void setColor(QColor background);
    QColor fontColor() const;
    void setFontColor(QColor text);

    // Appends one line below the text.
    void addLine(const QString& line);
    QStringList lines() const;

    // Scrolls the text by a wheel turned elsewhere, as if over the panel;
    // false, leaving the turn unused, while the panel is hidden.
    bool scrollBy(QWheelEvent* wheel);
};
