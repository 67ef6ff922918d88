// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "GradeScale.h"

#include <array>

namespace {

constexpr std::array simpleBands { GradeBand { 0, 7, 2 }, GradeBand { 8, 10, 3 } };
constexpr std::array mediumBands { GradeBand { 0, 4, 2 }, GradeBand { 5, 7, 3 }, GradeBand { 8, 10, 4 } };
constexpr std::array hardBands { GradeBand { 0, 3, 2 }, GradeBand { 4, 6, 3 }, GradeBand { 7, 8, 4 },
    GradeBand { 9, 10, 5 } };

} // namespace

std::span<const GradeBand> GradeScale::bands(QuizLevel level)
{
    switch (level) {
    case QuizLevel::Simple:
        return simpleBands;
    case QuizLevel::Medium:
        return mediumBands;
    case QuizLevel::Hard:
        return hardBands;
    }
    return {};
}

int GradeScale::bestGrade(QuizLevel level) { return bands(level).back().grade; }

int GradeScale::gradeFor(QuizLevel level, int rightAnswers)
{
    for (const GradeBand &band : bands(level)) {
        if (rightAnswers >= band.fewestRight && rightAnswers <= band.mostRight)
            return band.grade;
    }
    // Counts outside 0..10 cannot arise; the nearest end of the scale is the honest answer.
    return rightAnswers < 0 ? lowestGrade : bestGrade(level);
}
