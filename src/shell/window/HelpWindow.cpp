#include "shell/window/HelpWindow.h"

#include "app/AppIcon.h"
#include "shell/window/WindowFitting.h"
#include "texts/ApplicationInfo.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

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
// so that the picture stays in view while the help is read. Its frame is not
// known before the window manager has framed it: it is taken to be as wide as
// the main window's, and the whole frame stays on the screen.
void HelpWindow::placeBesideOwner() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect ownerFrame = owner->frameGeometry();
    const QRect ownerInside = owner->geometry();
    const QMargins frame(
        ownerInside.left() - ownerFrame.left(), ownerInside.top() - ownerFrame.top(),
        ownerFrame.right() - ownerInside.right(), ownerFrame.bottom() - ownerInside.bottom());
    const QRect placed =
        WindowFitting::frameBeside(ownerFrame, size(), frame, screen->availableGeometry());
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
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
        return;
    }
    // The browser's own scroll to the anchor brings the scroll range up to
    // the page as now laid out; it leaves the heading's top at the edge.
    m_browser->scrollToAnchor(anchor);
    m_browser->verticalScrollBar()->setValue(sectionTop(anchor));
}

// Where the section's heading begins, the room above it included, so that
// the whole heading stands at the top of the window.
int HelpWindow::sectionTop(const QString& anchor) const {
    const QTextDocument* page = m_browser->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                const QRectF box = page->documentLayout()->blockBoundingRect(block);
                return static_cast<int>(std::floor(box.top() - block.blockFormat().topMargin()));
            }
        }
    }
    return 0;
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
