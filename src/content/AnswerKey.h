// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include "QuestionCard.h"
#include "QuizLevel.h"

// The right letter of every question; it is the right-letter field of the question's card.
class AnswerKey {
public:
    // question counts from 1.
    static AnswerLetter rightLetter(QuizLevel level, int question);
    static bool isRight(QuizLevel level, int question, AnswerLetter chosen);
};
