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
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(pictureArea(), palette().window());
    else
        painter.drawImage(pictureArea(), picture_);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
