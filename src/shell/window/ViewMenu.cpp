/*
 * Builds the menu's entries once, without texts, and wires them to the window and the language
 * switcher. A handler reads the window's present state when it runs and asks the window for the
 * new one; nothing here keeps a copy of the zoom, the bars or full screen. The ticks come back by
 * setBarsShown() and setFullScreen(), and for the languages by retranslate(). Until retranslate()
 * has run, the menu's title and most entries are blank. The actions hold references to the window
 * and the switcher, so both must outlive them.
 */
#include "shell/window/ViewMenu.h"

#include "shell/window/LanguageSwitcher.h"
#include "shell/window/WindowParts.h"

#include "shell/window/ZoomSteps.h"
#include <QMainWindow>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// The menu is made without texts: retranslate() writes them.
ViewMenu::ViewMenu(WindowParts& window, LanguageSwitcher& languages)
    : m_window(window), m_languages(languages),
      m_menu(window.mainWindow().menuBar()->addMenu(QString())) {
    addBarsAction();
    m_menu->addSeparator();
    addZoomActions();
    m_menu->addSeparator();
    addFullScreenActions();
    m_menu->addSeparator();
    addLanguageMenu();
}

// The handler negates what the window reports, not the entry's tick, which Qt has already flipped
// by the time a checkable action is triggered. With the bars shown it asks for false, whatever the
// tick says.
void ViewMenu::addBarsAction() {
    WindowParts& window = m_window;
    m_barsAction = window.addMenuAction(m_menu, QStringLiteral("barsAction"), {},
                                        QKeySequence(Qt::CTRL | Qt::Key_M),
                                        [&window] { window.setBarsShown(!window.barsShown()); });
    m_barsAction->setCheckable(true);
}

void ViewMenu::addZoomActions() {
    WindowParts& window = m_window;
    // The zoom is read at each use, so a change made elsewhere counts too: at 100 this asks for
    // 125, at 300 for 300 again.
    m_zoomInAction = window.addMenuAction(
        m_menu, QStringLiteral("zoomInAction"), {}, QKeySequence(Qt::CTRL | Qt::Key_Plus),
        [&window] { window.setZoomPercent(ZoomSteps::larger(window.zoomPercent())); });
    // Where + needs the shift key, Ctrl and the key with = on it zoom in too.
    m_zoomInAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOutAction = window.addMenuAction(
        m_menu, QStringLiteral("zoomOutAction"), {}, QKeySequence(Qt::CTRL | Qt::Key_Minus),
        [&window] { window.setZoomPercent(ZoomSteps::smaller(window.zoomPercent())); });
    m_zoomResetAction = window.addMenuAction(
        m_menu, QStringLiteral("zoomResetAction"), {}, QKeySequence(Qt::CTRL | Qt::Key_0),
        [&window] { window.setZoomPercent(ZoomSteps::normal); });
}

void ViewMenu::addFullScreenActions() {
    WindowParts& window = m_window;
    // The same entry enters and leaves full screen, again by negating the window's own state.
    m_fullScreenAction = window.addMenuAction(
        m_menu, QStringLiteral("fullScreenAction"), {}, QKeySequence(Qt::Key_F11),
        [&window] { window.setPictureFullScreen(!window.isPictureFullScreen()); });
    m_fullScreenAction->setCheckable(true);
    // Esc leaves full screen and does nothing otherwise.
    m_leaveFullScreenAction = new QAction(&window.mainWindow());
    m_leaveFullScreenAction->setObjectName(QStringLiteral("leaveFullScreenAction"));
    m_leaveFullScreenAction->setShortcut(QKeySequence(Qt::Key_Escape));
    // A disabled action does not react to its shortcut, so Esc is taken only after
    // setFullScreen(true) has enabled this one.
    m_leaveFullScreenAction->setEnabled(false);
    QObject::connect(m_leaveFullScreenAction, &QAction::triggered, &window.mainWindow(),
                     [&window] { window.setPictureFullScreen(false); });
    // This action stands in no menu, and Qt listens for a shortcut only once its action belongs to
    // a widget; without this line Esc would do nothing here.
    window.mainWindow().addAction(m_leaveFullScreenAction);
}

// Named in both languages, and each language in its own: whoever cannot read
// the language in force still finds the way to the other.
void ViewMenu::addLanguageMenu() {
    QMenu* languageMenu = m_menu->addMenu(QStringLiteral("&Jazyk / Language"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    // A QActionGroup is exclusive by default, so ticking one language unticks the other.
    auto* group = new QActionGroup(&m_window.mainWindow());
    const auto addLanguage = [&](const char* objectName, const QString& text,
                                 LanguageSwitcher::Language language) {
        QAction* action = languageMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setCheckable(true);
        group->addAction(action);
        // This handler outlives the function, so it holds the switcher itself and a copy of the
        // language. The outer lambda may capture locals by reference because it is called only
        // within this function.
        QObject::connect(
            action, &QAction::triggered, &m_window.mainWindow(),
            [&languages = m_languages, language] { languages.chooseLanguage(language); });
        return action;
    };
    m_czechAction =
        addLanguage("czechAction", QStringLiteral("&Česky"), LanguageSwitcher::Language::Czech);
    m_englishAction = addLanguage("englishAction", QStringLiteral("&English"),
                                  LanguageSwitcher::Language::English);
}

// Needs every action to exist already, so it can run only after the constructor. The language
// entries keep their fixed texts and get only their ticks here.
void ViewMenu::retranslate() {
    m_menu->setTitle(tr("&Zobrazení"));
    m_barsAction->setText(tr("&Nabídka a stavový řádek"));
    m_barsAction->setStatusTip(
        tr("Skryje nebo ukáže nabídku a stavový řádek; když jsou skryté, vrátí je Ctrl+M"));
    m_zoomInAction->setText(tr("&Zvětšit"));
    m_zoomOutAction->setText(tr("Z&menšit"));
    m_zoomResetAction->setText(tr("&Skutečná velikost (100 %)"));
    m_fullScreenAction->setText(tr("&Celá obrazovka"));
    m_fullScreenAction->setStatusTip(
        tr("Obraz v největším zvětšení, které se vejde na obrazovku; zpět vede Esc nebo F11"));
    // Setting a tick from code emits toggled, not triggered, so this does not choose the language
    // a second time.
    m_czechAction->setChecked(m_languages.language() == LanguageSwitcher::Language::Czech);
    m_englishAction->setChecked(m_languages.language() == LanguageSwitcher::Language::English);
}

void ViewMenu::setBarsShown(bool shown) {
    m_barsAction->setChecked(shown);
}

// While the picture fills the screen, the bars' entry is disabled, and with it its shortcut
// Ctrl+M; leaving full screen enables it again and turns Esc off.
void ViewMenu::setFullScreen(bool fullScreen) {
    m_fullScreenAction->setChecked(fullScreen);
    m_leaveFullScreenAction->setEnabled(fullScreen);
    m_barsAction->setEnabled(!fullScreen);
}
