// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// A whole test taken with the keyboard alone: Tab and Shift+Tab move among the live controls in
// the window's tab order, Space presses the focused one.
#include "AnswerKey.h"
#include "QuestionBank.h"
#include "QuizDriver.h"

#include <QApplication>
#include <QTest>

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void wholeTestByKeyboard();

private:
    static QString focused()
    {
        const QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QStringLiteral("(none)");
    }
    void key(QuizDriver &quiz, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(quiz.window().windowHandle(), key, modifiers);
    }
    // Tabs forwards until the named control has the focus, checking that only live controls
    // are visited, in tab order.
    void tabTo(QuizDriver &quiz, const QString &name, const QStringList &expectedPath)
    {
        QStringList path;
        for (int i = 0; i < 12 && focused() != name; ++i) {
            key(quiz, Qt::Key_Tab);
            path << focused();
        }
        QCOMPARE(path.join(u','), expectedPath.join(u','));
    }
};

void KeyboardTest::wholeTestByKeyboard()
{
    QuizDriver quiz;
    QTRY_COMPARE(focused(), QStringLiteral("Command3"));
    key(quiz, Qt::Key_Space); // "Ok"
    QVERIFY(!quiz.isShown("Command3"));

    tabTo(quiz, "Option2", { "Option1", "Option2" });
    key(quiz, Qt::Key_Space);
    QVERIFY(quiz.button("Option2")->isChecked());
    key(quiz, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Option1"));
    // The grade button is shown but disabled, so the step button comes next after the levels.
    tabTo(quiz, "Command2", { "Option2", "Option3", "Command2" });
    key(quiz, Qt::Key_Space);
    QCOMPARE(quiz.window().step(QuizLevel::Medium), 1);

    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question) {
        const QString answer = answerOptionName(AnswerKey::rightLetter(QuizLevel::Medium, question));
        // From the step button the focus wraps round to the answers; the levels are disabled.
        QStringList path;
        for (int i = 0; i < 6 && focused() != answer; ++i) {
            key(quiz, Qt::Key_Tab);
            path << focused();
            QVERIFY2(
                path.last().startsWith(QLatin1String("Option")) && path.last() >= QLatin1String("Option4"),
                qPrintable(path.join(u',')));
        }
        QCOMPARE(focused(), answer);
        key(quiz, Qt::Key_Space);
        QVERIFY(quiz.button(answer)->isChecked());
        while (focused() != QLatin1String("Command2")) {
            key(quiz, Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(focused() != QLatin1String("(none)"));
        }
        key(quiz, Qt::Key_Space);
    }
    QCOMPARE(quiz.window().step(QuizLevel::Medium), 11);
    QCOMPARE(quiz.window().score(QuizLevel::Medium), 10);

    // The step button disabled itself; the grade button is the one live control.
    for (int i = 0; i < 3 && focused() != QLatin1String("Command1"); ++i)
        key(quiz, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Command1"));
    key(quiz, Qt::Key_Space);
    QVERIFY(quiz.isShown("Image37"));
    for (int i = 0; i < 3 && focused() != QLatin1String("Command3"); ++i)
        key(quiz, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Command3"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
