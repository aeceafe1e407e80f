#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The translation files of translations/, as Qt Linguist keeps them. Every
// text marked for translation in the sources must have a finished English
// translation there: a test run by CTest first updates a copy of the files
// from the sources with lupdate and checks the copy, so a newly marked text
// that nobody translated fails it.
namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    bool plural = false;
    // The translation element's type: empty when finished, else
    // "unfinished", "vanished" or "obsolete".
    QString type;
    QStringList translations;
};

std::string describe(const Message& message) {
    return (message.context + QStringLiteral(" / \"") + message.source + QLatin1Char('"'))
        .toStdString();
}

void readTranslation(QXmlStreamReader& xml, Message& message) {
    message.type = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.plural) {
        message.translations.append(xml.readElementText());
        return;
    }
    while (xml.readNextStartElement()) {
        message.translations.append(xml.readElementText());
    }
}

Message readMessage(QXmlStreamReader& xml, const QString& context) {
    Message message;
    message.context = context;
    message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            readTranslation(xml, message);
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

std::vector<Message> readTsFile(const QString& path, QString* language) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back(readMessage(xml, context));
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The files to check: the ones CTest made up to date from the sources when it
// names them, else the files of translations/ as they are.
QStringList tsFiles() {
    const QString fromEnvironment = qEnvironmentVariable("TRIDENI_TS_FILES");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    const QDir folder(QStringLiteral(TRIDENI_TRANSLATIONS_DIR));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        files.append(folder.filePath(name));
    }
    return files;
}

QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

TEST(TranslationFileTest, EveryMarkedTextHasAFinishedTranslation) {
    const QStringList files = tsFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : files) {
        QString language;
        const std::vector<Message> messages = readTsFile(path, &language);
        EXPECT_FALSE(messages.empty()) << path.toStdString();
        for (const Message& message : messages) {
            EXPECT_EQ(message.type, QString())
                << path.toStdString() << ": " << describe(message)
                << (message.type == QLatin1String("unfinished")
                        ? " is not translated yet"
                        : " is no longer in the sources; update the translations");
            EXPECT_FALSE(message.translations.isEmpty()) << describe(message);
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.isEmpty()) << describe(message);
                EXPECT_EQ(placeholders(translation), placeholders(message.source))
                    << describe(message) << " -> \"" << translation.toStdString() << '"';
            }
        }
    }
}

// The program carries the English translation compiled from the file; a stale
// build of it would show texts of an older file.
TEST(TranslationFileTest, TheBuiltInEnglishTranslationIsTheFile) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/trideni_en.qm")));
    QString language;
    const QString file =
        QDir(QStringLiteral(TRIDENI_TRANSLATIONS_DIR)).filePath(QStringLiteral("trideni_en.ts"));
    for (const Message& message : readTsFile(file, &language)) {
        if (message.plural) {
            for (int n : {1, 2, 5}) {
                const QString translated = english.translate(
                    message.context.toUtf8(), message.source.toUtf8(),
                    message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData(), n);
                EXPECT_FALSE(translated.isEmpty()) << describe(message) << " for " << n;
            }
            continue;
        }
        EXPECT_EQ(english.translate(
                      message.context.toUtf8(), message.source.toUtf8(),
                      message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData()),
                  message.translations.value(0))
            << describe(message);
    }
    EXPECT_EQ(language, QStringLiteral("en"));
}

} // namespace
