// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "AnswerKey.h"

#include "QuestionBank.h"

// Reads the letter from the question's card, so a question outside 1 to 10 throws
// std::out_of_range there.
AnswerLetter AnswerKey::rightLetter(QuizLevel level, int question)
{
    return QuestionBank::card(level, question).rightLetter;
}

bool AnswerKey::isRight(QuizLevel level, int question, AnswerLetter chosen)
{
    return rightLetter(level, question) == chosen;
}
