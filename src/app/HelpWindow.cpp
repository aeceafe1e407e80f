#include "app/HelpWindow.h"

#include "app/AppIcon.h"
#include "app/ApplicationInfo.h"

#include <QAction>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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

void HelpWindow::showSection(const QString& anchor) {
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
