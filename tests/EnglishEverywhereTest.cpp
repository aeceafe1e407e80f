#include "MainWindowFixture.h"

#include "modes/BuildYourselfMode.h"
#include "shell/dialogs/NumbersDialog.h"
#include "shell/window/HelpWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTranslator>

// The whole program in English: every text it asks the translations for while
// a person goes through all it offers has an English translation, and no
// Czech word stands in any control, menu, hint or the status bar. The file
// test sees only texts that lupdate finds in the sources; this one also sees
// the texts looked up in a way lupdate cannot follow.
namespace {

using Language = LanguageSwitcher::Language;

// Stands first in the chain of translators and notes every text of the
// program's own that the English translation lacks; Qt's own texts (contexts
// starting with Q) come from Qt's translations.
class RecordingTranslator : public QTranslator {
  public:
    RecordingTranslator() {
        [[maybe_unused]] const bool loaded = m_english.load(QStringLiteral(":/i18n/trideni_en.qm"));
        Q_ASSERT(loaded);
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString translated = m_english.translate(context, sourceText, disambiguation, n);
        const bool programsOwn = context != nullptr && context[0] != 'Q';
        if (translated.isEmpty() && programsOwn && sourceText != nullptr && sourceText[0] != 0) {
            m_missing.insert(QString::fromUtf8(context) + QStringLiteral(" / ") +
                             QString::fromUtf8(sourceText));
        }
        return translated;
    }
    bool isEmpty() const override { return false; }

    QStringList missing() const {
        QStringList list(m_missing.begin(), m_missing.end());
        list.sort();
        return list;
    }

  private:
    QTranslator m_english;
    mutable QSet<QString> m_missing;
};

// Letters of Czech words that English never has. The language menu names
// Czech in Czech on purpose.
bool looksCzech(QString text) {
    static const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    text.remove(QStringLiteral("&Česky")).remove(QStringLiteral("Česky"));
    return text.contains(czechLetter);
}

class EnglishEverywhereTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        languages.setLanguage(Language::English);
        QCoreApplication::installTranslator(&recorder);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&recorder);
        MainWindowFixture::TearDown();
    }

    // Every text a person can read in the window and its dialogs now, each
    // with where it stands.
    void collectShownTexts() {
        const auto note = [this](const QObject* where, const QString& text) {
            if (!text.isEmpty()) {
                shown.insert(text, where->metaObject()->className() + QStringLiteral(" ") +
                                       where->objectName());
            }
        };
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window.get();
        for (const QWidget* widget : widgets) {
            note(widget, widget->windowTitle());
            note(widget, widget->toolTip());
            note(widget, widget->statusTip());
            note(widget, widget->accessibleName());
            note(widget, widget->accessibleDescription());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                note(widget, button->text());
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                note(widget, label->text());
            } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
                note(widget, field->placeholderText());
            } else if (const auto* panel = qobject_cast<const QPlainTextEdit*>(widget)) {
                note(widget, panel->toPlainText());
            } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
                note(widget, menu->title());
            }
        }
        for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            noteItems(*view);
        }
        for (const QAction* action : window->findChildren<QAction*>()) {
            note(action, action->text());
            note(action, action->toolTip());
            note(action, action->statusTip());
        }
        note(window.get(), window->walkthroughStatusText());
        if (window->helpWindow() != nullptr) {
            note(window->helpWindow(), window->helpWindow()->plainText());
        }
    }

    // The headers of a table and its last row, as its view shows them:
    // each row of a table that grows step by step is its last once.
    void noteItems(const QAbstractItemView& view) {
        const QAbstractItemModel* model = view.model();
        if (model == nullptr) {
            return;
        }
        for (int column = 0; column < model->columnCount(); ++column) {
            shown.insert(model->headerData(column, Qt::Horizontal).toString(),
                         QStringLiteral("header of ") + view.objectName());
            if (model->rowCount() > 0) {
                shown.insert(model->index(model->rowCount() - 1, column).data().toString(),
                             QStringLiteral("cell of ") + view.objectName());
            }
        }
    }

    void stepUntilDisabled(QAbstractButton* step) {
        for (int guard = 0; guard < 1000 && step->isEnabled(); ++guard) {
            step->click();
            collectShownTexts();
        }
    }

    // Left and right clicks all over the finished chart, so that every
    // block's help is written into the notes.
    void askForHelpEverywhere() {
        for (int y = 0; y < form().Image1->height(); y += 12) {
            for (int x = 0; x < form().Image1->width(); x += 12) {
                for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
                    form().Image1MouseDown(button, x, y);
                    collectShownTexts();
                }
            }
        }
        form().Image1MouseMove(1, 1);
    }

    RecordingTranslator recorder;
    QMultiHash<QString, QString> shown;
};

TEST_F(EnglishEverywhereTest, EveryTextOfTheWholeProgramIsEnglish) {
    for (const char* view : {"traceTableAction", "stepCaptionAction", "comparedPairAction"}) {
        action(view)->trigger();
    }
    collectShownTexts();
    action("constructionAction")->trigger();
    stepUntilDisabled(form().Button6);
    askForHelpEverywhere();
    action("listingAction")->trigger();
    action("pauseAction")->trigger();
    collectShownTexts();
    action("pauseAction")->trigger();
    stepUntilDisabled(form().Button5);
    for (const auto choice : {NumberChoice::Kind::Random, NumberChoice::Kind::BestCase,
                              NumberChoice::Kind::WorstCase}) {
        form().setNumberChoice({choice, {}});
        action("runAction")->trigger();
        form().Button4->click();
        action("stepBackAction")->trigger();
        collectShownTexts();
        stepUntilDisabled(form().Button4);
    }
    action("repeatAction")->trigger();
    advance(600'000);
    collectShownTexts();
    window->findChild<QAbstractButton*>(QStringLiteral("tracePassSwitch"))->click();
    action("passStartAction")->trigger();
    collectShownTexts();

    BuildYourselfMode& exercises = window->buildYourself();
    action("buildChartAction")->trigger();
    exercises.chooseBlock(2);
    exercises.pickPlace(5);
    for (const auto& tell : {&BuildYourselfMode::check, &BuildYourselfMode::showHint}) {
        (exercises.*tell)();
        collectShownTexts();
    }
    action("buildListingAction")->trigger();
    for (const auto& tell : {&BuildYourselfMode::check, &BuildYourselfMode::showHint}) {
        (exercises.*tell)();
        collectShownTexts();
    }
    exercises.leave();

    action("numbersAction")->trigger();
    auto* dialog = window->findChild<NumbersDialog*>();
    ASSERT_NE(dialog, nullptr);
    for (const char* typed : {"", "9", "9 x", "9 100", "1 2 3 4 5 6 7 8 9 10 11"}) {
        dialog->kindButton(NumberChoice::Kind::Given)->setChecked(true);
        dialog->numbersField()->setText(QString::fromUtf8(typed));
        dialog->accept();
        collectShownTexts();
    }
    dialog->reject();
    window->showHelp();
    form().TrackBar2->setValue(7);
    window->setBarsShown(false);
    window->setBarsShown(true);
    collectShownTexts();

    EXPECT_TRUE(recorder.missing().isEmpty()) << "looked up without an English translation:\n"
                                              << recorder.missing().join('\n').toStdString();
    QStringList czech;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (looksCzech(it.key())) {
            czech << it.value() + QStringLiteral(": ") + it.key().left(80);
        }
    }
    czech.removeDuplicates();
    EXPECT_TRUE(czech.isEmpty()) << "Czech in the English window:\n"
                                 << czech.join('\n').toStdString();
}

} // namespace
