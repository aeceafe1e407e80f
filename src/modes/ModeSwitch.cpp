/*
 * Holds the modes and passes the window's calls to the one that is on; with none on, requests are
 * let through and texts are empty. A mode reports back through the handlers set in adopt:
 * turningOn comes before it sets itself up, changed after that and again once it is off. So
 * m_current is set in the first and cleared in the second, and leaving a mode needs no clearing by
 * the caller.
 */
#include "modes/ModeSwitch.h"

#include <QAction>
#include <QActionGroup>

ModeSwitch::ModeSwitch(QObject* actionParent) : m_entries(new QActionGroup(actionParent)) {
    // Lets the checked entry be unchecked by choosing it again, which plain Exclusive refuses.
    m_entries->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

// The modes go first, the one on included, without turning anything off:
// the window they would give the picture back to is going as well.
ModeSwitch::~ModeSwitch() {
    m_current = nullptr;
    for (const auto& mode : m_modes) {
        // The handlers capture this switch, so a mode reporting while it is destroyed must not
        // reach it.
        mode->setSwitchHandlers({});
    }
    m_modes.clear();
}

void ModeSwitch::adopt(std::unique_ptr<Mode> mode) {
    mode->setSwitchHandlers({[this](Mode& on) { turningOn(on); },
                             [this](Mode& changedMode) { changed(changedMode); },
                             [this](Mode& answering) { answered(answering); }});
    m_modes.push_back(std::move(mode));
}

void ModeSwitch::addEntry(QAction* entry, Mode& mode) {
    entry->setCheckable(true);
    m_entries->addAction(entry);
    m_entryModes.emplace_back(entry, &mode);
}

void ModeSwitch::turningOn(Mode& mode) {
    if (m_current != nullptr && m_current != &mode) {
        // This re-enters changed for the old mode, which clears m_current and its marks before the
        // new mode is stored.
        m_current->leave();
    }
    m_current = &mode;
    // Cleared before the mode sets itself up, so a walkthrough it starts while doing so counts as
    // shown.
    m_shownSinceOn.fill(false);
    m_answerStands = false;
}

// A mode gone off takes its entries' marks with it.
void ModeSwitch::changed(Mode& mode) {
    if (!mode.isOn()) {
        // A mode that is off may report while another is on; that one stays current.
        if (m_current == &mode) {
            m_current = nullptr;
        }
        for (const auto& [entry, owner] : m_entryModes) {
            if (owner == &mode) {
                entry->setChecked(false);
            }
        }
    }
    if (m_changedHandler) {
        m_changedHandler();
    }
}

void ModeSwitch::answered(Mode& mode) {
    if (&mode != m_current) {
        return;
    }
    m_answerStands = true;
    if (m_changedHandler) {
        m_changedHandler();
    }
}

QString ModeSwitch::announcement() const {
    return m_current != nullptr ? m_current->announcement() : QString();
}

QString ModeSwitch::answerFeedback() const {
    return m_current != nullptr && m_answerStands ? m_current->answerFeedback() : QString();
}

bool ModeSwitch::shows(Walkthrough walkthrough) const {
    return m_current == nullptr || m_shownSinceOn.at(static_cast<std::size_t>(walkthrough));
}

void ModeSwitch::walkthroughShown(Walkthrough walkthrough) {
    m_shownSinceOn.at(static_cast<std::size_t>(walkthrough)) = true;
    m_answerStands = false;
}

void ModeSwitch::leaveCurrent() {
    if (m_current != nullptr) {
        m_current->leave();
    }
}

// Every mode writes its menu entries, also while off.
void ModeSwitch::retranslate() {
    for (const auto& mode : m_modes) {
        mode->retranslate();
    }
}

// A mode's bar keeps its size at every zoom, also while hidden.
void ModeSwitch::setZoomPercent(int percent) {
    for (const auto& mode : m_modes) {
        mode->setZoomPercent(percent);
    }
}

void ModeSwitch::walkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event) {
    if (m_current != nullptr) {
        // The mode may leave during this call, as PracticeMode does when another walkthrough
        // starts, so m_current can be null afterwards.
        m_current->walkthroughEvent(walkthrough, event);
    }
}

int ModeSwitch::heightBelowPicture(int zoomPercent) const {
    return m_current != nullptr ? m_current->heightBelowPicture(zoomPercent) : 0;
}

bool ModeSwitch::offers(const WalkthroughRequest& request) const {
    return m_current == nullptr || m_current->offers(request);
}

bool ModeSwitch::admits(const WalkthroughRequest& request) {
    // Unlike offers, this may act: PracticeMode records a revealed answer here, so ask once per
    // command.
    return m_current == nullptr || m_current->admits(request);
}
