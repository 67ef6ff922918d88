// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include "QuestionBank.h"
#include "QuestionCard.h"
#include "QuizLevel.h"
#include "ui_Form1.h"

#include <QRgb>
#include <QWidget>

#include <array>

class QAbstractButton;
class QLabel;
class PictureBox;

// The quiz window. Its state is nothing but what its controls show and the six counters:
// the step counter and the count of right answers of each level (SimpleStep, MediumStep,
// HardStep; SimpleScore, MediumScore, HardScore).
class Form1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int pictureCount = 39;
    static constexpr int firstQuestionPicture = 5;
    static constexpr int firstGradePicture = 35; // grade 2; grades 3 to 5 follow
    static constexpr int endOfLevelPicture = 39;
    static constexpr int finishedStep = QuestionBank::questionsPerLevel + 1;

    explicit Form1(QWidget *parent = nullptr);

    int step(QuizLevel level) const { return counters_[levelIndex(level)].step; }
    int score(QuizLevel level) const { return counters_[levelIndex(level)].score; }

    // ImageN, for N from 1 to 39.
    PictureBox *picture(int number) const { return pictures_.at(static_cast<std::size_t>(number - 1)); }

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LevelCounters {
        int step = 0;
        int score = 0;
    };

    void OnFormLoad();
    void OnOkClick();
    void OnSimpleLevelClick();
    void OnMediumLevelClick();
    void OnHardLevelClick();
    void OnStepClick();
    void OnGradeClick();

    void buildWindow();
    void loadPictures();
    void centreOnScreen();
    void connectHandlers();

    void chooseLevel(QuizLevel level);
    void showQuestion(QuizLevel level, int question);
    void finishLevel();
    void markQuestion(QuizLevel level, int question);
    void setCellColour(int question, QRgb colour);

    QAbstractButton *levelOption(QuizLevel level) const;
    QAbstractButton *answerOption(AnswerLetter letter) const;
    QLabel *progressCell(int question) const;
    PictureBox *rulesPicture(QuizLevel level) const;

    Ui::Form1 ui;
    std::array<PictureBox *, pictureCount> pictures_ {};
    std::array<QLabel *, QuestionBank::questionsPerLevel> progressCells_ {};
    std::array<QAbstractButton *, 3> levelOptions_ {};
    std::array<QAbstractButton *, 4> answerOptions_ {};
    std::array<QLabel *, 4> answerLabels_ {};
    std::array<LevelCounters, 3> counters_ {};
};
