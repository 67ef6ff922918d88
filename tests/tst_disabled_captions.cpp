// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// Disabled buttons look switched off and still read, as grabbed from the screen. The option
// buttons' captions keep at least 3:1 contrast with their light face. The push buttons' captions
// are engraved: a neutral mid-grey that stands out less than a live black caption on the same
// face, over a white highlight.
#include "QuizDriver.h"

#include <QAbstractButton>
#include <QHash>
#include <QTest>

#include <cmath>

namespace {

enum class Moment { StartUp, ChoiceOfLevel, LevelFinished };

// Relative luminance and contrast ratio, as the usual accessibility guidelines define them.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

void reach(QuizDriver &quiz, Moment moment)
{
    if (moment == Moment::StartUp)
        return;
    quiz.pressOk();
    if (moment == Moment::ChoiceOfLevel)
        return;
    quiz.chooseLevel(QuizLevel::Simple);
    for (int press = 1; press <= 11; ++press)
        quiz.pressStep();
}

// The button's face as the pupil sees it, inside its bevel: the commonest colour is the button's
// own, the commonest of those clearly apart from it is the caption's.
struct Face {
    bool enabled = false; // the button's own setting at that moment
    qreal ratio = 1; // device pixels to a pixel of the window
    QColor back;
    QColor caption;
    int highlightPixels = 0; // white or nearly, as an engraved caption's highlight is
    int captionPixels = 0; // of the caption's own colour
};

// A fresh window taken to the moment, and the named button's face grabbed there.
Face faceAt(Moment moment, const QString &name)
{
    QuizDriver quiz;
    reach(quiz, moment);
    const QWidget *button = quiz.control(name);
    const QRect inside
        = QRect(button->mapTo(&quiz.window(), QPoint(0, 0)), button->size()).adjusted(4, 4, -4, -4);
    const QImage grab = quiz.window().grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QImage shot = grab.copy(QRectF(inside.topLeft() * ratio, inside.size() * ratio).toRect());
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    Face face;
    face.enabled = button->isEnabled();
    face.ratio = ratio;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (qMin(qRed(it.key()), qMin(qGreen(it.key()), qBlue(it.key()))) >= 170)
            face.highlightPixels += it.value();
    }
    const auto commonest = [&](auto accept) {
        QRgb best = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (accept(it.key()) && it.value() > most) {
                best = it.key();
                most = it.value();
            }
        }
        return QColor(best);
    };
    face.back = commonest([](QRgb) { return true; });
    const QRgb back = face.back.rgb();
    face.caption = commonest([back](QRgb p) {
        return qAbs(qRed(p) - qRed(back)) + qAbs(qGreen(p) - qGreen(back)) + qAbs(qBlue(p) - qBlue(back))
            > 90;
    });
    face.captionPixels = counts.value(face.caption.rgb());
    return face;
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class DisabledCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void optionCaptionsStayLegible_data();
    void optionCaptionsStayLegible();
    void pushButtonCaptionsLookGreyed_data();
    void pushButtonCaptionsLookGreyed();
};

void DisabledCaptionsTest::optionCaptionsStayLegible_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("name");
    QTest::addRow("level option at start-up") << Moment::StartUp << "Option2";
    QTest::addRow("answer option at start-up") << Moment::StartUp << "Option5";
    QTest::addRow("level option at the end of a level") << Moment::LevelFinished << "Option3";
}

void DisabledCaptionsTest::optionCaptionsStayLegible()
{
    QFETCH(Moment, moment);
    QFETCH(QString, name);
    const Face face = faceAt(moment, name);
    QVERIFY(!face.enabled);
    QCOMPARE(face.back, QColor(213, 214, 223));
    QVERIFY2(contrast(face.caption, face.back) >= 3.0,
        qPrintable(QStringLiteral("caption %1 on %2: %3:1")
                       .arg(face.caption.name(), face.back.name())
                       .arg(contrast(face.caption, face.back), 0, 'f', 2)));
    // Still plainly disabled: nothing like the navy caption of an enabled option.
    QVERIFY2(contrast(face.caption, QColor(0, 0, 128)) >= 2.0, qPrintable(face.caption.name()));
}

void DisabledCaptionsTest::pushButtonCaptionsLookGreyed_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    const QColor red(192, 0, 0);
    const QColor green(0, 128, 0);
    QTest::addRow("оценка after Ok") << Moment::ChoiceOfLevel << "Command1" << red;
    QTest::addRow("начать after Ok") << Moment::ChoiceOfLevel << "Command2" << green;
    QTest::addRow("ввод at the end of a level") << Moment::LevelFinished << "Command2" << green;
}

void DisabledCaptionsTest::pushButtonCaptionsLookGreyed()
{
    QFETCH(Moment, moment);
    QFETCH(QString, name);
    QFETCH(QColor, back);
    const Face face = faceAt(moment, name);
    QVERIFY(!face.enabled);
    QCOMPARE(face.back, back);
    const QColor body = face.caption;
    const int spread = qMax(body.red(), qMax(body.green(), body.blue()))
        - qMin(body.red(), qMin(body.green(), body.blue()));
    QVERIFY2(spread <= 10 && body.value() >= 96 && body.value() <= 160,
        qPrintable(QStringLiteral("caption body %1 is no neutral mid-grey").arg(body.name())));
    // Weaker than a live caption: a dead button must never look the more pressable one.
    QVERIFY2(contrast(body, back) < contrast(Qt::black, back),
        qPrintable(QStringLiteral("caption %1 on %2: %3:1, a live black caption %4:1")
                       .arg(body.name(), back.name())
                       .arg(contrast(body, back), 0, 'f', 2)
                       .arg(contrast(Qt::black, back), 0, 'f', 2)));
    QVERIFY2(face.highlightPixels >= 40,
        qPrintable(QStringLiteral("%1 white highlight pixels").arg(face.highlightPixels)));
    // The highlight is one device pixel wide at any scale factor, so at scale 2 it shows about
    // half as much beside the grey as at scale 1, and never makes the caption look bold.
    QVERIFY2(face.highlightPixels <= 0.9 * face.captionPixels / face.ratio,
        qPrintable(QStringLiteral("%1 highlight pixels against %2 of grey at scale %3")
                       .arg(face.highlightPixels)
                       .arg(face.captionPixels)
                       .arg(face.ratio)));
}

QTEST_MAIN(DisabledCaptionsTest)
#include "tst_disabled_captions.moc"
