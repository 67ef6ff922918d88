// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// A picture stretched to fill the control, inside a thin border. The picture is decoded once,
// at the size it is drawn at, so showing it later costs nothing but the paint.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Decodes an image file (a resource) straight at this control's size in device pixels.
    // A file that cannot be read leaves the control empty.
    void loadPicture(const QString &fileName);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};
