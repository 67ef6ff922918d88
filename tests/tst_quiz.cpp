// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// Whole tests taken by clicks: level choice, stepping through the questions, marking and grading.
#include "AnswerKey.h"
#include "QuestionBank.h"
#include "QuizDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

Q_DECLARE_METATYPE(QuizLevel)

namespace {

// Colour of a cell marked right; `cellColour` results are compared against it and the two colours
// below.
const QColor right(0, 128, 0);
// Colour of a cell marked wrong.
const QColor wrong(192, 0, 0);
// Colour of a cell not yet marked; the same grey also fills the "Ok" button and the question box
// in the start-up colour checks.
const QColor neutral(213, 214, 223);

// Pictures 1 to 4 are the title and the three rules pictures, so each level takes a block of ten
// after them: simple question 1 is 4 + 0 + 1 = 5, medium question 1 is 4 + 10 + 1 = 15, hard
// question 10 is 4 + 20 + 10 = 34.
int questionPicture(QuizLevel level, int question) { return 4 + 10 * levelIndex(level) + question; }

// Lists the numbers of the pictures not explicitly hidden, in ascending order from 1 to
// `Form1::pictureCount`; `isHidden` reads the widget's own hidden flag, so the result does not
// depend on the window being mapped on screen.
QList<int> shownPictures(QuizDriver &quiz)
{
    QList<int> shown;
    for (int number = 1; number <= Form1::pictureCount; ++number) {
        if (!quiz.window().picture(number)->isHidden())
            shown << number;
    }
    return shown;
}

} // namespace

// Each slot builds its own `QuizDriver`, so no state passes from one test to the next.
class QuizTest : public QObject {
    Q_OBJECT

private slots:
    void okLeadsToTheChoiceOfLevel();
    void levelClickShowsItsRulesAndLivensTheStepButton();
    void switchingLevelBeforeStartingRunsTheLastClicked();
    void eachPressShowsTheNextQuestion_data();
    void eachPressShowsTheNextQuestion();
    void eleventhPressEndsTheLevelAndMarksQuestionTen();
    void keptLetterIsMarkedAgainstEveryQuestion();
    void noAnswerIsWrongAndStillAdvances();
    void gradeBoundaries_data();
    void gradeBoundaries();
    void gradingClearsTheWindowForTheNextTest();
    void okAfterGradingAndRetakingTheSameLevel();
    void selectionLeftFromTheLastTestCountsForQuestionOne();
    void doubleClickOnTheGradeButtonKeepsTheGrade();
    void doubleClickOnOkOrTheStepButton();
};

// After "Ok" the grade and step buttons appear but stay disabled; the step button's caption is
// "начать" until the first question; only the level frame and the three level options are enabled,
// and the first answer option is not.
void QuizTest::okLeadsToTheChoiceOfLevel()
{
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.pressOk();
    QVERIFY(!quiz.isShown("Command3"));
    QVERIFY(quiz.isShown("Command1"));
    QVERIFY(!quiz.isEnabled("Command1"));
    QVERIFY(quiz.isShown("Command2"));
    QVERIFY(!quiz.isEnabled("Command2"));
    QCOMPARE(quiz.button("Command2")->text(), QStringLiteral("начать"));
    for (const char *name : { "Frame1", "Option1", "Option2", "Option3" })
        QVERIFY(quiz.isEnabled(name));
    QVERIFY(!quiz.isEnabled("Option4"));
    QCOMPARE(quiz.seenPicture(), 1);

    // Only the level options are live now: the disabled buttons and the answers take no click.
    const QString before = quiz.snapshot();
    // A disabled button, an answer option and a text label each take a click; the snapshot before
    // and after must be equal.
    for (const char *name : { "Command1", "Command2", "Option5", "Label1" })
        quiz.click(QString::fromLatin1(name));
    QCOMPARE(quiz.snapshot(), before);
}

// Medium is clicked twice in a row, so choosing the level already selected must still leave it
// checked with its rules picture on top; no click before the first press may start any level's
// counters.
void QuizTest::levelClickShowsItsRulesAndLivensTheStepButton()
{
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.pressOk();
    for (QuizLevel level : { QuizLevel::Medium, QuizLevel::Medium, QuizLevel::Simple, QuizLevel::Hard }) {
        quiz.chooseLevel(level);
        QVERIFY(quiz.button(levelOptionName(level))->isChecked());
        // Only the title and this level's rules picture are shown: for hard that is {1, 4}.
        QCOMPARE(shownPictures(quiz), (QList<int> { 1, 2 + levelIndex(level) }));
        QCOMPARE(quiz.seenPicture(), 2 + levelIndex(level));
        QVERIFY(quiz.isEnabled("Command2"));
        QCOMPARE(quiz.button("Command2")->text(), QStringLiteral("начать"));
        for (QuizLevel any : allQuizLevels) {
            QCOMPARE(quiz.window().step(any), 0);
            QCOMPARE(quiz.window().score(any), 0);
        }
    }
}

// Simple then hard: the press starts hard only, and the label shows hard question 1's question
// text.
void QuizTest::switchingLevelBeforeStartingRunsTheLastClicked()
{
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.pressOk();
    quiz.chooseLevel(QuizLevel::Simple);
    quiz.chooseLevel(QuizLevel::Hard);
    quiz.pressStep();
    QCOMPARE(quiz.window().step(QuizLevel::Hard), 1);
    QCOMPARE(quiz.window().step(QuizLevel::Simple), 0);
    QCOMPARE(quiz.seenPicture(), questionPicture(QuizLevel::Hard, 1));
    QCOMPARE(
        quiz.label("Label1")->text(), QStringLiteral("Найдите соответствие между графиком и уравнением"));
    // From the first press on the level cannot change.
    quiz.chooseLevel(QuizLevel::Simple);
    // `Option3` is the hard option; the level options are disabled during questions, so the click
    // on simple does not take.
    QVERIFY(quiz.button("Option3")->isChecked());
    QCOMPARE(quiz.window().step(QuizLevel::Hard), 1);
}

// One row per level, so the walk through ten questions runs for each.
void QuizTest::eachPressShowsTheNextQuestion_data()
{
    QTest::addColumn<QuizLevel>("level");
    QTest::addRow("simple") << QuizLevel::Simple;
    QTest::addRow("medium") << QuizLevel::Medium;
    QTest::addRow("hard") << QuizLevel::Hard;
}

void QuizTest::eachPressShowsTheNextQuestion()
{
    QFETCH(QuizLevel, level);
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.pressOk();
    quiz.chooseLevel(level);
    // Each pass presses the step button once and then selects the key letter, which the next
    // pass's press marks.
    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question) {
        quiz.pressStep();
        QCOMPARE(quiz.window().step(level), question);
        for (QuizLevel other : allQuizLevels) {
            if (other != level) {
                QCOMPARE(quiz.window().step(other), 0);
                QCOMPARE(quiz.window().score(other), 0);
            }
        }
        // Earlier pictures and the rules stay beneath; the new question is the one seen.
        QList<int> expected { 1, 2 + levelIndex(level) };
        // Pictures accumulate: for medium after question 3 the list is {1, 3, 15, 16, 17}.
        for (int earlier = 1; earlier <= question; ++earlier)
            expected << questionPicture(level, earlier);
        QCOMPARE(shownPictures(quiz), expected);
        QCOMPARE(quiz.seenPicture(), questionPicture(level, question));
        // Cells are `Label6` to `Label15` for questions 1 to 10; cell n is shown only once
        // question n has been reached.
        for (int cell = 1; cell <= 10; ++cell)
            QCOMPARE(!quiz.control(QStringLiteral("Label%1").arg(5 + cell))->isHidden(), cell <= question);

        const QuestionCard &card = QuestionBank::card(level, question);
        QCOMPARE(quiz.label("Label1")->text(), card.question.toString());
        // `Label2` to `Label5` carry the card's four answers in letter order.
        for (int letter = 0; letter < 4; ++letter)
            QCOMPARE(quiz.label(QStringLiteral("Label%1").arg(2 + letter))->text(),
                card.answers[letter].toString());

        // From the first press on, the step button reads "ввод" and the level frame is locked
        // while both answer frames and all four answer options are live.
        QCOMPARE(quiz.button("Command2")->text(), QStringLiteral("ввод"));
        QVERIFY(quiz.isEnabled("Command2"));
        QVERIFY(!quiz.isEnabled("Command1"));
        QVERIFY(!quiz.isEnabled("Frame1"));
        for (const char *name : { "Frame2", "Frame3", "Option4", "Option5", "Option6", "Option7" })
            QVERIFY(quiz.isEnabled(name));
        // The first press marks nothing; the new question's cell waits unmarked.
        QCOMPARE(quiz.cellColour(question), neutral);
        quiz.chooseAnswer(AnswerKey::rightLetter(level, question));
    }
}

// Ten presses show questions 1 to 10; the right answer to question 10 is then selected, so the
// eleventh press must add exactly one to the score.
void QuizTest::eleventhPressEndsTheLevelAndMarksQuestionTen()
{
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.pressOk();
    quiz.chooseLevel(QuizLevel::Medium);
    for (int press = 1; press <= 10; ++press)
        quiz.pressStep();
    quiz.chooseAnswer(AnswerKey::rightLetter(QuizLevel::Medium, 10));
    const int scoreBefore = quiz.window().score(QuizLevel::Medium);
    quiz.pressStep();

    QCOMPARE(quiz.window().step(QuizLevel::Medium), 11);
    QCOMPARE(quiz.window().score(QuizLevel::Medium), scoreBefore + 1);
    QCOMPARE(quiz.cellColour(10), right);
    // Picture 39 is the one seen once a level is finished.
    QCOMPARE(quiz.seenPicture(), 39);
    // The question label and the four answer labels are emptied.
    for (int n = 1; n <= 5; ++n)
        QVERIFY(quiz.label(QStringLiteral("Label%1").arg(n))->text().isEmpty());
    // Only the grade button is enabled; the step button stays shown with its "ввод" caption but
    // disabled, and the answer given to question 10 stays checked.
    QVERIFY(quiz.isEnabled("Command1"));
    QVERIFY(!quiz.isEnabled("Command2"));
    QVERIFY(quiz.isShown("Command2"));
    QCOMPARE(quiz.button("Command2")->text(), QStringLiteral("ввод"));
    for (const char *name : { "Frame1", "Frame2", "Frame3", "Option1", "Option4", "Option7" })
        QVERIFY(!quiz.isEnabled(name));
    QVERIFY(quiz.button(answerOptionName(AnswerKey::rightLetter(QuizLevel::Medium, 10)))->isChecked());
    for (int cell = 1; cell <= 10; ++cell)
        QVERIFY(!quiz.control(QStringLiteral("Label%1").arg(5 + cell))->isHidden());

    // Now only the grade button is live.
    const QString before = quiz.snapshot();
    for (const char *name : { "Command2", "Option2", "Option5" })
        quiz.click(QString::fromLatin1(name));
    QCOMPARE(quiz.snapshot(), before);
}

// No test pictures are needed: only cell colours and the score are checked. C is selected once
// before the second press and never changed, so it is marked against all ten questions.
void QuizTest::keptLetterIsMarkedAgainstEveryQuestion()
{
    QuizDriver quiz;
    quiz.pressOk();
    quiz.chooseLevel(QuizLevel::Simple);
    quiz.pressStep();
    quiz.chooseAnswer(AnswerLetter::C);
    for (int press = 2; press <= 11; ++press)
        quiz.pressStep();
    for (int question = 1; question <= 10; ++question)
        QCOMPARE(
            quiz.cellColour(question), (question == 1 || question == 5 || question == 9) ? right : wrong);
    QCOMPARE(quiz.window().score(QuizLevel::Simple), 3);
}

// Two presses with nothing selected: question 1 is marked wrong, and question 2 is shown but waits
// unmarked.
void QuizTest::noAnswerIsWrongAndStillAdvances()
{
    QuizDriver quiz;
    quiz.pressOk();
    quiz.chooseLevel(QuizLevel::Hard);
    quiz.pressStep();
    quiz.pressStep();
    QCOMPARE(quiz.window().step(QuizLevel::Hard), 2);
    QCOMPARE(quiz.cellColour(1), wrong);
    QCOMPARE(quiz.cellColour(2), neutral);
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 0);
    // A selection changed just before the press is the one that counts.
    quiz.chooseAnswer(AnswerLetter::A);
    quiz.chooseAnswer(AnswerKey::rightLetter(QuizLevel::Hard, 2));
    quiz.pressStep();
    QCOMPARE(quiz.cellColour(2), right);
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 1);
}

// Grade pictures for each level's boundaries. Picture 35 is always shown and a second one is added
// above it. For simple that second picture is 36 from 8 right answers; for medium it is 36 from 5
// and 37 from 8; for hard it is 36 from 4, 37 from 7 and 38 from 9.
void QuizTest::gradeBoundaries_data()
{
    QTest::addColumn<QuizLevel>("level");
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<QList<int>>("gradePictures");
    const struct {
        QuizLevel level;
        int right;
        QList<int> shown;
    } rows[] = {
        { QuizLevel::Simple, 0, { 35 } },
        { QuizLevel::Simple, 7, { 35 } },
        { QuizLevel::Simple, 8, { 35, 36 } },
        { QuizLevel::Simple, 10, { 35, 36 } },
        { QuizLevel::Medium, 0, { 35 } },
        { QuizLevel::Medium, 4, { 35 } },
        { QuizLevel::Medium, 5, { 35, 36 } },
        { QuizLevel::Medium, 7, { 35, 36 } },
        { QuizLevel::Medium, 8, { 35, 37 } },
        { QuizLevel::Medium, 10, { 35, 37 } },
        { QuizLevel::Hard, 0, { 35 } },
        { QuizLevel::Hard, 3, { 35 } },
        { QuizLevel::Hard, 4, { 35, 36 } },
        { QuizLevel::Hard, 6, { 35, 36 } },
        { QuizLevel::Hard, 7, { 35, 37 } },
        { QuizLevel::Hard, 8, { 35, 37 } },
        { QuizLevel::Hard, 9, { 35, 38 } },
        { QuizLevel::Hard, 10, { 35, 38 } },
    };
    // Row names come from the level index: medium with 5 right is named "medium, 5 right".
    const char *names[] = { "simple", "medium", "hard" };
    for (const auto &row : rows)
        QTest::addRow("%s, %d right", names[levelIndex(row.level)], row.right)
            << row.level << row.right << row.shown;
}

// A whole test with the given number of right answers must keep that score and end with the title
// picture beneath the grade pictures, the highest-numbered one seen.
void QuizTest::gradeBoundaries()
{
    QFETCH(QuizLevel, level);
    QFETCH(int, rightAnswers);
    QFETCH(QList<int>, gradePictures);
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.takeWholeTest(level, rightAnswers);
    QCOMPARE(quiz.window().score(level), rightAnswers);
    QCOMPARE(shownPictures(quiz), QList<int> { 1 } + gradePictures);
    QCOMPARE(quiz.seenPicture(), gradePictures.last());
}

// One right answer in hard, then grading. All ten cells are hidden again, the grade and step
// buttons give way to "Ok", and every level's step returns to 0. The hard score and the hard
// option's check survive until "Ok" is pressed.
void QuizTest::gradingClearsTheWindowForTheNextTest()
{
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.takeWholeTest(QuizLevel::Hard, 1);
    for (int cell = 1; cell <= 10; ++cell)
        QVERIFY(quiz.control(QStringLiteral("Label%1").arg(5 + cell))->isHidden());
    QVERIFY(!quiz.isShown("Command1"));
    QVERIFY(!quiz.isShown("Command2"));
    QVERIFY(quiz.isShown("Command3"));
    for (QuizLevel level : allQuizLevels)
        QCOMPARE(quiz.window().step(level), 0);
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 1);
    QVERIFY(quiz.button("Option3")->isChecked());

    // Only "Ok" is live; the next test starts with unmarked cells.
    const QString before = quiz.snapshot();
    // Dead buttons and options take a click without changing the window.
    for (const char *name : { "Command1", "Command2", "Option1", "Option5" })
        quiz.click(QString::fromLatin1(name));
    QCOMPARE(quiz.snapshot(), before);
    // A new test after "Ok" starts from an unmarked cell 1 and a hard score of 0.
    quiz.pressOk();
    quiz.chooseLevel(QuizLevel::Simple);
    quiz.pressStep();
    QCOMPARE(quiz.cellColour(1), neutral);
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 0);
}

// Ten right answers in medium end on picture 37. "Ok" then shows the title again and resets the
// step button to "начать", disabled. Both the medium option's check and the emptied medium score
// are expected.
void QuizTest::okAfterGradingAndRetakingTheSameLevel()
{
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.takeWholeTest(QuizLevel::Medium, 10);
    QCOMPARE(quiz.seenPicture(), 37);
    quiz.pressOk();
    QCOMPARE(quiz.seenPicture(), 1);
    QCOMPARE(quiz.button("Command2")->text(), QStringLiteral("начать"));
    QVERIFY(!quiz.isEnabled("Command2"));
    QVERIFY(quiz.isShown("Command1"));
    QVERIFY(!quiz.isEnabled("Command1"));
    QVERIFY(quiz.button("Option2")->isChecked());
    QCOMPARE(quiz.window().score(QuizLevel::Medium), 0);

    // The level of the last test is still selected; clicking it again must start it anew.
    quiz.chooseLevel(QuizLevel::Medium);
    // Reclicking the already checked medium option must still show its rules picture 3 and enable
    // the step button.
    QCOMPARE(quiz.seenPicture(), 3);
    QVERIFY(quiz.isEnabled("Command2"));
    quiz.pressStep();
    QCOMPARE(quiz.window().step(QuizLevel::Medium), 1);
    QCOMPARE(quiz.seenPicture(), questionPicture(QuizLevel::Medium, 1));
    QCOMPARE(quiz.label("Label1")->text(), QStringLiteral(u"Определите проекции вектора перемещения "));
}

// No test pictures are needed: only the checked option, a cell colour and the score are read.
void QuizTest::selectionLeftFromTheLastTestCountsForQuestionOne()
{
    QuizDriver quiz;
    quiz.takeWholeTest(QuizLevel::Simple, 0);
    // The last answer given was wrong for simple question 10 (key B): it was C.
    QVERIFY(quiz.button("Option6")->isChecked());
    // The answer selection is not cleared by grading or by "Ok", so the second press in hard marks
    // question 1 with C.
    quiz.pressOk();
    quiz.chooseLevel(QuizLevel::Hard);
    quiz.pressStep();
    quiz.pressStep();
    // Hard question 1 has the key C, which is still selected.
    QCOMPARE(quiz.cellColour(1), right);
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 1);
}

// "Ok" lies over the right part of "оценка". A double-click there grades the test with its
// first click; the second lands on the "Ok" just shown and must not take the grade away unseen.
void QuizTest::doubleClickOnTheGradeButtonKeepsTheGrade()
{
    // Nine right answers in hard leave the level finished with only the grade button live.
    QuizDriver quiz;
    quiz.useTestPictures();
    quiz.answerWholeLevel(QuizLevel::Hard, 9);
    // With the start-up layout the grade button spans x 24 to 160 and "Ok" spans x 96 to 232 at
    // the same height. The overlap is therefore x 96 to 160 and y 408 to 448, centred at (128,
    // 428).
    const QRect grade(quiz.control("Command1")->geometry());
    const QRect ok(quiz.control("Command3")->geometry());
    const QRect overlap = grade.intersected(ok);
    QVERIFY(!overlap.isEmpty());

    quiz.doubleClickAt(overlap.center());
    // Picture 38 is hard's grade for 9 right.
    QCOMPARE(quiz.seenPicture(), 38);
    QVERIFY(quiz.isShown("Command3"));
    QVERIFY(quiz.isEnabled("Command3"));
    QVERIFY(!quiz.isShown("Command1"));
    QVERIFY(!quiz.isEnabled("Frame1"));
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 9);

    // One click on "Ok" then returns to the choice of level.
    quiz.pressOk();
    QCOMPARE(quiz.seenPicture(), 1);
    QVERIFY(!quiz.isShown("Command3"));
    QVERIFY(quiz.isEnabled("Frame1"));
    QVERIFY(quiz.isEnabled("Option1"));
    QCOMPARE(quiz.window().score(QuizLevel::Hard), 0);
}

// Elsewhere a double-click is two clicks as before: on "Ok" its first click leads to the choice
// of level, and on the step button each click is one press.
void QuizTest::doubleClickOnOkOrTheStepButton()
{
    // The second click falls where "Ok" was. Its centre (164, 428) lies in the gap between the
    // grade button's right edge at 160 and the step button's left edge at 168, so that click hits
    // neither button.
    QuizDriver quiz;
    quiz.doubleClickAt(quiz.control("Command3")->geometry().center());
    QVERIFY(!quiz.isShown("Command3"));
    QVERIFY(quiz.isEnabled("Option1"));

    quiz.chooseLevel(QuizLevel::Medium);
    // Both clicks of the double-click count as presses: medium goes straight to question 2.
    quiz.doubleClickAt(quiz.control("Command2")->geometry().center());
    QCOMPARE(quiz.window().step(QuizLevel::Medium), 2);
    QCOMPARE(quiz.label("Label1")->text(), QuestionBank::card(QuizLevel::Medium, 2).question.toString());
}

// `QTEST_MAIN` builds the application and runs every private slot in turn; the `.moc` include is
// needed because the `Q_OBJECT` class is declared in this file.
QTEST_MAIN(QuizTest)
#include "tst_quiz.moc"
