#pragma once

#include "shell/results/ResultsKeeper.h"

#include <QCoreApplication>

#include <optional>

class ClassResultsDialog;
class Clock;
class ElidingLabel;
class PupilDialog;
class QAction;
class QMenu;
class QSettings;
class ResultsSettingsDialog;
class WindowParts;

// The window's side of the pupils' results: "Žák…" in the Program menu and
// the pupil's name in the status bar, the "Učitel" submenu with the class's
// table and the results' settings, and the keeper that writes each finished
// activity. A record that cannot be written is said in the status bar.
class ResultsControls {
    Q_DECLARE_TR_FUNCTIONS(ResultsControls)

  public:
    ResultsControls(WindowParts& window, const Clock& clock, QSettings& settings);
    ~ResultsControls();
    ResultsControls(const ResultsControls&) = delete;
    ResultsControls& operator=(const ResultsControls&) = delete;

    // What the modes tell of the pupil's activities.
    ResultsKeeper& keeper() { return m_keeper; }
    const ResultsKeeper& keeper() const { return m_keeper; }
    // The folder given on the command line, for this start only.
    void setFolderForThisStart(const QString& folder);

    void choosePupil();
    void setPupil(const Pupil& pupil);
    // The pupil as the summary and the status bar name them; empty without
    // a name.
    QString pupilText() const;

    void showClassResults();
    void chooseSettings();
    void setSettings(const ResultsSettings& settings);

    PupilDialog* pupilDialog() const { return m_pupilDialog; }
    ClassResultsDialog* classResultsDialog() const { return m_classResults; }
    ResultsSettingsDialog* settingsDialog() const { return m_settingsDialog; }
    ElidingLabel* pupilLabel() const { return m_pupilLabel; }

    void retranslate();

  private:
    void addActions();
    void showPupil();
    void showProblem(const QString& line);

    WindowParts& m_window;
    QSettings& m_settings;
    ResultsKeeper m_keeper;
    ElidingLabel* m_pupilLabel;
    QAction* m_pupilAction = nullptr;
    QMenu* m_teacherMenu = nullptr;
    QAction* m_classResultsAction = nullptr;
    QAction* m_settingsAction = nullptr;
    PupilDialog* m_pupilDialog = nullptr;
    ClassResultsDialog* m_classResults = nullptr;
    ResultsSettingsDialog* m_settingsDialog = nullptr;
};
