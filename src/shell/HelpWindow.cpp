#include "shell/HelpWindow.h"

#include "app/AppIcon.h"
#include "shell/ApplicationInfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each language has a page of its own.
QUrl helpPage() {
    //: The help page of this language, shipped inside the program.
    return QUrl(QCoreApplication::translate("HelpWindow", "qrc:/help/napoveda.html"));
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(title());
    setWindowIcon(AppIcon::icon());
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSource(helpPage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    auto* closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
    resize(660, 600);
}

// Opened the first time beside the main window, as far as the screen allows,
// so that the picture stays in view while the help is read.
void HelpWindow::placeBesideOwner() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    const int left = std::min(ownerFrame.right() + 1, available.right() + 1 - width());
    move(std::max(left, available.left()), std::max(ownerFrame.top(), available.top()));
}

void HelpWindow::showSection(const QString& anchor) {
    if (!m_placed) {
        placeBesideOwner();
        m_placed = true;
    }
    // Shown first: a hidden browser has no layout to scroll in.
    show();
    raise();
    activateWindow();
    if (anchor.isEmpty()) {
        m_browser->verticalScrollBar()->setValue(0);
    } else {
        m_browser->scrollToAnchor(anchor);
    }
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(title());
        m_browser->setSource(helpPage());
    }
    QWidget::changeEvent(event);
}

QString HelpWindow::plainText() const {
    return m_browser->toPlainText();
}

QString HelpWindow::title() {
    //: The help window's title; the program's name follows.
    return QCoreApplication::translate("HelpWindow", "Nápověda – ") + ApplicationInfo::title();
}
