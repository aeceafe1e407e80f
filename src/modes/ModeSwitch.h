#pragma once

#include "modes/Mode.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;

// The window's modes in one place: it owns them, keeps at most one on, and
// stands for the one on wherever the window asks a mode (the walkthroughs'
// gate, the zoom, the language, the room under the picture). The menu entries
// that turn modes on form one exclusive group: entering a mode leaves the one
// on, and its entry's check mark goes with it.
class ModeSwitch : public WalkthroughGate {
  public:
    explicit ModeSwitch(QObject* actionParent);
    ~ModeSwitch() override;
    ModeSwitch(const ModeSwitch&) = delete;
    ModeSwitch& operator=(const ModeSwitch&) = delete;

    // Makes a mode and takes it into the switch.
    template <class M, class... Arguments> M& emplace(Arguments&&... arguments) {
        auto mode = std::make_unique<M>(std::forward<Arguments>(arguments)...);
        M& made = *mode;
        adopt(std::move(mode));
        return made;
    }
    // A checkable menu entry that turns `mode` on; its mark shows while the
    // mode is on through it.
    void addEntry(QAction* entry, Mode& mode);

    // The mode on, if any.
    Mode* current() const { return m_current; }
    const std::vector<std::unique_ptr<Mode>>& modes() const { return m_modes; }
    void leaveCurrent();
    // Told whenever a mode turned on or off, or changed what it offers.
    void setChangedHandler(std::function<void()> changed) { m_changedHandler = std::move(changed); }

    // What the window says of the mode on: that it is on and how to leave
    // it; nothing while none is on.
    QString announcement() const;
    // The mode's word on the pupil's last answer, until a walkthrough moves
    // on after it.
    QString answerFeedback() const;
    // Whether the window shows what a walkthrough has done: always while no
    // mode is on; while one is, once the walkthrough has been started or
    // stepped since the mode came on, as what it did before is not the
    // mode's.
    bool shows(Walkthrough walkthrough) const;
    // Told of every event of a walkthrough before the window shows it.
    void walkthroughShown(Walkthrough walkthrough);

    void retranslate();
    void setZoomPercent(int percent);
    void walkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event);
    int heightBelowPicture(int zoomPercent) const;

    bool offers(const WalkthroughRequest& request) const override;
    bool admits(const WalkthroughRequest& request) override;

  private:
    void adopt(std::unique_ptr<Mode> mode);
    void turningOn(Mode& mode);
    void changed(Mode& mode);
    void answered(Mode& mode);

    QActionGroup* m_entries;
    std::vector<std::unique_ptr<Mode>> m_modes;
    std::vector<std::pair<QAction*, Mode*>> m_entryModes;
    Mode* m_current = nullptr;
    std::array<bool, 3> m_shownSinceOn{};
    bool m_answerStands = false;
    std::function<void()> m_changedHandler;
};
