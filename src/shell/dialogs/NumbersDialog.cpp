#include "shell/dialogs/NumbersDialog.h"

#include "texts/NumberText.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Kind = NumberChoice::Kind;

int idOf(Kind kind) {
    return static_cast<int>(kind);
}

// Every sentence of a refusal fits in this many lines at the dialog's width.
constexpr int problemLines = 2;

} // namespace

NumbersDialog::NumbersDialog(QWidget* parent)
    : QDialog(parent), m_kinds(new QButtonGroup(this)), m_numbersField(new QLineEdit(this)),
      m_problemLabel(new QLabel(this)) {
    setWindowTitle(QCoreApplication::translate("NumbersDialog", "Čísla"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QCoreApplication::translate("NumbersDialog", "Odkud vezme čísla příští animovaný výpočet:"),
        this);
    layout->addWidget(intro);

    const struct {
        Kind kind;
        QString text;
    } kinds[] = {
        {Kind::Random, QCoreApplication::translate("NumbersDialog", "&Náhodná")},
        {Kind::Given, QCoreApplication::translate("NumbersDialog", "&Zadaná:")},
        {Kind::BestCase,
         QCoreApplication::translate("NumbersDialog", "Seřazená &sestupně (nejlepší případ)")},
        {Kind::WorstCase,
         QCoreApplication::translate("NumbersDialog", "Seřazená &vzestupně (nejhorší případ)")},
    };
    // The field for the numbers stands right after "Zadaná:", its rules under
    // it; the other choices reach across both columns.
    auto* choices = new QGridLayout;
    int row = 0;
    for (const auto& entry : kinds) {
        auto* button = new QRadioButton(entry.text, this);
        m_kinds->addButton(button, idOf(entry.kind));
        if (entry.kind != Kind::Given) {
            choices->addWidget(button, row++, 0, 1, 2);
            continue;
        }
        choices->addWidget(button, row, 0);
        choices->addWidget(m_numbersField, row++, 1);
        auto* rules = new QLabel(
            QCoreApplication::translate(
                "NumbersDialog",
                "2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou nebo středníkem"),
            this);
        rules->setWordWrap(true);
        // Wide enough for the rules in two lines, with a word's room to
        // spare where a long word starts the second line early.
        const QFontMetrics metrics = rules->fontMetrics();
        rules->setMinimumWidth(metrics.horizontalAdvance(rules->text()) / 2 +
                               10 * metrics.averageCharWidth());
        choices->addWidget(rules, row++, 1);
    }
    choices->setColumnStretch(1, 1);
    layout->addLayout(choices);

    m_numbersField->setPlaceholderText(QCoreApplication::translate("NumbersDialog", "např. 9 3 7"));
    m_numbersField->setAccessibleName(QCoreApplication::translate("NumbersDialog", "Zadaná čísla"));
    m_numbersField->setMinimumWidth(m_numbersField->fontMetrics().horizontalAdvance(
                                        QStringLiteral("99, 99, 99, 99, 99, 99, 99, 99, 99, 99")) +
                                    12);
    // Typing numbers means choosing them.
    connect(m_numbersField, &QLineEdit::textEdited, this,
            [this] { kindButton(Kind::Given)->setChecked(true); });
    kindButton(Kind::Given)->installEventFilter(this);

    // The sentence of a refusal has its room from the start, so the dialog
    // keeps one size and layout whether one is shown or not.
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setStyleSheet(QStringLiteral("color: #B00000"));
    m_problemLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_problemLabel->setMinimumHeight(problemLines * m_problemLabel->fontMetrics().lineSpacing());
    layout->addWidget(m_problemLabel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("NumbersDialog", "OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("NumbersDialog", "Zrušit"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NumbersDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NumbersDialog::reject);
    layout->addWidget(buttons);
    // Tab goes from the choices (one stop: the checked one) to the field and
    // on to the buttons; the arrow keys move between the choices.
    QWidget::setTabOrder(kindButton(Kind::WorstCase), m_numbersField);
    QWidget::setTabOrder(m_numbersField, buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setChoice({});
}

void NumbersDialog::setChoice(const NumberChoice& choice) {
    m_choice = choice;
    kindButton(choice.kind)->setChecked(true);
    if (choice.kind == Kind::Given) {
        m_numbersField->setText(NumberText::write(choice.given));
    }
    showProblem({});
    // With typed numbers in force, what is typed next replaces them.
    if (choice.kind == Kind::Given) {
        m_numbersField->setFocus();
        m_numbersField->selectAll();
    } else {
        kindButton(choice.kind)->setFocus();
    }
}

QString NumbersDialog::problem() const {
    return m_problemLabel->text();
}

QRadioButton* NumbersDialog::kindButton(NumberChoice::Kind kind) const {
    return static_cast<QRadioButton*>(m_kinds->button(idOf(kind)));
}

NumberChoice::Kind NumbersDialog::checkedKind() const {
    return static_cast<Kind>(m_kinds->checkedId());
}

// The letter of "Zadaná" chooses it and goes on into the field, so that
// the numbers typed next land there.
bool NumbersDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == kindButton(Kind::Given) && event->type() == QEvent::Shortcut) {
        kindButton(Kind::Given)->setChecked(true);
        m_numbersField->setFocus(Qt::ShortcutFocusReason);
        m_numbersField->selectAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NumbersDialog::accept() {
    const Kind kind = checkedKind();
    if (kind != Kind::Given) {
        m_choice = {kind, {}};
        showProblem({});
        QDialog::accept();
        return;
    }
    const NumberText::Reading reading = NumberText::read(m_numbersField->text());
    if (!reading.ok()) {
        // The choice in force stays; the field keeps the text to be mended.
        showProblem(reading.problem);
        m_numbersField->setFocus();
        return;
    }
    m_choice = {kind, reading.numbers};
    showProblem({});
    QDialog::accept();
}

void NumbersDialog::showProblem(const QString& problem) {
    m_problemLabel->setText(problem);
    m_numbersField->setAccessibleDescription(problem);
}
