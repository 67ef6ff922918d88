// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include "QuizLevel.h"

#include <span>

// One row of a level's grade table: this many right answers give this grade.
struct GradeBand {
    int fewestRight;
    int mostRight;
    int grade;
};

// The school grades 2 to 5 that each level gives for its count of right answers.
// The rules pictures print these same tables, so they are generated from here.
class GradeScale {
public:
    static constexpr int lowestGrade = 2;
    static constexpr int highestGrade = 5;

    // The level's bands, lowest grade first; together they cover 0 to 10 right answers.
    static std::span<const GradeBand> bands(QuizLevel level);
    static int bestGrade(QuizLevel level);
    static int gradeFor(QuizLevel level, int rightAnswers);
};
