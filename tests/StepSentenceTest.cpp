/*
 * Checks the sentence that StepSentence::of() makes for each kind of step. stepOfKind() builds one
 * sample step per kind; the first test compares the sentences of both languages, and the second
 * holds nine Czech ones to their exact wording.
 */
#include "texts/StepSentence.h"
#include "TestLanguage.h"

#include <gtest/gtest.h>

namespace {

using StepKind = StepDescription::Kind;

// One step of every kind, with numbers no two of which are alike.
StepDescription stepOfKind(int kind) {
    StepDescription step;
    step.kind = static_cast<StepKind>(kind);
    step.loopIndex = 4;
    step.loopLast = 2;
    // A comparison and a move concern the pair p[4], p[3]; the held value
    // comes from p[4] and goes back to p[3]; the exchange sets the flag.
    step.cell = 4;
    step.otherCell = 3;
    // HoldValue and PutBack concern one cell of the array, so the other side of the move is 0.
    if (step.kind == StepKind::HoldValue) {
        step.cell = 0;
        step.otherCell = 4;
    } else if (step.kind == StepKind::PutBack) {
        step.cell = 3;
        step.otherCell = 0;
    }
    step.decidesExchange = true;
    // The flag is set for MarkSwap alone, so ClearSwapFlag is described with false.
    step.flag = step.kind == StepKind::MarkSwap;
    step.value = 9;
    step.previousValue = 7;
    step.pass = 2;
    step.numbers = {9, 7, 3};
    // The counts 2, 6 and 1 call for the three Czech plural forms, as the Finish row of the table
    // below shows.
    step.statistics = {2, 6, 1};
    return step;
}

QStringList sentencesOfEveryKind() {
    QStringList sentences;
    for (int kind = 0; kind < StepDescription::kindCount; ++kind) {
        sentences << StepSentence::of(stepOfKind(kind));
    }
    return sentences;
}

TEST(StepSentence, EveryKindOfStepHasASentenceOfItsOwnInBothLanguages) {
    TestLanguage testLanguage;
    const QStringList czech = sentencesOfEveryKind();
    testLanguage.switchTo(LanguageSwitcher::Language::English);
    const QStringList english = sentencesOfEveryKind();
    // The next test expects Czech without setting a language, so English must not be left behind.
    testLanguage.switchTo(LanguageSwitcher::Language::Czech);
    for (int kind = 0; kind < StepDescription::kindCount; ++kind) {
        SCOPED_TRACE(kind);
        const QString& cs = czech[kind];
        const QString& en = english[kind];
        EXPECT_TRUE(cs.endsWith('.')) << cs.toStdString();
        EXPECT_TRUE(en.endsWith('.')) << en.toStdString();
        EXPECT_NE(cs, en);
        // A count of 1 means that no other kind gives the same sentence.
        EXPECT_EQ(czech.count(cs), 1) << cs.toStdString();
        EXPECT_EQ(english.count(en), 1) << en.toStdString();
        // A per cent sign left over would be a placeholder that got no value.
        EXPECT_FALSE(en.contains('%')) << en.toStdString();
    }
}

TEST(StepSentence, TellsTheStepsActualNumbers) {
    const struct {
        StepKind kind;
        const char* czech;
    } table[] = {
        {StepKind::CompareSwap, "Porovnám p[4] = 9 a p[3] = 7: 9 > 7, proto je prohodím."},
        {StepKind::CompareKeep,
         "Porovnám p[4] = 9 a p[3] = 7: 9 není větší než 7, proto je nechám."},
        {StepKind::HoldValue, "Odložím p[4] = 9 do pomocné proměnné: pp := 9."},
        {StepKind::MoveDown, "Posunu p[3] do p[4]: p[4] := 9."},
        {StepKind::PutBack, "Vrátím odložené číslo do p[3]: p[3] := pp = 9."},
        {StepKind::ClearSwapFlag, "Začínám 2. průchod: zmena := false."},
        {StepKind::LoopStart, "i := 4: na řadě je dvojice p[4] a p[3]."},
        {StepKind::ReadValues, "Načtu čísla do pole p: 9 7 3."},
        {StepKind::Finish, "Výpočet skončil: 2 průchody, 6 porovnání, 1 záměna."},
    };
    for (const auto& row : table) {
        EXPECT_EQ(StepSentence::of(stepOfKind(static_cast<int>(row.kind))),
                  QString::fromUtf8(row.czech));
    }
}

} // namespace
