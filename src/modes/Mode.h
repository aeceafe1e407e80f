#pragma once

#include "model/Walkthrough.h"
#include "walkthroughs/WalkthroughGate.h"

#include <QString>

#include <functional>

// One of the window's modes: the practice, an exercise, "Najdi chybu" and
// those to come. At most one is on at a time (ModeSwitch sees to it); while
// on, a mode answers for every command that would move a walkthrough, takes
// the room it needs under the picture and follows the zoom and the language.
// A mode that changes the picture gives it back exactly as it was when it
// leaves.
class Mode : public WalkthroughGate {
  public:
    Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    virtual bool isOn() const = 0;
    // What the status bar and the caption line say while the mode is on:
    // that it is on and how to leave it.
    virtual QString announcement() const = 0;
    // What the mode said of the pupil's last answer, shown in the caption
    // line until a walkthrough moves on; none for a mode with a bar of its
    // own.
    virtual QString answerFeedback() const { return {}; }
    // Turns off, leaving the picture as it was before the mode came on.
    virtual void leave() = 0;
    // Writes every text in the language now in force.
    virtual void retranslate() = 0;
    virtual void setZoomPercent(int percent) { (void)percent; }
    // After every command a walkthrough was given, while the mode is on.
    virtual void walkthroughEvent(Walkthrough walkthrough, WalkthroughEvent event) {
        (void)walkthrough;
        (void)event;
    }
    // The room the mode's bar takes under the picture at a zoom.
    virtual int heightBelowPicture(int zoomPercent) const {
        (void)zoomPercent;
        return 0;
    }

    // While on, everything is let through unless the mode says otherwise.
    bool offers(const WalkthroughRequest& request) const override {
        (void)request;
        return true;
    }
    bool admits(const WalkthroughRequest& request) override { return offers(request); }

    // Installed by the switch that holds the mode: told as a mode begins to
    // turn on, whenever what the mode offers has changed, off included, and
    // when the pupil has answered.
    struct SwitchHandlers {
        std::function<void(Mode&)> turningOn;
        std::function<void(Mode&)> changed;
        std::function<void(Mode&)> answered;
    };
    void setSwitchHandlers(SwitchHandlers handlers) { m_handlers = std::move(handlers); }

  protected:
    // How a mode turns on: the mode on before leaves first, then `how` puts
    // this one's parts in place. Turning on again while on starts afresh:
    // what the walkthroughs did before is not shown as the mode's.
    void turnOn(const std::function<void()>& how) {
        tell(m_handlers.turningOn);
        how();
        offersChanged();
    }
    // Called once the mode is off, and whenever what it offers changes.
    void offersChanged() { tell(m_handlers.changed); }
    // The pupil answered: the mode's feedback is shown.
    void answered() { tell(m_handlers.answered); }

  private:
    void tell(const std::function<void(Mode&)>& handler) {
        if (handler) {
            handler(*this);
        }
    }

    SwitchHandlers m_handlers;
};
