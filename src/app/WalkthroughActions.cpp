/*
 * Offers the active walkthrough's commands as four actions and keeps their texts and enabled
 * states in step with the walkthrough list. A triggered action only calls the list; the list
 * reports back through the stepping listener, and update() then reads its state afresh. An event
 * filter on chosen controls decides whether a movement key reaches them or triggers an action.
 */
#include "app/WalkthroughActions.h"

#include "walkthroughs/WalkthroughList.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The keys a slider moves by and the notes panel scrolls by; while either has
// the focus they stay its own.
bool isMovementKey(int key) {
    // Up, Down and End are no shortcuts of these actions, but are kept for the control as well.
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

WalkthroughActions::WalkthroughActions(QWidget& picture, WalkthroughList& walkthroughs,
                                       std::initializer_list<QWidget*> ownKeys)
    : QObject(&picture), m_walkthroughs(walkthroughs),
      m_stepBack(makeAction({QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left)})),
      m_stepForward(makeAction({QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Right)})),
      m_pause(makeAction({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)})),
      m_restart(makeAction({QKeySequence(Qt::Key_Home)})) {
    connect(m_stepBack, &QAction::triggered, this, [this] { m_walkthroughs.stepBack(); });
    connect(m_stepForward, &QAction::triggered, this, [this] { m_walkthroughs.stepForward(); });
    connect(m_pause, &QAction::triggered, this,
            [this] { m_walkthroughs.setPaused(!m_walkthroughs.isPaused()); });
    connect(m_restart, &QAction::triggered, this, [this] { m_walkthroughs.restart(); });
    // A shortcut works only once its action belongs to a widget, so the actions are added to the
    // picture itself, with or without a menu.
    picture.addActions(actions());
    for (QWidget* control : ownKeys) {
        control->installEventFilter(this);
    }
    // The listener holds a bare pointer to this object, which must therefore exist whenever the
    // list calls it.
    walkthroughs.setSteppingListener([this] { update(); });
    update();
}

QAction* WalkthroughActions::makeAction(std::initializer_list<QKeySequence> keys) {
    auto* action = new QAction(this);
    action->setShortcuts(QList<QKeySequence>(keys));
    return action;
}

QList<QAction*> WalkthroughActions::actions() const {
    return {m_stepBack, m_stepForward, m_pause, m_restart};
}

QString WalkthroughActions::statusText() const {
    return m_statusText;
}

void WalkthroughActions::retranslate() {
    update();
}

// Writes the texts too, in the language in force.
void WalkthroughActions::update() {
    m_stepBack->setText(tr("Krok &zpět"));
    m_stepForward->setText(tr("Krok &dál"));
    m_restart->setText(tr("Z&novu od začátku"));
    m_stepBack->setEnabled(m_walkthroughs.canStepBack());
    m_stepForward->setEnabled(m_walkthroughs.canStepForward());
    m_pause->setEnabled(m_walkthroughs.canPause());
    m_pause->setText(m_walkthroughs.isPaused() ? tr("P&okračovat") : tr("P&ozastavit"));
    m_restart->setEnabled(m_walkthroughs.canRestart());
    //: In the status bar while the walkthrough is paused.
    const QString status = m_walkthroughs.isPaused() ? tr("pozastaveno") : QString();
    // Emits on a change only: pausing turns the empty text into "pozastaveno" and emits once, and
    // further steps while paused emit nothing. A language change while paused alters the text and
    // emits again.
    if (status != m_statusText) {
        m_statusText = status;
        emit statusTextChanged(m_statusText);
    }
}

bool WalkthroughActions::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event to the focused widget before it tries shortcuts; accepting it makes the
    // key arrive as an ordinary key press. PageUp in the notes thus scrolls instead of stepping
    // back.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && isMovementKey(key->key())) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
