// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// Draws a disabled button's caption engraved, the classic look of a control that is switched
// off: in its disabled grey (Form1.qss), over a one-pixel white highlight below and to the
// right. The grey says the button is off; the highlight keeps the letters readable on any face.
class EngravedCaptionStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit EngravedCaptionStyle(QObject *parent = nullptr);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
        const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
