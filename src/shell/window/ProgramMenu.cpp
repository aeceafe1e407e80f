/*
 * Builds the Program menu, keeps its step and repeat entries enabled in line with the
 * walkthroughs, and carries out the commands for choosing numbers, saving the picture and
 * printing. The constructor makes the actions without texts, so retranslate() has to run before
 * the menu is of use, and again after a language change. The walkthroughs are driven through the
 * shared list, while the status object tells which of them is current. MainWindow reports
 * walkthrough events and mode changes by calling updateActions(). Saving passes from rendered
 * images through two dialogs to the file.
 */
#include "shell/window/ProgramMenu.h"

#include "app/WalkthroughActions.h"
#include "shell/window/WindowParts.h"
#include "texts/ApplicationInfo.h"

#include "export/PictureExport.h"
#include "export/PicturePrint.h"
#include "picture/PictureZoom.h"
#include "picture/Stage.h"
#include "shell/dialogs/NumbersDialog.h"
#include "texts/WalkthroughStatus.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"
#include <QMainWindow>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

// The menu is made without texts: retranslate() writes them.
ProgramMenu::ProgramMenu(WindowParts& window, const WalkthroughStatus& walkthroughs)
    : m_window(window), m_walkthroughList(window.walkthroughs()), m_walkthroughs(walkthroughs),
      m_menu(window.mainWindow().menuBar()->addMenu(QString())) {
    // The order and the separators made here are provisional: MainWindow lays the menu out by the
    // MenuLayout table after the modes and results are created. The object names must match that
    // table, or the entry ends up at the bottom.
    addStartActions();
    m_menu->addSeparator();
    m_stepAction =
        window.addMenuAction(m_menu, QStringLiteral("stepAction"), {}, QKeySequence(Qt::Key_F8),
                             [this] { stepCurrentWalkthrough(); });
    addSteppingActions();
    m_menu->addSeparator();
    addNumbersActions();
    m_menu->addSeparator();
    addPictureActions();
    m_menu->addSeparator();
    // Quitting closes the window, so MainWindow::closeEvent() runs and the help window is closed
    // too.
    m_quitAction = window.addMenuAction(m_menu, QStringLiteral("quitAction"), {},
                                        QKeySequence(Qt::CTRL | Qt::Key_Q),
                                        [&window] { window.mainWindow().close(); });
    // The repeat entry got its first state in addNumbersActions(); this gives the step entry its
    // own before any walkthrough event arrives.
    updateStepAction();
}

// Each start entry does what the picture's own start button does.
void ProgramMenu::addStartActions() {
    const struct {
        Walkthrough walkthrough;
        const char* objectName;
    } starts[] = {
        {Walkthrough::Construction, "constructionAction"},
        {Walkthrough::Listing, "listingAction"},
        {Walkthrough::Run, "runAction"},
    };
    for (const auto& start : starts) {
        WalkthroughList& walkthroughs = m_walkthroughList;
        const Walkthrough walkthrough = start.walkthrough;
        // The slot is the enum's value, and retranslateWalkthroughActions() turns the slot back
        // into a Walkthrough, so the two must agree. The handler copies the walkthrough, because
        // the loop's variable is gone when the entry is chosen; the captured reference is to the
        // window's list, which stays.
        m_startActions[static_cast<std::size_t>(start.walkthrough)] = m_window.addMenuAction(
            m_menu, QString::fromLatin1(start.objectName), {}, {},
            [&walkthroughs, walkthrough] { walkthroughs.start(walkthrough); });
    }
}

// Step back, pause and restart act on the walkthrough that "Krok dál" steps;
// the picture answers their keys itself, the menu shows them.
void ProgramMenu::addSteppingActions() {
    const WalkthroughActions& stepping = m_window.walkthroughActions();
    const struct {
        QAction* action;
        const char* objectName;
    } items[] = {
        {stepping.stepBackAction(), "stepBackAction"},
        {stepping.pauseAction(), "pauseAction"},
        {stepping.restartAction(), "restartAction"},
    };
    for (const auto& item : items) {
        // These actions come from the picture's WalkthroughActions, not from addMenuAction(), so
        // their object names are set here for MenuLayout to find them. Adding them to the menu
        // does not make the menu their owner.
        item.action->setObjectName(QString::fromLatin1(item.objectName));
        m_menu->addAction(item.action);
    }
}

// Where the run's numbers come from, and the last run again on its numbers.
void ProgramMenu::addNumbersActions() {
    m_numbersAction =
        m_window.addMenuAction(m_menu, QStringLiteral("numbersAction"), {},
                               QKeySequence(Qt::CTRL | Qt::Key_E), [this] { chooseNumbers(); });
    WalkthroughList& walkthroughs = m_walkthroughList;
    m_repeatAction =
        m_window.addMenuAction(m_menu, QStringLiteral("repeatAction"), {}, QKeySequence(Qt::Key_R),
                               [&walkthroughs] { walkthroughs.repeatRun(); });
    updateRepeatAction();
}

void ProgramMenu::addPictureActions() {
    m_savePictureAction =
        m_window.addMenuAction(m_menu, QStringLiteral("savePictureAction"), {},
                               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePicture(); });
    m_printAction =
        m_window.addMenuAction(m_menu, QStringLiteral("printAction"), {},
                               QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printChart(); });
}

void ProgramMenu::retranslate() {
    // The numbers dialog writes its texts when it is made: it is made again
    // in the new language when next opened.
    if (m_numbersDialog != nullptr && !m_numbersDialog->isVisible()) {
        // Nothing chosen is lost, since chooseNumbers() fills the dialog from the run's model at
        // each opening. The pointer must be cleared, because a null pointer is what makes
        // chooseNumbers() build a new dialog.
        delete m_numbersDialog;
        m_numbersDialog = nullptr;
    }
    m_menu->setTitle(tr("&Program"));
    retranslateWalkthroughActions();
    retranslateOtherActions();
}

void ProgramMenu::retranslateWalkthroughActions() {
    // QT_TR_NOOP marks the texts for extraction, as tr() below sees just a variable; the
    // translation itself happens there. The order must follow the values of Walkthrough, which
    // index both this table and m_startActions.
    const char* const startTexts[] = {QT_TR_NOOP("&Tvorba algoritmu"),
                                      QT_TR_NOOP("&Program v Delphi"),
                                      QT_TR_NOOP("&Animovaný výpočet")};
    for (std::size_t k = 0; k < m_startActions.size(); ++k) {
        m_startActions[k]->setText(tr(startTexts[k]));
        // The hint is the tooltip of the picture's start button, so the picture has to be in the
        // new language first. MainWindow::event() sees to that by passing the language change on
        // before it rewrites its own texts.
        m_startActions[k]->setStatusTip(m_window.startHint(static_cast<Walkthrough>(k)));
    }
    m_stepAction->setText(tr("Krok &dál"));
    m_stepAction->setStatusTip(
        tr("Provede jeden krok ukázky, která byla spuštěna nebo krokována naposledy"));
    // Only the status tips of these three shared actions are written here; their captions are left
    // as they are.
    const WalkthroughActions& stepping = m_window.walkthroughActions();
    stepping.stepBackAction()->setStatusTip(
        tr("Vrátí ukázku přesně do stavu po předchozím kroku a pozastaví ji"));
    stepping.pauseAction()->setStatusTip(
        tr("Pozastaví samočinné kroky ukázky, nebo je nechá pokračovat"));
    stepping.restartAction()->setStatusTip(
        tr("Spustí ukázku znovu od začátku; výpočet si ponechá svá čísla"));
}

void ProgramMenu::retranslateOtherActions() {
    m_numbersAction->setText(tr("Čí&sla…"));
    m_numbersAction->setStatusTip(tr("Zvolí, odkud vezme animovaný výpočet svá čísla"));
    m_repeatAction->setText(tr("Opakovat s&e stejnými čísly"));
    m_repeatAction->setStatusTip(
        tr("Spustí animovaný výpočet znovu se stejnými čísly jako posledně"));
    m_savePictureAction->setText(tr("&Uložit obrázek…"));
    m_savePictureAction->setStatusTip(tr("Uloží obraz programu, jak právě vypadá, jako obrázek"));
    m_printAction->setText(tr("T&isk…"));
    m_printAction->setStatusTip(tr("Vytiskne hotový vývojový diagram s výpisem na jednu stránku"));
    m_quitAction->setText(tr("&Konec"));
    m_quitAction->setStatusTip(tr("Ukončí program"));
}

// Called after a walkthrough event or a mode change, as either may alter what can be stepped or
// repeated. When the last step ends a walkthrough and its button is disabled, for example, the
// step entry goes grey with it.
void ProgramMenu::updateActions() {
    updateStepAction();
    updateRepeatAction();
}

void ProgramMenu::stepCurrentWalkthrough() {
    const auto current = m_walkthroughs.current();
    // Repeats the condition of updateStepAction(), so a call made when there is no current
    // walkthrough, or when its button cannot be used, does nothing.
    if (current && m_walkthroughList.canStepByButton(*current)) {
        m_walkthroughList.stepByButton(*current);
    }
}

// "Krok dál" in the menu can be used exactly when the button it stands for can.
void ProgramMenu::updateStepAction() {
    const auto current = m_walkthroughs.current();
    // The optional is tested first, so it is never dereferenced while empty; with no current
    // walkthrough the entry is disabled.
    m_stepAction->setEnabled(current && m_walkthroughList.canStepByButton(*current));
}

void ProgramMenu::updateRepeatAction() {
    m_repeatAction->setEnabled(m_walkthroughList.canRepeatRun());
}

// The choice in force is shown; only a confirmed one replaces it.
void ProgramMenu::chooseNumbers() {
    if (m_numbersDialog == nullptr) {
        m_numbersDialog = new NumbersDialog(&m_window.mainWindow());
        // Connected once for each dialog made, so one confirmation sets the choice once. The
        // connection goes with the dialog when retranslate() deletes it.
        QObject::connect(m_numbersDialog, &QDialog::accepted, &m_window.mainWindow(), [this] {
            m_walkthroughList.run().setNumberChoice(m_numbersDialog->choice());
        });
    }
    // Set at every opening, so edits left over from a cancelled dialog do not come back. open()
    // returns at once, and the result arrives later through the accepted signal.
    m_numbersDialog->setChoice(m_walkthroughList.run().model().numberChoice());
    m_numbersDialog->open();
}

// The picture is taken as it stands when the command is given, at every
// size offered, so the walkthrough going on behind the dialogs changes nothing.
void ProgramMenu::savePicture() {
    PictureZoom& zoom = m_window.stage().zoom;
    // The export gets the zoom as a pair of functions, one to read it and one to set it, and so
    // needs no knowledge of PictureZoom.
    const PictureExport::ZoomablePicture picture{
        m_window.stage().picture, [&zoom] { return zoom.percent(); },
        [&zoom](int percent) { zoom.setPercent(percent); }};
    std::vector<QImage> images;
    for (const int scale : PictureExport::scales) {
        images.push_back(PictureExport::render(picture, scale));
    }
    // The result is an index into images, which has one image for each scale in the same order.
    // Cancelling here or in the file dialog ends the command with nothing written.
    const std::optional<std::size_t> size = chooseSize(images);
    if (!size) {
        return;
    }
    const QString path = choosePicturePath();
    if (path.isEmpty()) {
        return;
    }
    // write() returns a value only on failure. The warning then takes the place of the status bar
    // message, which must not name a file that was not saved.
    if (const auto failure = PictureExport::write(images.at(*size), path)) {
        QMessageBox::warning(&m_window.mainWindow(), tr("Uložit obrázek"),
                             PictureExport::failureSentence(*failure, path));
        return;
    }
    m_window.showSavedPicture(path);
}

// Which of the images to save, offered by their scale and size in pixels.
std::optional<std::size_t> ProgramMenu::chooseSize(const std::vector<QImage>& images) {
    QStringList sizes;
    // An image of 1600 by 1200 pixels at scale 2 is offered as "2× (1600 × 1200 bodů)". The images
    // must not outnumber the scales, or at() throws.
    for (std::size_t k = 0; k < images.size(); ++k) {
        //: %1 is the scale, %2 × %3 the picture's size in pixels.
        sizes << tr("%1× (%2 × %3 bodů)")
                     .arg(PictureExport::scales.at(k))
                     .arg(images[k].width())
                     .arg(images[k].height());
    }
    const auto preset = std::find(PictureExport::scales.begin(), PictureExport::scales.end(),
                                  PictureExport::defaultScale);
    bool chosen = false;
    // The false argument makes the list uneditable, so the text returned is one of the labels and
    // indexOf() below finds it. The default scale's position in the list is preselected.
    const QString size = QInputDialog::getItem(
        &m_window.mainWindow(), tr("Uložit obrázek"), tr("Velikost obrázku:"), sizes,
        static_cast<int>(preset - PictureExport::scales.begin()), false, &chosen);
    // The flag decides, not the text: a cancelled getItem() still returns an item's label.
    if (!chosen) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(sizes.indexOf(size));
}

// Where to save the picture; empty when the dialog was cancelled. The name's
// suffix chooses the format; a name typed without one gets the suffix of the
// format chosen in the dialog.
QString ProgramMenu::choosePicturePath() {
    const QStringList filters = {tr("Obrázek PNG (*.png)"), tr("Obrázek JPEG (*.jpg *.jpeg)"),
                                 tr("Obrázek BMP (*.bmp)")};
    QString chosenFilter = filters.first();
    // chosenFilter goes in as the PNG filter to preselect it and comes back as the one the user
    // picked.
    QString path =
        QFileDialog::getSaveFileName(&m_window.mainWindow(), tr("Uložit obrázek"),
                                     QDir::home().filePath(QStringLiteral("trideni.png")),
                                     filters.join(QStringLiteral(";;")), &chosenFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        // Takes the first pattern of the filter: the name "obr" with "Obrázek JPEG (*.jpg *.jpeg)"
        // chosen gives ".jpg" and so "obr.jpg". Translations of the filters must therefore keep
        // their patterns; without a match nothing is appended.
        const QRegularExpression firstSuffix(QStringLiteral("\\*(\\.\\w+)"));
        path += firstSuffix.match(chosenFilter).captured(1);
    }
    return path;
}

void ProgramMenu::printChart() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ApplicationInfo::title());
    // The dialog writes the user's settings straight into the printer object, which is declared
    // first so that it outlives the dialog.
    QPrintDialog dialog(&printer, &m_window.mainWindow());
    if (dialog.exec() == QDialog::Accepted) {
        // The date is read after the dialog is confirmed, so it is the day of printing even if the
        // dialog stood open past midnight.
        PicturePrint::print(printer, QDate::currentDate());
    }
}
