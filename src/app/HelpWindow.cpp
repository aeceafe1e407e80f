#include "app/HelpWindow.h"

#include "app/AppIcon.h"
#include "app/ApplicationInfo.h"

#include <QAction>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QUrl helpPage{QStringLiteral("qrc:/help/napoveda.html")};

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(title());
    setWindowIcon(AppIcon::icon());
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSource(helpPage);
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

QString HelpWindow::plainText() const {
    return m_browser->toPlainText();
}

QString HelpWindow::title() {
    return QStringLiteral("Nápověda – ") + ApplicationInfo::title();
}
