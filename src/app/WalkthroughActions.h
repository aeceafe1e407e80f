#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;
class WalkthroughList;

// The presenter's commands for the active walkthrough, as actions with
// Czech texts, access keys and shortcuts: "Krok zpět" (PageUp, Left),
// "Krok dál" (PageDown, Right), "Pozastavit" / "Pokračovat" (P, Pause) and
// "Znovu od začátku" (Home). The window owns them and answers their keys; a
// menu can show the same actions. A slider or the notes panel with the
// keyboard focus keeps its own arrow, page, Home and End keys.
class WalkthroughActions : public QObject {
    Q_OBJECT

  public:
    // `ownKeys` are the controls that keep their movement keys while they
    // have the focus.
    WalkthroughActions(QWidget& picture, WalkthroughList& walkthroughs,
                       std::initializer_list<QWidget*> ownKeys);

    QAction* stepBackAction() const { return m_stepBack; }
    QAction* stepForwardAction() const { return m_stepForward; }
    QAction* pauseAction() const { return m_pause; }
    QAction* restartAction() const { return m_restart; }
    QList<QAction*> actions() const;

    // "pozastaveno" while the active walkthrough is paused, otherwise empty.
    QString statusText() const;
    // Writes the actions' texts and the status text in the language in force.
    void retranslate();

  signals:
    void statusTextChanged(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* makeAction(std::initializer_list<QKeySequence> keys);
    void update();

    WalkthroughList& m_walkthroughs;
    QAction* m_stepBack;
    QAction* m_stepForward;
    QAction* m_pause;
    QAction* m_restart;
    QString m_statusText;
};
