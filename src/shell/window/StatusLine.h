#pragma once

#include <QCoreApplication>
#include <QString>

class ElidingLabel;
class ModeSwitch;
class QMainWindow;
class QSlider;
class WalkthroughActions;
class WalkthroughList;
class WalkthroughStatus;

// The window's status bar: what the walkthroughs have come to, "pozastaveno"
// at its right end while one is paused, the hint of the control under the
// pointer and, for a while, the step time the speed slider was moved to and
// where a picture was saved.
// Its texts belong to the main window's translations.
class StatusLine {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    StatusLine(QMainWindow& window, const WalkthroughList& walkthroughs,
               const WalkthroughActions& stepping, QSlider& speedSlider,
               const WalkthroughStatus& status);

    // While a mode is on it says so first, and of the walkthroughs only what
    // they did since.
    void setModes(const ModeSwitch& modes) { m_modes = &modes; }
    // What it says of the walkthroughs.
    QString walkthroughText() const;
    // Says it again after an event of a walkthrough.
    void showWalkthroughs();
    // Says for a while where the picture was saved.
    void showSavedPicture(const QString& path);
    // Writes its texts in the language now in force.
    void retranslate();

  private:
    QString statusText() const;
    QString walkthroughsStatus() const;
    void showSpeed();

    QMainWindow& m_window;
    const WalkthroughList& m_walkthroughs;
    QSlider& m_speedSlider;
    const WalkthroughStatus& m_status;
    ElidingLabel* m_statusLabel;
    const ModeSwitch* m_modes = nullptr;
};
