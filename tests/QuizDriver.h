// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include "Form1.h"
#include "QuizLevel.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

class QAbstractButton;
class QLabel;

// Drives a shown Form1 as a pupil does: clicks land on whatever lies under the mouse, and what
// the pupil sees is read back from a grab of the window.
class QuizDriver {
public:
    QuizDriver();
    ~QuizDriver();

    Form1 &window() { return *window_; }

    template <typename Widget = QWidget> Widget *control(const QString &name) const
    {
        return window_->findChild<Widget *>(name);
    }
    QAbstractButton *button(const QString &name) const;
    QLabel *label(const QString &name) const;
    // A control's own enabled setting, whatever its frame's.
    bool isEnabled(const QString &name) const;
    bool isShown(const QString &name) const;

    // A click at the middle of the named control, delivered through the window as a real click.
    void click(const QString &name);
    // Two clicks in quick succession at one place of the window, which the toolkit takes for a
    // double-click: the second lands on whatever lies there after the first.
    void doubleClickAt(QPoint where);
    void pressOk() { click(QStringLiteral("Command3")); }
    void pressStep() { click(QStringLiteral("Command2")); }
    void pressGrade() { click(QStringLiteral("Command1")); }
    void chooseLevel(QuizLevel level);
    void chooseAnswer(AnswerLetter letter);

    // Gives every picture a plain colour of its own, so that the picture seen can be told apart.
    void useTestPictures();
    static QColor testPictureColour(int number);
    // The picture seen in the picture area, by its test colour; 0 if none matches.
    int seenPicture();
    QColor seenColour(const QString &controlName, QPoint offset);
    QColor cellColour(int question);

    // Everything a handler may change: each control's shown and enabled settings, caption,
    // selection and style, and the six counters; for telling whether a click changed anything.
    QString snapshot() const;

    // Ok, the level and its ten questions answered so that exactly `right` are right, up to the
    // end of the level; and a whole test with them, graded.
    void answerWholeLevel(QuizLevel level, int right);
    void takeWholeTest(QuizLevel level, int right);

private:
    std::unique_ptr<Form1> window_;
};

QString levelOptionName(QuizLevel level);
QString answerOptionName(AnswerLetter letter);
