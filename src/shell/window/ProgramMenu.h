#pragma once

#include <QCoreApplication>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class WindowParts;
class NumbersDialog;
class QAction;
class QImage;
class QMenu;
class WalkthroughList;
class WalkthroughStatus;

// The Program menu: the three walkthroughs started and stepped, stepping back,
// pausing and restarting, the run's numbers, saving and printing the picture,
// and the end of the program. Its texts belong to the main window's
// translations.
class ProgramMenu {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    ProgramMenu(WindowParts& window, const WalkthroughStatus& walkthroughs);

    QMenu* menu() const { return m_menu; }
    // Writes its texts in the language now in force; the picture has written
    // its own before, and the start entries repeat the hints of its buttons.
    void retranslate();
    // Enables "Krok dál" and the repeated run after an event of a walkthrough.
    void updateActions();

  private:
    void addStartActions();
    void addSteppingActions();
    void addNumbersActions();
    void addPictureActions();
    void retranslateWalkthroughActions();
    void retranslateOtherActions();
    void stepCurrentWalkthrough();
    void updateStepAction();
    void updateRepeatAction();
    void chooseNumbers();
    void savePicture();
    std::optional<std::size_t> chooseSize(const std::vector<QImage>& images);
    QString choosePicturePath();
    void printChart();

    WindowParts& m_window;
    WalkthroughList& m_walkthroughList;
    const WalkthroughStatus& m_walkthroughs;
    QMenu* m_menu;
    std::array<QAction*, 3> m_startActions{};
    QAction* m_stepAction = nullptr;
    QAction* m_numbersAction = nullptr;
    QAction* m_repeatAction = nullptr;
    QAction* m_savePictureAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_quitAction = nullptr;
    NumbersDialog* m_numbersDialog = nullptr;
};
