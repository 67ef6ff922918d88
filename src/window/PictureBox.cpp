// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <QImageReader>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // Opaque, so that the pictures stacked beneath a shown one are never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::loadPicture(const QString &fileName)
{
    QImageReader reader(fileName);
    const qreal ratio = devicePixelRatioF();
    reader.setScaledSize(pictureArea().size() * ratio);
    QImage image = reader.read();
    if (image.isNull())
        return;
    image.setDevicePixelRatio(ratio);
    setPicture(image);
}

void PictureBox::setPicture(const QImage &picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB888);
    update();
}

QRect PictureBox::pictureArea() const
{
    return rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // The border is what the picture leaves uncovered of a black square. A stroked rectangle
    // would straddle the control's edge and, at a scale factor of 2, spread over the picture's
    // last row and column; filling keeps it one pixel wide at any scale, with no seam between
    // border and picture.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        painter.fillRect(pictureArea(), palette().window());
    else
        painter.drawImage(pictureArea(), picture_);
}
