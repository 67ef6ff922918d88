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
    reader.setScaledSize(size() * ratio);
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

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    if (picture_.isNull())
        painter.fillRect(area, palette().window());
    else
        painter.drawImage(area, picture_);
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}
