// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "QuizDriver.h"

#include "AnswerKey.h"
#include "PictureBox.h"
#include "QuestionBank.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QTest>

// Clicks go through the window's native handle and colours are read from grabs of it, so the
// window is shown, activated and awaited until exposed; if it never appears, the run stops.
QuizDriver::QuizDriver()
    : window_(std::make_unique<Form1>())
{
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("the quiz window was never shown");
}

QuizDriver::~QuizDriver() = default;

QAbstractButton *QuizDriver::button(const QString &name) const { return control<QAbstractButton>(name); }

QLabel *QuizDriver::label(const QString &name) const { return control<QLabel>(name); }

// Asking relative to the parent counts a control as enabled when its frame is disabled but its own
// setting is not.
bool QuizDriver::isEnabled(const QString &name) const
{
    const QWidget *widget = control(name);
    return widget->isEnabledTo(widget->parentWidget());
}

bool QuizDriver::isShown(const QString &name) const { return !control(name)->isHidden(); }

void QuizDriver::click(const QString &name)
{
    QWidget *target = control(name);
    Q_ASSERT(target);
    // The click goes to the window in window coordinates, so the window hit-tests it as it would a
    // real press.
    const QPoint where = target->mapTo(window_.get(), target->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, where);
}

void QuizDriver::doubleClickAt(QPoint where)
{
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, where);
}

void QuizDriver::chooseLevel(QuizLevel level) { click(levelOptionName(level)); }

void QuizDriver::chooseAnswer(AnswerLetter letter) { click(answerOptionName(letter)); }

// number * 360 / 40 is number * 9, so picture 1 gets hue 16 and picture 39 gets hue 358: every hue
// differs and none wraps.
QColor QuizDriver::testPictureColour(int number)
{
    // Distinct, fully saturated hues that no control of the window uses.
    return QColor::fromHsv((number * 360 / 40 + 7) % 360, 255, 200).toRgb();
}

void QuizDriver::useTestPictures()
{
    for (int number = 1; number <= Form1::pictureCount; ++number) {
        QImage plain(297, 297, QImage::Format_RGB32);
        plain.fill(testPictureColour(number));
        window_->picture(number)->setPicture(plain);
    }
}

int QuizDriver::seenPicture()
{
    // The middle of the 297 x 297 Image1 control is sampled; rgb() drops alpha, so only the colour
    // is compared.
    const QColor seen = seenColour(QStringLiteral("Image1"), QPoint(148, 148));
    for (int number = 1; number <= Form1::pictureCount; ++number) {
        if (seen.rgb() == testPictureColour(number).rgb())
            return number;
    }
    qWarning() << "no picture has the colour seen" << seen;
    return 0;
}

QColor QuizDriver::seenColour(const QString &controlName, QPoint offset)
{
    const QWidget *target = control(controlName);
    const QImage shot = window_->grab().toImage();
    return shot.pixelColor(target->mapTo(window_.get(), offset));
}

// Question n's cell is the label numbered 5 + n: question 1 reads Label6 and question 10 reads
// Label15.
QColor QuizDriver::cellColour(int question)
{
    // Just inside the border, clear of the white number.
    return seenColour(QStringLiteral("Label%1").arg(5 + question), QPoint(4, 12));
}

QString QuizDriver::snapshot() const
{
    QString state;
    for (const QWidget *widget : window_->findChildren<QWidget *>()) {
        // Unnamed children and the toolkit's own qt_ widgets are skipped; each other control adds
        // a line such as "Command2 se", for shown and enabled, followed by its button or label
        // details.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        state += QStringLiteral("%1 %2%3").arg(widget->objectName(), widget->isHidden() ? "h" : "s",
            widget->isEnabledTo(widget->parentWidget()) ? "e" : "d");
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            state += QStringLiteral(" %1 %2").arg(button->text(), button->isChecked() ? "x" : "-");
        if (const auto *text = qobject_cast<const QLabel *>(widget))
            state += QStringLiteral(" [%1] %2").arg(text->text(), text->styleSheet());
        state += u'\n';
    }
    for (QuizLevel level : allQuizLevels)
        state += QStringLiteral("step %1 score %2\n").arg(window_->step(level)).arg(window_->score(level));
    return state;
}

void QuizDriver::answerWholeLevel(QuizLevel level, int right)
{
    // One step press after choosing the level starts it, then one more follows each answer, eleven
    // presses in all.
    pressOk();
    chooseLevel(level);
    pressStep();
    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question) {
        const AnswerLetter key = AnswerKey::rightLetter(level, question);
        // The wrong answer is the next letter, wrapping round: a key of D (index 3) gives (3 + 1)
        // % 4 = 0, which is A.
        const auto wrong = static_cast<AnswerLetter>((letterIndex(key) + 1) % 4);
        chooseAnswer(question <= right ? key : wrong);
        pressStep();
    }
}

void QuizDriver::takeWholeTest(QuizLevel level, int right)
{
    answerWholeLevel(level, right);
    pressGrade();
}

// Level options count up from Option1 by level index, and answer options start at Option4, which
// is letter A.
QString levelOptionName(QuizLevel level) { return QStringLiteral("Option%1").arg(1 + levelIndex(level)); }

QString answerOptionName(AnswerLetter letter)
{
    return QStringLiteral("Option%1").arg(4 + letterIndex(letter));
}
