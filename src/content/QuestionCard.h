// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <array>

// The letter of an answer; A to D stand beside the answer options Option4 to Option7.
enum class AnswerLetter { A, B, C, D };

constexpr int letterIndex(AnswerLetter letter) { return static_cast<int>(letter); }

using AnswerTexts = std::array<QStringView, 4>;

// One question of the quiz, exactly as the pupil reads it.
struct QuestionCard {
    QStringView question;
    AnswerTexts answers; // A, B, C, D
    AnswerLetter rightLetter;
    int picture; // number of the picture control that shows it (ImageN)
};
