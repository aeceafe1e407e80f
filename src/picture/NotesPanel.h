#pragma once

#include <QCoreApplication>
#include <QPlainTextEdit>

class QWheelEvent;
#include <functional>

// The notes panel: a plain text box whose background and text colours the
// program sets directly, that wraps at its width and has no scroll bars. A
// text longer than the panel still scrolls: with the wheel over it and with
// the arrow and page keys inside it, as any text box does.
class NotesPanel : public QPlainTextEdit {
    Q_DECLARE_TR_FUNCTIONS(NotesPanel)

  public:
    explicit NotesPanel(QWidget* parent);

    // The heading the panel shows when it holds nothing else.
    static QString heading();

    QColor color() const;
    void setColor(QColor background);
    QColor fontColor() const;
    void setFontColor(QColor text);

    QStringList lines() const;

    // Scrolls the text by a wheel turned elsewhere, as if over the panel;
    // false, leaving the turn unused, while the panel is hidden.
    bool scrollBy(QWheelEvent* wheel);
    // Shows the text that `compose` makes in the language in force, and keeps
    // `compose` so that recompose() can write the same content again after the
    // language has changed. Any other change of the text, the user's typing
    // included, lets it go: recompose() then leaves the text alone.
    void showComposed(std::function<QString()> compose);
    void recompose();

  private:
    std::function<QString()> m_compose;
    bool m_composing = false;
};
