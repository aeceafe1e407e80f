#pragma once

#include <QPlainTextEdit>

// The notes panel: a plain text box whose background and text colours the
// program sets directly, that wraps at its width and has no scroll bars.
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
};
