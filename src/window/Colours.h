// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>

// Back colours of the progress cells.
inline constexpr QRgb RightAnswerColour = qRgb(0, 128, 0);
inline constexpr QRgb WrongAnswerColour = qRgb(192, 0, 0);
inline constexpr QRgb NeutralCellColour = qRgb(213, 214, 223);
