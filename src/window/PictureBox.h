// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// A picture stretched to fill the control inside a one-pixel black border: the border frames
// the picture and hides none of it. The picture is decoded once, at the size it is drawn at, so
// showing it later costs nothing but the paint. It is kept in 24-bit colour: all 39 stay in
// memory for the window's lifetime.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Decodes an image file (a resource) straight at the size of the area inside the border,
    // in device pixels. A file that cannot be read leaves the control empty.
    void loadPicture(const QString &fileName);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

    // Where the picture is drawn: everything inside the border.
    QRect pictureArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int borderWidth = 1;

    QImage picture_;
};
