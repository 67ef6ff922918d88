// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include "QuestionCard.h"
#include "QuizLevel.h"

// The built-in questions: ten for each level, in the order they are asked.
class QuestionBank {
public:
    static constexpr int questionsPerLevel = 10;
    using LevelCards = std::array<QuestionCard, questionsPerLevel>;

    static const LevelCards &cards(QuizLevel level);
    // question counts from 1.
    static const QuestionCard &card(QuizLevel level, int question);
};
