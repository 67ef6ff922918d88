// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// picture_baker <input image> <output.jpg|output.png>
//
// Writes a rendered picture as the program embeds it: a baseline JPEG (JFIF 1.01, 96 dpi, full
// colour, quality 90) for the pictures, or a PNG for the installed icon.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: picture_baker <input image> <output.jpg|output.png>\n";
        return 2;
    }

    QImage image(args[1]);
    if (image.isNull()) {
        err << "picture_baker: cannot read " << args[1] << '\n';
        return 1;
    }

    constexpr int dotsPerMetreAt96Dpi = 3780; // 96 / 0.0254
    image.setDotsPerMeterX(dotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(dotsPerMetreAt96Dpi);

    QImageWriter writer(args[2]);
    if (args[2].endsWith(QLatin1String(".jpg"))) {
        image = image.convertToFormat(QImage::Format_RGB888);
        writer.setFormat("jpeg");
        writer.setQuality(90);
        // Huffman tables fitted to each picture: a few per cent less to decode at start-up,
        // and still a baseline JPEG.
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(false);
    }
    if (!writer.write(image)) {
        err << "picture_baker: cannot write " << args[2] << ": " << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
