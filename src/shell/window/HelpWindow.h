#pragma once

#include <QWidget>

class QTextBrowser;

// The program's help in a window of its own beside the main window: one
// page for each language, shipped inside the program; a language switch
// shows the page of the new language. Each section of the page is an
// anchor that the window can be opened at.
class HelpWindow : public QWidget {
  public:
    explicit HelpWindow(QWidget* owner);

    // Shows and raises the window at a section; an empty anchor is the top.
    void showSection(const QString& anchor);
    QString plainText() const;

    static QString title();
    // Anchors of the page's sections that the menus open directly.
    static QString keysSection() { return QStringLiteral("klavesy"); }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void placeBesideOwner();
    int sectionTop(const QString& anchor) const;

    QTextBrowser* m_browser;
    bool m_placed = false;
};
