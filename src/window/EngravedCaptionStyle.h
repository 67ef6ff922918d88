// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// Draws a disabled button's caption engraved: in its disabled colour, over a one-pixel white
// highlight below and to the right. A flat grey caption all but vanishes on the red and green
// buttons; engraved, it still reads as disabled and stays legible.
class EngravedCaptionStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit EngravedCaptionStyle(QObject *parent = nullptr);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
        const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
