#include "shell/window/MenuLayout.h"
#include "MainWindowFixture.h"

#include <QMenu>

#include <string>
#include <vector>

namespace {

std::vector<std::string> entriesOf(const QMenu& menu) {
    std::vector<std::string> entries;
    for (const QAction* entry : menu.actions()) {
        entries.push_back(entry->isSeparator() ? std::string()
                                               : MenuLayout::entryName(*entry).toStdString());
    }
    return entries;
}

std::vector<std::string> namesOf(MenuLayout::Layout layout) {
    return {layout.begin(), layout.end()};
}

} // namespace

class MenuLayoutWindowTest : public MainWindowFixture {};

// Each menu stands exactly as its layout says, whichever part added which
// entry: nothing missing, nothing unnamed, the separators where they belong.
TEST_F(MenuLayoutWindowTest, TheMenusStandAsTheirLayoutsSay) {
    EXPECT_EQ(entriesOf(*window->programMenu()), namesOf(MenuLayout::programMenu()));
    EXPECT_EQ(entriesOf(*window->viewMenu()), namesOf(MenuLayout::viewMenu()));
}

// An entry that no layout names goes last, and a named one that no part has
// added leaves no gap.
TEST(MenuLayoutTest, UnnamedEntriesGoLastAndMissingOnesLeaveNoGap) {
    QMenu menu;
    for (const char* name : {"extra", "b", "a"}) {
        menu.addAction(QString::fromLatin1(name))->setObjectName(QString::fromLatin1(name));
    }
    menu.addSeparator();
    static constexpr const char* layout[] = {"a", "", "missing", "b"};
    MenuLayout::arrange(menu, layout);
    EXPECT_EQ(entriesOf(menu), (std::vector<std::string>{"a", "", "b", "extra"}));
}
