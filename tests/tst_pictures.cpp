// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// The embedded pictures: baseline JPEGs of their exact sizes, decoded once at the size shown,
// and each telling itself apart from the others where it should.
#include "PictureBox.h"
#include "QuizDriver.h"

#include <QFile>
#include <QImage>
#include <QTest>

namespace {

struct JpegFacts {
    bool baseline = false;
    bool progressive = false;
    int jfifVersion = 0; // 0x0101 for 1.01
    int densityUnit = -1;
    int xDensity = 0;
    int yDensity = 0;
    int components = 0;
    QSize size;
};

// Reads the markers of a JPEG up to its first scan.
JpegFacts readJpegFacts(const QByteArray &data)
{
    JpegFacts facts;
    const auto byte
        = [&](qsizetype at) { return at < data.size() ? static_cast<unsigned char>(data[at]) : 0; };
    const auto word = [&](qsizetype at) { return byte(at) << 8 | byte(at + 1); };
    qsizetype at = 2;
    while (at + 4 <= data.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const int length = word(at + 2);
        const qsizetype body = at + 4;
        if (marker == 0xE0 && data.mid(body, 5) == QByteArray("JFIF\0", 5)) {
            facts.jfifVersion = word(body + 5);
            facts.densityUnit = byte(body + 7);
            facts.xDensity = word(body + 8);
            facts.yDensity = word(body + 10);
        } else if (marker == 0xC0 || marker == 0xC2) {
            facts.baseline = marker == 0xC0;
            facts.progressive = marker == 0xC2;
            facts.size = QSize(word(body + 3), word(body + 1));
            facts.components = byte(body + 5);
        } else if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return facts;
}

QSize expectedSize(int number)
{
    if (number == 1)
        return { 655, 517 };
    if (number <= 4)
        return { 674, 650 };
    if (number <= 34)
        return { 710, 662 };
    if (number == 36)
        return { 638, 575 };
    if (number <= 38)
        return { 638, 576 };
    return { 698, 662 };
}

QString resourceOf(int number) { return QStringLiteral(":/pictures/Image%1.jpg").arg(number); }

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsABaselineJpegOfItsSize_data();
    void everyPictureIsABaselineJpegOfItsSize();
    void picturesAreDecodedOnceAtTheSizeShown();
    void borderHidesNoneOfThePicture();
    void picturesDifferFromEachOther();
};

void PicturesTest::everyPictureIsABaselineJpegOfItsSize_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= Form1::pictureCount; ++number)
        QTest::addRow("Image%d", number) << number;
}

void PicturesTest::everyPictureIsABaselineJpegOfItsSize()
{
    QFETCH(int, number);
    QFile file(resourceOf(number));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resourceOf(number)));
    const QByteArray data = file.readAll();
    QCOMPARE(data.left(2), QByteArray("\xFF\xD8"));
    const JpegFacts facts = readJpegFacts(data);
    QVERIFY(facts.baseline);
    QVERIFY(!facts.progressive);
    QCOMPARE(facts.jfifVersion, 0x0101);
    QCOMPARE(facts.densityUnit, 1);
    QCOMPARE(facts.xDensity, 96);
    QCOMPARE(facts.yDensity, 96);
    QCOMPARE(facts.components, 3);
    QCOMPARE(facts.size, expectedSize(number));
}

void PicturesTest::picturesAreDecodedOnceAtTheSizeShown()
{
    QuizDriver quiz;
    // Run once more with QT_SCALE_FACTOR=2: the pictures are then decoded at twice the size.
    const qreal ratio = quiz.window().devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // Inside the one-pixel border of the 297 x 297 control.
    for (int number = 1; number <= Form1::pictureCount; ++number) {
        const QImage &picture = quiz.window().picture(number)->picture();
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(295, 295));
        QCOMPARE(picture.size(), (QSizeF(295, 295) * ratio).toSize());
    }
}

// The border frames the picture: one pixel of black line on every side, at any scale factor, and
// a bright one-device-pixel edge of the picture just inside it, hidden nowhere.
void PicturesTest::borderHidesNoneOfThePicture()
{
    QuizDriver quiz;
    PictureBox *box = quiz.window().picture(1);
    // Run at scale 1 and once more with QT_SCALE_FACTOR=2.
    const int ratio = qRound(box->devicePixelRatioF());
    QCOMPARE(box->devicePixelRatioF(), qreal(ratio));
    const int side = box->width() * ratio; // the control, in device pixels
    const int border = ratio;
    const int inside = side - 2 * border;

    const QColor inner(0, 0, 96);
    const QColor edge(255, 255, 0);
    QImage test(inside, inside, QImage::Format_RGB32);
    test.fill(edge);
    for (int y = 1; y < inside - 1; ++y) {
        for (int x = 1; x < inside - 1; ++x)
            test.setPixelColor(x, y, inner);
    }
    test.setDevicePixelRatio(ratio);
    box->setPicture(test);

    const QImage shot = quiz.window().grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), qreal(ratio));
    const QPoint origin = box->mapTo(&quiz.window(), QPoint(0, 0)) * ratio;
    const auto seen = [&](int x, int y) { return shot.pixelColor(origin + QPoint(x, y)); };
    const int last = side - 1;
    for (int along : { border, side / 2, last - border }) {
        // left, right, top, bottom: the border line, then the picture's edge, then its inside
        for (int depth = 0; depth < border; ++depth) {
            QCOMPARE(seen(depth, along), QColor(Qt::black));
            QCOMPARE(seen(last - depth, along), QColor(Qt::black));
            QCOMPARE(seen(along, depth), QColor(Qt::black));
            QCOMPARE(seen(along, last - depth), QColor(Qt::black));
        }
        QCOMPARE(seen(border, along), edge);
        QCOMPARE(seen(last - border, along), edge);
        QCOMPARE(seen(along, border), edge);
        QCOMPARE(seen(along, last - border), edge);
    }
    QCOMPARE(seen(border + 1, side / 2), inner);
    QCOMPARE(seen(last - border - 1, side / 2), inner);
    QCOMPARE(seen(side / 2, border + 1), inner);
    QCOMPARE(seen(side / 2, last - border - 1), inner);
}

// Pictures as the pupil sees them, 297 x 297: any two differ clearly somewhere, and the grade
// pictures differ in the numeral's area, not in the heading they share.
void PicturesTest::picturesDifferFromEachOther()
{
    QList<QImage> seen { QImage() };
    for (int number = 1; number <= Form1::pictureCount; ++number)
        seen << QImage(resourceOf(number)).scaled(297, 297).convertToFormat(QImage::Format_RGB32);

    const auto meanDifference = [&](int a, int b, QRect area) {
        qint64 total = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = seen[a].pixel(x, y);
                const QRgb q = seen[b].pixel(x, y);
                total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            }
        }
        return double(total) / (area.width() * area.height());
    };
    const QRect whole(0, 0, 297, 297);
    for (int a = 1; a <= Form1::pictureCount; ++a) {
        for (int b = a + 1; b <= Form1::pictureCount; ++b)
            QVERIFY2(meanDifference(a, b, whole) > 4.0,
                qPrintable(QStringLiteral("Image%1 ~ Image%2").arg(a).arg(b)));
    }
    const QRect numeral(74, 90, 150, 190);
    const QRect heading(20, 5, 257, 50);
    for (int a = 35; a <= 38; ++a) {
        for (int b = a + 1; b <= 38; ++b) {
            QVERIFY(meanDifference(a, b, numeral) > 10.0);
            QVERIFY(meanDifference(a, b, heading) < meanDifference(a, b, numeral) / 4);
        }
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
