#pragma once

#include <QObject>
#include <QString>

class QAction;
class TForm1;

// The presenter's commands for the active walkthrough, as actions with
// Czech texts, access keys and shortcuts: "Krok zpět" (PageUp, Left),
// "Krok dál" (PageDown, Right), "Pozastavit" / "Pokračovat" (P, Pause) and
// "Znovu od začátku" (Home). The window owns them and answers their keys; a
// menu can show the same actions. A slider or the notes panel with the
// keyboard focus keeps its own arrow, page, Home and End keys.
class WalkthroughActions : public QObject {
    Q_OBJECT

  public:
    explicit WalkthroughActions(TForm1& form);

    QAction* stepBackAction() const { return m_stepBack; }
    QAction* stepForwardAction() const { return m_stepForward; }
    QAction* pauseAction() const { return m_pause; }
    QAction* restartAction() const { return m_restart; }
    QList<QAction*> actions() const;

    // "pozastaveno" while the active walkthrough is paused, otherwise empty.
    QString statusText() const;

  signals:
    void statusTextChanged(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* makeAction(const QString& text, std::initializer_list<QKeySequence> keys);
    void update();

    TForm1& m_form;
    QAction* m_stepBack;
    QAction* m_stepForward;
    QAction* m_pause;
    QAction* m_restart;
    QString m_statusText;
};
