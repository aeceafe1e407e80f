/*
 * Builds a submenu with one entry per exercise and registers both entries with the mode switch
 * under the same mode. Choosing an entry enters its exercise, while markStarted works the other
 * way and ticks the entry of an exercise that has started. Titles, texts and status tips are set
 * in retranslate, which the constructor leaves to its caller.
 */
#include "shell/modes/BuildYourselfMenu.h"

#include "modes/BuildYourselfMode.h"
#include "modes/ModeSwitch.h"
#include "shell/window/WindowParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

BuildYourselfMenu::BuildYourselfMenu(WindowParts& window, ModeSwitch& modes,
                                     BuildYourselfMode& exercises)
    : m_window(window), m_menu(new QMenu(window.programMenu())) {
    m_menu->setObjectName(QStringLiteral("buildYourselfMenu"));
    window.programMenu()->addMenu(m_menu);
    // The handler keeps a reference to the exercises, not a copy, so it must not run once they are
    // gone.
    m_chartAction =
        window.addMenuAction(m_menu, QStringLiteral("buildChartAction"), {}, {},
                             [&exercises] { exercises.enter(BuildYourselfMode::Exercise::Chart); });
    m_listingAction =
        window.addMenuAction(m_menu, QStringLiteral("buildListingAction"), {}, {}, [&exercises] {
            exercises.enter(BuildYourselfMode::Exercise::Listing);
        });
    modes.addEntry(m_chartAction, exercises);
    modes.addEntry(m_listingAction, exercises);
}

// The entries outlive the exercises by a moment, as children of the window.
BuildYourselfMenu::~BuildYourselfMenu() {
    // Null for signal and slot cuts every connection from the entry to the main window;
    // connections to other receivers stay.
    for (QAction* action : {m_chartAction, m_listingAction}) {
        QObject::disconnect(action, nullptr, &m_window.mainWindow(), nullptr);
    }
}

// setChecked emits toggled but not triggered, so a handler listening to triggered does not run
// from here.
void BuildYourselfMenu::markStarted(BuildExercise exercise) {
    (exercise == BuildExercise::Chart ? m_chartAction : m_listingAction)->setChecked(true);
}

// The entries' texts are translated with the exercises' own.
void BuildYourselfMenu::retranslate() {
    m_menu->setTitle(QCoreApplication::translate("BuildYourselfMode", "Sestav sám"));
    m_chartAction->setText(QCoreApplication::translate("BuildYourselfMode", "&Diagram"));
    m_chartAction->setStatusTip(QCoreApplication::translate(
        "BuildYourselfMode", "Sestav diagram z bloků a nech si jej zkontrolovat"));
    m_listingAction->setText(QCoreApplication::translate("BuildYourselfMode", "&Program"));
    m_listingAction->setStatusTip(QCoreApplication::translate(
        "BuildYourselfMode", "Seřaď řádky programu a nech si je zkontrolovat"));
}
