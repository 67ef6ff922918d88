// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// Draws a disabled button's caption engraved, the classic look of a control that is switched
// off: in its disabled colour, over a one-pixel white highlight below and to the right. The
// disabled colours themselves (Form1.qss) are chosen to stay legible on each button's colour.
class EngravedCaptionStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit EngravedCaptionStyle(QObject *parent = nullptr);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
        const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
