#pragma once

#include "modes/Mode.h"

#include <QObject>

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

    QActionGroup* m_entries;
    std::vector<std::unique_ptr<Mode>> m_modes;
    std::vector<std::pair<QAction*, Mode*>> m_entryModes;
    Mode* m_current = nullptr;
    std::function<void()> m_changedHandler;
};
