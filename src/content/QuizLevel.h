// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The three levels of difficulty, in the order the level options offer them.
enum class QuizLevel { Simple, Medium, Hard };

inline constexpr std::array<QuizLevel, 3> allQuizLevels { QuizLevel::Simple, QuizLevel::Medium,
    QuizLevel::Hard };

constexpr int levelIndex(QuizLevel level) { return static_cast<int>(level); }
