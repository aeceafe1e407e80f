#include "app/WalkthroughActions.h"

#include "app/TForm1.h"

#include <QAction>
#include <QKeyEvent>

namespace {

// The keys a slider moves by and the notes panel scrolls by; while either has
// the focus they stay its own.
bool isMovementKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

WalkthroughActions::WalkthroughActions(TForm1& form)
    : QObject(&form), m_form(form),
      m_stepBack(makeAction(QStringLiteral("Krok &zpět"),
                            {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left)})),
      m_stepForward(makeAction(QStringLiteral("Krok &dál"),
                               {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Right)})),
      m_pause(makeAction(QStringLiteral("P&ozastavit"),
                         {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)})),
      m_restart(makeAction(QStringLiteral("Z&novu od začátku"), {QKeySequence(Qt::Key_Home)})) {
    connect(m_stepBack, &QAction::triggered, this, [this] { m_form.stepBack(); });
    connect(m_stepForward, &QAction::triggered, this, [this] { m_form.stepForward(); });
    connect(m_pause, &QAction::triggered, this, [this] { m_form.setPaused(!m_form.isPaused()); });
    connect(m_restart, &QAction::triggered, this, [this] { m_form.restart(); });
    form.addActions(actions());
    for (QWidget* control :
         {static_cast<QWidget*>(form.TrackBar1), static_cast<QWidget*>(form.TrackBar2),
          static_cast<QWidget*>(form.Memo1)}) {
        control->installEventFilter(this);
    }
    form.setSteppingListener([this] { update(); });
    update();
}

QAction* WalkthroughActions::makeAction(const QString& text,
                                        std::initializer_list<QKeySequence> keys) {
    auto* action = new QAction(text, this);
    action->setShortcuts(QList<QKeySequence>(keys));
    return action;
}

QList<QAction*> WalkthroughActions::actions() const {
    return {m_stepBack, m_stepForward, m_pause, m_restart};
}

QString WalkthroughActions::statusText() const {
    return m_statusText;
}

void WalkthroughActions::update() {
    m_stepBack->setEnabled(m_form.canStepBack());
    m_stepForward->setEnabled(m_form.canStepForward());
    m_pause->setEnabled(m_form.canPause());
    m_pause->setText(m_form.isPaused() ? QStringLiteral("P&okračovat")
                                       : QStringLiteral("P&ozastavit"));
    m_restart->setEnabled(m_form.canRestart());
    const QString status = m_form.isPaused() ? QStringLiteral("pozastaveno") : QString();
    if (status != m_statusText) {
        m_statusText = status;
        emit statusTextChanged(m_statusText);
    }
}

bool WalkthroughActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && isMovementKey(key->key())) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
