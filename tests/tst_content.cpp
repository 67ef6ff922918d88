// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// The built-in content: answer key, grade scale and the exact characters of the question texts.
#include "AnswerKey.h"
#include "GradeScale.h"
#include "QuestionBank.h"

#include <QTest>

// Registering QuizLevel lets it serve as a column type in the data tables below.
Q_DECLARE_METATYPE(QuizLevel)

class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void answerKeyHasTheRightLetterOfEveryQuestion_data();
    void answerKeyHasTheRightLetterOfEveryQuestion();
    void gradeScaleBoundaries_data();
    void gradeScaleBoundaries();
    void gradeBandsCoverEveryCountOnce();
    void questionPicturesAreNumberedByLevelAndQuestion();
    void lookAlikeCharactersAreTheIntendedOnes_data();
    void lookAlikeCharactersAreTheIntendedOnes();
    void sharedTextsAreStoredOnce();
    void noTextHasStrayBlanksOrThreeDots();
};

void ContentTest::answerKeyHasTheRightLetterOfEveryQuestion_data()
{
    QTest::addColumn<QuizLevel>("level");
    QTest::addColumn<QString>("letters"); // questions 1 to 10
    QTest::addColumn<QString>("firstRightAnswer");
    // Each letters string is the key read question by question, so "CABDCDBACB" makes question 1 C
    // and question 2 A; the first right answer's text ties the key to the card's wording.
    QTest::addRow("simple") << QuizLevel::Simple << "CABDCDBACB"
                            << "путь - 7 м, перемещение - 5 м";
    QTest::addRow("medium") << QuizLevel::Medium << "ADBCDCABAD"
                            << "на X-7, на Y-6";
    QTest::addRow("hard") << QuizLevel::Hard << "CDBDACBADB"
                          << "x = 50 - 10t";
}

void ContentTest::answerKeyHasTheRightLetterOfEveryQuestion()
{
    QFETCH(QuizLevel, level);
    QFETCH(QString, letters);
    QFETCH(QString, firstRightAnswer);
    QString actual;
    // Letter indices 0 to 3 become the characters A to D, so index 2 gives 'C'.
    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question)
        actual += QChar(u'A' + letterIndex(AnswerKey::rightLetter(level, question)));
    QCOMPARE(actual, letters);
    const QuestionCard &first = QuestionBank::card(level, 1);
    // The card's own right letter picks the answer here, so the card has to agree with the
    // expected text as well as with the answer key.
    QCOMPARE(first.answers[letterIndex(first.rightLetter)].toString(), firstRightAnswer);
}

void ContentTest::gradeScaleBoundaries_data()
{
    QTest::addColumn<QuizLevel>("level");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("grade");
    // The rows sit on both sides of every band edge, such as Simple 7 right giving 2 and 8 right
    // giving 3, and at the ends 0 and 10.
    const struct {
        QuizLevel level;
        int right;
        int grade;
    } rows[] = {
        { QuizLevel::Simple, 0, 2 },
        { QuizLevel::Simple, 7, 2 },
        { QuizLevel::Simple, 8, 3 },
        { QuizLevel::Simple, 10, 3 },
        { QuizLevel::Medium, 0, 2 },
        { QuizLevel::Medium, 4, 2 },
        { QuizLevel::Medium, 5, 3 },
        { QuizLevel::Medium, 7, 3 },
        { QuizLevel::Medium, 8, 4 },
        { QuizLevel::Medium, 10, 4 },
        { QuizLevel::Hard, 0, 2 },
        { QuizLevel::Hard, 3, 2 },
        { QuizLevel::Hard, 4, 3 },
        { QuizLevel::Hard, 6, 3 },
        { QuizLevel::Hard, 7, 4 },
        { QuizLevel::Hard, 8, 4 },
        { QuizLevel::Hard, 9, 5 },
        { QuizLevel::Hard, 10, 5 },
    };
    for (const auto &row : rows)
        QTest::addRow("level %d, %d right", levelIndex(row.level), row.right)
            << row.level << row.right << row.grade;
}

void ContentTest::gradeScaleBoundaries()
{
    QFETCH(QuizLevel, level);
    QFETCH(int, right);
    QFETCH(int, grade);
    QCOMPARE(GradeScale::gradeFor(level, right), grade);
}

void ContentTest::gradeBandsCoverEveryCountOnce()
{
    // For each level, the bands must run upward from 0 with no gap or overlap, and the grades must
    // rise by one from lowestGrade; bands 0–4, 5–7 and 8–10 would move next from 0 to 5, 8 and 11.
    for (QuizLevel level : allQuizLevels) {
        int next = 0;
        int grade = GradeScale::lowestGrade;
        for (const GradeBand &band : GradeScale::bands(level)) {
            QCOMPARE(band.fewestRight, next);
            QCOMPARE(band.grade, grade++);
            next = band.mostRight + 1;
        }
        // Ending at questionsPerLevel + 1 means the top band reaches exactly 10 right, so no count
        // is left without a grade.
        QCOMPARE(next, QuestionBank::questionsPerLevel + 1);
    }
    // A perfect score earns the best grade, which matches the 10-right rows of the boundary table.
    QCOMPARE(GradeScale::bestGrade(QuizLevel::Simple), 3);
    QCOMPARE(GradeScale::bestGrade(QuizLevel::Medium), 4);
    QCOMPARE(GradeScale::bestGrade(QuizLevel::Hard), 5);
}

void ContentTest::questionPicturesAreNumberedByLevelAndQuestion()
{
    // Pictures are numbered 4 + 10 × level index + question, so level index 0, question 1 shows
    // picture 5 and index 2, question 10 shows picture 34.
    for (QuizLevel level : allQuizLevels) {
        for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question)
            QCOMPARE(QuestionBank::card(level, question).picture, 4 + 10 * levelIndex(level) + question);
    }
}

void ContentTest::lookAlikeCharactersAreTheIntendedOnes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // An answer of -1 picks the question text, and 0 to 3 pick answers A to D.
    const auto text = [](QuizLevel level, int question, int answer) {
        const QuestionCard &card = QuestionBank::card(level, question);
        return (answer < 0 ? card.question : card.answers[answer]).toString();
    };
    // Written with escapes, so that a Latin letter cannot hide behind its Cyrillic twin.
    QTest::addRow("simple 6: Latin R") << text(QuizLevel::Simple, 6, -1)
                                       << QStringLiteral(u"\u041a\u0430\u043a\u043e\u0432\u043e "
                                                         u"\u043f\u0435\u0440\u0435\u043c\u0435\u0449\u0435"
                                                         u"\u043d\u0438\u0435 \u0447\u0430\u0441\u043e\u0432"
                                                         u"\u043e\u0439 \u0441\u0442\u0440\u0435\u043b\u043a"
                                                         u"\u0438 \u0434\u043b\u0438\u043d\u043e\u0439 R "
                                                         u"\u0437\u0430 \u0441\u0443\u0442\u043a\u0438?");
    // Indices 0, 2 and 3 are answers A, C and D; the R in 48R and 12R is the Latin letter, as
    // plain literals hold only Latin characters.
    QTest::addRow("simple 6 A") << text(QuizLevel::Simple, 6, 0) << QStringLiteral(u"48R");
    QTest::addRow("simple 6 C") << text(QuizLevel::Simple, 6, 2) << QStringLiteral(u"12R");
    QTest::addRow("simple 6 D") << text(QuizLevel::Simple, 6, 3) << QStringLiteral(u"0");
    // Only the last character is taken, so the row checks that the question ends in the single
    // ellipsis character.
    QTest::addRow("simple 3: ellipsis")
        << text(QuizLevel::Simple, 3, -1).right(1) << QStringLiteral(u"\u2026");
    // The last 12 characters include the trailing blank, the one blank that the stray-blank check
    // below allows.
    QTest::addRow("medium 1: trailing blank") << text(QuizLevel::Medium, 1, -1).right(12)
                                              << QStringLiteral(u"\u043f\u0435\u0440\u0435\u043c\u0435"
                                                                u"\u0449\u0435\u043d\u0438\u044f ");
    QTest::addRow("medium 1 A: Latin X, Y")
        << text(QuizLevel::Medium, 1, 0) << QStringLiteral(u"\u043d\u0430 X-7, \u043d\u0430 Y-6");
    QTest::addRow("medium 2: Cyrillic Х")
        << text(QuizLevel::Medium, 2, -1).right(1) << QStringLiteral(u"\u0425");
    QTest::addRow("medium 4: Cyrillic С")
        << text(QuizLevel::Medium, 4, -1).right(2) << QStringLiteral(u"\u0421?");
    // Characters 26 to 28 must be the ellipsis, a blank and an opening parenthesis, which puts the
    // ellipsis inside the sentence.
    QTest::addRow("medium 6: ellipsis inside")
        << text(QuizLevel::Medium, 6, -1).mid(26, 3) << QStringLiteral(u"\u2026 (");
    QTest::addRow("medium 6 C: Cyrillic АБВГ")
        << text(QuizLevel::Medium, 6, 2).right(4) << QStringLiteral(u"\u0410\u0411\u0412\u0413");
    // The seven characters from the end carry no blank after the comma.
    QTest::addRow("medium 5: 1,2 without blank")
        << text(QuizLevel::Medium, 5, -1).right(7) << QStringLiteral(u"1,2 \u0438 3");
    QTest::addRow("hard 1 C: Latin x and t")
        << text(QuizLevel::Hard, 1, 2) << QStringLiteral(u"x = 50 - 10t");
    QTest::addRow("hard 2 D: Latin X, Y")
        << text(QuizLevel::Hard, 2, 3) << QStringLiteral(u"\u043d\u0430 X-12, \u043d\u0430 Y-8");
    QTest::addRow("hard 3 C: Cyrillic В") << text(QuizLevel::Hard, 3, 2) << QStringLiteral(u"\u0412");
    // Length and last character are joined into one string so that a single row checks both: 72
    // characters ending in an ellipsis give "72…".
    QTest::addRow("hard 10: ellipsis, 72 characters") << QString::number(text(QuizLevel::Hard, 10, -1).size())
            + text(QuizLevel::Hard, 10, -1).right(1) << QStringLiteral(u"72\u2026");
}

void ContentTest::lookAlikeCharactersAreTheIntendedOnes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Data pointers are compared, so equal wording is not enough: each shared answer must be one
// stored text that every card points at.
void ContentTest::sharedTextsAreStoredOnce()
{
    const QStringView simple9D = QuestionBank::card(QuizLevel::Simple, 9).answers[3];
    const QStringView medium7D = QuestionBank::card(QuizLevel::Medium, 7).answers[3];
    const QStringView hard9A = QuestionBank::card(QuizLevel::Hard, 9).answers[0];
    QCOMPARE(simple9D, QStringView(u"для ответа не хватает данных"));
    QCOMPARE(medium7D.data(), simple9D.data());
    QCOMPARE(hard9A.data(), simple9D.data());
    const QuestionCard &hard8 = QuestionBank::card(QuizLevel::Hard, 8);
    const QuestionCard &hard10 = QuestionBank::card(QuizLevel::Hard, 10);
    // Each of the four answers of hard card 10 must point at the same storage as the matching
    // answer of hard card 8.
    for (std::size_t letter = 0; letter < 4; ++letter)
        QCOMPARE(hard10.answers[letter].data(), hard8.answers[letter].data());
}

void ContentTest::noTextHasStrayBlanksOrThreeDots()
{
    for (QuizLevel level : allQuizLevels) {
        for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question) {
            const QuestionCard &card = QuestionBank::card(level, question);
            // The question and its answers are gathered so that the same rules apply to each text.
            QStringList texts { card.question.toString() };
            for (QStringView answer : card.answers)
                texts << answer.toString();
            for (const QString &text : texts) {
                // Empty texts and leading blanks fail, and the failing text itself is printed as
                // the message.
                QVERIFY2(!text.isEmpty() && !text.startsWith(u' '), qPrintable(text));
                // Three full stops are refused, so an ellipsis has to be the single character.
                QVERIFY2(!text.contains(QLatin1String("...")), qPrintable(text));
                // Only the question of medium card 1 ends with a blank.
                if (!(level == QuizLevel::Medium && question == 1 && text == texts.first()))
                    QVERIFY2(!text.endsWith(u' '), qPrintable(text));
            }
        }
    }
}

// No QApplication is created, as these checks read only the built-in content and make no widgets.
QTEST_APPLESS_MAIN(ContentTest)
#include "tst_content.moc"
