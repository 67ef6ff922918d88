// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "EngravedCaptionStyle.h"

#include <QApplication>
#include <QPainter>

EngravedCaptionStyle::EngravedCaptionStyle(QObject *parent)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(parent);
}

void EngravedCaptionStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (enabled || text.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    const QPen caption = textRole == QPalette::NoRole ? painter->pen() : QPen(palette.color(textRole));
    // One device pixel at any scale factor: a highlight that grew with the scale would make the
    // dead caption look bolder than a live one.
    const qreal pixel = 1.0 / painter->device()->devicePixelRatioF();
    painter->setPen(Qt::white);
    painter->drawText(QRectF(rect).translated(pixel, pixel), flags, text);
    painter->setPen(caption);
    painter->drawText(rect, flags, text);
    painter->restore();
}
