#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

// The help page and the manual page come in Czech and in English, each
// written by hand. A feature described in one language and not in the other
// shows as an option, a key or a section that only one of them has.
namespace {

QString contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QStringList sorted(QSet<QString> set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// The first group of every match, each once, in order.
QString found(const QString& text, const QString& pattern) {
    const QRegularExpression expression(pattern);
    QSet<QString> matches;
    for (const auto& match : expression.globalMatch(text)) {
        matches.insert(match.captured(1));
    }
    return sorted(matches).join(' ');
}

// Keys the way both languages write them: F keys and combinations with Ctrl
// or Shift. Alt with a menu's letter differs between the languages.
const QString keyPattern = QStringLiteral("\\b((?:Ctrl|Shift)\\+(?:\\w+|[-+=])|F\\d{1,2})\\b");

struct PagePair {
    QString czech;
    QString english;
};

PagePair helpPages() {
    return {contentsOf(QStringLiteral(":/help/napoveda.html")),
            contentsOf(QStringLiteral(":/help/help_en.html"))};
}

PagePair manualPages() {
    const QString folder = QStringLiteral(TRIDENI_DATA_DIR);
    // The manual pages write a dash as "\-".
    QString czech = contentsOf(folder + QStringLiteral("/trideni.cs.1"));
    QString english = contentsOf(folder + QStringLiteral("/trideni.1"));
    return {czech.replace(QStringLiteral("\\-"), QStringLiteral("-")),
            english.replace(QStringLiteral("\\-"), QStringLiteral("-"))};
}

TEST(HelpPagesTest, BothHelpPagesHaveTheSameSectionsAndLinks) {
    const PagePair pages = helpPages();
    for (const QString& pattern :
         {QStringLiteral("<a name=\"([^\"]+)\""), QStringLiteral("<a href=\"#([^\"]+)\"")}) {
        EXPECT_EQ(found(pages.english, pattern).toStdString(),
                  found(pages.czech, pattern).toStdString());
    }
    EXPECT_EQ(pages.english.count(QStringLiteral("<tr>")),
              pages.czech.count(QStringLiteral("<tr>")))
        << "the tables have different rows";
}

TEST(HelpPagesTest, BothLanguagesNameTheSameOptionsAndKeys) {
    // An option stands after a space, a bracket, a tag or a quotation mark;
    // a hyphen inside a word ("Má-li") is none.
    const QString optionPattern = QStringLiteral("(?:^|[\\s(>\"„“])(--?[a-z][a-z-]*)");
    for (const PagePair& pages : {helpPages(), manualPages()}) {
        EXPECT_EQ(found(pages.english, optionPattern).toStdString(),
                  found(pages.czech, optionPattern).toStdString());
        EXPECT_EQ(found(pages.english, keyPattern).toStdString(),
                  found(pages.czech, keyPattern).toStdString());
    }
}

} // namespace
