// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// Disabled buttons still read: their captions, as grabbed from the screen, keep at least 3:1
// contrast with the button's colour, and look unlike an enabled caption.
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
    QColor back;
    QColor caption;
};

Face faceOf(QuizDriver &quiz, const QString &name)
{
    const QWidget *button = quiz.control(name);
    const QRect inside
        = QRect(button->mapTo(&quiz.window(), QPoint(0, 0)), button->size()).adjusted(4, 4, -4, -4);
    const QImage shot = quiz.window().grab().toImage().copy(inside);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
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
    Face face;
    face.back = commonest([](QRgb) { return true; });
    const QRgb back = face.back.rgb();
    face.caption = commonest([back](QRgb p) {
        return qAbs(qRed(p) - qRed(back)) + qAbs(qGreen(p) - qGreen(back)) + qAbs(qBlue(p) - qBlue(back))
            > 90;
    });
    return face;
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class DisabledCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void disabledCaptionsStayLegible_data();
    void disabledCaptionsStayLegible();
};

void DisabledCaptionsTest::disabledCaptionsStayLegible_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("enabledCaption");
    const QColor red(192, 0, 0);
    const QColor green(0, 128, 0);
    const QColor grey(213, 214, 223);
    const QColor black(0, 0, 0);
    const QColor navy(0, 0, 128);
    QTest::addRow("level option at start-up") << Moment::StartUp << "Option2" << grey << navy;
    QTest::addRow("answer option at start-up") << Moment::StartUp << "Option5" << grey << navy;
    QTest::addRow("оценка after Ok") << Moment::ChoiceOfLevel << "Command1" << red << black;
    QTest::addRow("начать after Ok") << Moment::ChoiceOfLevel << "Command2" << green << black;
    QTest::addRow("ввод at the end of a level") << Moment::LevelFinished << "Command2" << green << black;
    QTest::addRow("level option at the end of a level") << Moment::LevelFinished << "Option3" << grey << navy;
}

void DisabledCaptionsTest::disabledCaptionsStayLegible()
{
    QFETCH(Moment, moment);
    QFETCH(QString, name);
    QFETCH(QColor, back);
    QFETCH(QColor, enabledCaption);
    QuizDriver quiz;
    reach(quiz, moment);
    QVERIFY(!quiz.control(name)->isEnabled());

    const Face face = faceOf(quiz, name);
    QCOMPARE(face.back, back);
    QVERIFY2(contrast(face.caption, face.back) >= 3.0,
        qPrintable(QStringLiteral("caption %1 on %2: %3:1")
                       .arg(face.caption.name(), face.back.name())
                       .arg(contrast(face.caption, face.back), 0, 'f', 2)));
    // Still plainly disabled: nothing like the caption of an enabled button.
    QVERIFY2(contrast(face.caption, enabledCaption) >= 2.0, qPrintable(face.caption.name()));
}

QTEST_MAIN(DisabledCaptionsTest)
#include "tst_disabled_captions.moc"
