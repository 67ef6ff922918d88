// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// The window as the pupil first sees it: layout, colours, stacking and the start-up state.
#include "PictureBox.h"
#include "QuizDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedTitledAndCentred();
    void startupState_data();
    void startupState();
    void onlyOkHasFocusAndReacts();
    void layoutPlacesAndFonts_data();
    void layoutPlacesAndFonts();
    void colourSeenOnScreen_data();
    void colourSeenOnScreen();
    void neighbouringCellsShareOneBorderColumn();
    void creditLineTextIsWhole();
    void higherPictureIsSeen_data();
    void higherPictureIsSeen();
    void controlsStackAndTabInTheirOrder();
    void optionGroupsAreSeparate();
    void resizingMovesNothing();
};

// The window is fixed at 800 × 539, without a maximize hint, and carries an icon that renders at
// 32 × 32. Its frame centre must lie within 4 px, counted as x plus y, of the available screen
// area's centre.
void StartupTest::windowIsFixedTitledAndCentred()
{
    QuizDriver quiz;
    Form1 &window = quiz.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Движение тел"));
    QCOMPARE(window.size(), QSize(800, 539));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    // The toolkit may add a frame; the window as a whole is centred.
    const QPoint offCentre = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
        qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

// `names` holds space-separated object names that share one expected state; an empty caption skips
// the caption check.
void StartupTest::startupState_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");
    // `numbered("Label", 6, 15)` gives "Label6 Label7 … Label15".
    const auto numbered = [](const char *kind, int from, int to) {
        QStringList names;
        for (int n = from; n <= to; ++n)
            names << QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(n);
        return names.join(u' ');
    };
    QTest::addRow("Ok") << "Command3" << true << true << "Ok";
    QTest::addRow("grade button") << "Command1" << false << false << "оценка";
    QTest::addRow("step button") << "Command2" << false << false << "начать";
    QTest::addRow("frames") << numbered("Frame", 1, 3) << true << false << "";
    QTest::addRow("options") << numbered("Option", 1, 7) << true << false << "";
    QTest::addRow("text labels") << numbered("Label", 1, 5) << true << true << "";
    QTest::addRow("cells") << numbered("Label", 6, 15) << false << true << "";
    QTest::addRow("credit line") << "Label16" << true << true << "";
    QTest::addRow("title picture") << "Image1" << true << true << "";
    QTest::addRow("other pictures") << numbered("Image", 2, 39) << false << true << "";
}

void StartupTest::startupState()
{
    QFETCH(QString, names);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, caption);
    QuizDriver quiz;
    for (const QString &name : names.split(u' ')) {
        QWidget *widget = quiz.control(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(!widget->isHidden(), shown);
        QCOMPARE(quiz.isEnabled(name), enabled);
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QVERIFY(!button->isChecked());
            if (!caption.isEmpty())
                QCOMPARE(button->text(), caption);
        }
        // String comparison alone would also let "Label10" to "Label15" through, since they sort
        // between "Label1" and "Label2"; the length of 6 leaves only "Label1" to "Label5".
        if (name >= QLatin1String("Label1") && name <= QLatin1String("Label5") && name.size() == 6)
            QVERIFY(quiz.label(name)->text().isEmpty());
    }
    for (QuizLevel level : allQuizLevels) {
        QCOMPARE(quiz.window().step(level), 0);
        QCOMPARE(quiz.window().score(level), 0);
    }
}

// `QTRY_COMPARE` retries because focus reaches "Ok" only after the window is shown and events are
// processed.
void StartupTest::onlyOkHasFocusAndReacts()
{
    QuizDriver quiz;
    QTRY_COMPARE(QApplication::focusWidget(), quiz.control("Command3"));
    const QString before = quiz.snapshot();
    for (const char *name : { "Option1", "Option3", "Option4", "Option7", "Frame1", "Frame2", "Label1",
             "Label3", "Image1", "Label16", "Label6", "Command1", "Command2" })
        quiz.click(QString::fromLatin1(name));
    QCOMPARE(quiz.snapshot(), before);
    // Tab leaves focus on "Ok", as nothing else in the tab chain takes focus at start-up.
    QTest::keyClick(&quiz.window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), quiz.control("Command3"));
}

// Geometries are in each widget's parent. The options and text labels sit inside their frames,
// hence the small origins such as `Option1` at (8, 32).
void StartupTest::layoutPlacesAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // in the parent
    QTest::addColumn<int>("fontPixels"); // 0: not checked
    QTest::addRow("Frame1") << "Frame1" << QRect(16, 0, 297, 65) << 16;
    QTest::addRow("Frame2") << "Frame2" << QRect(328, 0, 457, 121) << 16;
    QTest::addRow("Frame3") << "Frame3" << QRect(328, 128, 457, 337) << 16;
    QTest::addRow("Command1") << "Command1" << QRect(24, 408, 137, 41) << 20;
    QTest::addRow("Command3") << "Command3" << QRect(96, 408, 137, 41) << 20;
    QTest::addRow("Command2") << "Command2" << QRect(168, 408, 137, 41) << 20;
    QTest::addRow("Option1") << "Option1" << QRect(8, 32, 89, 25) << 13;
    QTest::addRow("Option3") << "Option3" << QRect(200, 32, 89, 25) << 13;
    QTest::addRow("Option4") << "Option4" << QRect(8, 40, 57, 41) << 24;
    QTest::addRow("Option7") << "Option7" << QRect(8, 264, 57, 41) << 24;
    QTest::addRow("Label1") << "Label1" << QRect(8, 24, 441, 89) << 24;
    QTest::addRow("Label2") << "Label2" << QRect(72, 24, 377, 73) << 20;
    QTest::addRow("Label5") << "Label5" << QRect(72, 256, 377, 65) << 20;
    QTest::addRow("Label6") << "Label6" << QRect(40, 480, 73, 25) << 16;
    QTest::addRow("Label15") << "Label15" << QRect(688, 480, 73, 25) << 16;
    QTest::addRow("Label16") << "Label16" << QRect(216, 520, 329, 25) << 0;
    QTest::addRow("Image1") << "Image1" << QRect(16, 88, 297, 297) << 0;
    QTest::addRow("Image39") << "Image39" << QRect(16, 88, 297, 297) << 0;
}

// `QFontInfo` reports the font actually resolved, so a missing "PT Sans" or an unmatched pixel
// size fails here.
void StartupTest::layoutPlacesAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);
    QuizDriver quiz;
    const QWidget *widget = quiz.control(name);
    QCOMPARE(widget->geometry(), geometry);
    if (fontPixels) {
        const QFontInfo font(widget->font());
        QCOMPARE(font.pixelSize(), fontPixels);
        QCOMPARE(font.family(), QStringLiteral("PT Sans"));
        QVERIFY(font.bold());
    }
}

// Offsets are relative to the named widget's top left. A negative offset such as (-20, 10) samples
// the window just left of the credit line.
void StartupTest::colourSeenOnScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("window") << "Frame1" << QPoint(2, 60 + 20) << QColor(0, 0, 64);
    QTest::addRow("inside a frame") << "Frame3" << QPoint(20, 320) << QColor(0, 0, 64);
    QTest::addRow("Ok") << "Command3" << QPoint(8, 8) << QColor(213, 214, 223);
    QTest::addRow("question box") << "Label1" << QPoint(4, 4) << QColor(213, 214, 223);
    QTest::addRow("question box border") << "Label1" << QPoint(0, 40) << QColor(0, 0, 0);
    QTest::addRow("beside the credit line") << "Label16" << QPoint(-20, 10) << QColor(0, 0, 64);
}

void StartupTest::colourSeenOnScreen()
{
    QFETCH(QString, name);
    QFETCH(QPoint, offset);
    QFETCH(QColor, colour);
    QuizDriver quiz;
    QCOMPARE(quiz.seenColour(name, offset), colour);
}

// All ten cells are shown by hand, since at start-up they are hidden.
void StartupTest::neighbouringCellsShareOneBorderColumn()
{
    QuizDriver quiz;
    for (int question = 1; question <= 10; ++question)
        quiz.control(QStringLiteral("Label%1").arg(5 + question))->show();
    // The frame caption is dark red on the window's dark blue.
    const QImage shot = quiz.window().grab().toImage();
    bool captionRed = false;
    // The caption is searched for in the window strip x 24 to 199, y 0 to 15, where `Frame1`'s
    // caption sits.
    for (int x = 24; x < 200 && !captionRed; ++x) {
        for (int y = 0; y < 16 && !captionRed; ++y)
            captionRed = shot.pixelColor(x, y) == QColor(192, 0, 0);
    }
    QVERIFY(captionRed);

    QCOMPARE(quiz.cellColour(1), QColor(213, 214, 223));
    for (int question = 1; question < 10; ++question) {
        // For question 1 this is x 112. That is `Label6`'s right edge (40 + 73 − 1) and `Label7`'s
        // left edge (40 + 72), so the two 73-pixel cells overlap by one black column with grey on
        // both sides.
        const int shared = 40 + 72 * question; // right edge of one cell, left edge of the next
        QCOMPARE(shot.pixelColor(shared, 492), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(shared - 1, 483), QColor(213, 214, 223));
        QCOMPARE(shot.pixelColor(shared + 1, 483), QColor(213, 214, 223));
    }
    // The number is white, centred in its cell.
    bool white = false;
    // Cell 1 spans x 40 to 112, so its centred number must cross y 492 somewhere in x 70 to 83.
    for (int x = 70; x < 84 && !white; ++x)
        white = shot.pixelColor(x, 492) == QColor(Qt::white);
    QVERIFY(white);
}

void StartupTest::creditLineTextIsWhole()
{
    QuizDriver quiz;
    const QLabel *credit = quiz.label("Label16");
    QVERIFY(!credit->text().isEmpty());
    // The box runs past the window's bottom edge; the line of text at its top must not.
    QCOMPARE(credit->geometry().bottom(), 544);
    QVERIFY(credit->y() + QFontMetrics(credit->font()).height() <= quiz.window().height());
    QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width());
    QVERIFY(!credit->font().bold());
    // Its text is in the highlight colour.
    const QImage shot = quiz.window().grab().toImage();
    const QColor highlight = credit->palette().color(QPalette::Highlight);
    bool found = false;
    for (int x = credit->x(); x < credit->x() + credit->width() && !found; ++x) {
        for (int y = credit->y(); y < quiz.window().height() && !found; ++y) {
            const QColor seen = shot.pixelColor(x, y);
            // A summed channel difference under 24 allows for antialiased glyph edges.
            found = qAbs(seen.red() - highlight.red()) + qAbs(seen.green() - highlight.green())
                    + qAbs(seen.blue() - highlight.blue())
                < 24;
        }
    }
    QVERIFY(found);
}

void StartupTest::higherPictureIsSeen_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("seen");
    QTest::addRow("title only") << QList<int> { 1 } << 1;
    QTest::addRow("1, 3, 5, 6") << QList<int> { 1, 3, 5, 6 } << 6;
    QTest::addRow("35 and 37") << QList<int> { 35, 37 } << 37;
    QTest::addRow("everything") << QList<int> { 1, 2, 4, 14, 34, 35, 38, 39 } << 39;
}

// Whatever set of pictures is shown, the highest-numbered one must be the one seen.
void StartupTest::higherPictureIsSeen()
{
    QFETCH(QList<int>, shown);
    QFETCH(int, seen);
    QuizDriver quiz;
    quiz.useTestPictures();
    for (int number = 1; number <= Form1::pictureCount; ++number)
        quiz.window().picture(number)->setVisible(shown.contains(number));
    QCOMPARE(quiz.seenPicture(), seen);
}

void StartupTest::controlsStackAndTabInTheirOrder()
{
    QuizDriver quiz;
    // Children are painted in list order, so the last one is on top.
    QStringList stacking;
    // Prepending reverses the paint order, so `stacking` runs from the topmost widget down; names
    // starting with "qt_" are Qt's own children and are skipped.
    for (const QObject *child : quiz.window().children()) {
        if (child->isWidgetType() && !child->objectName().startsWith(QLatin1String("qt_")))
            stacking.prepend(child->objectName());
    }
    QStringList expected { "Command3", "Command2", "Command1", "Frame3", "Frame2", "Frame1", "Label16",
        "Label6" };
    for (int n = 39; n >= 5; --n)
        expected << QStringLiteral("Image%1").arg(n);
    for (int n = 15; n >= 7; --n)
        expected << QStringLiteral("Label%1").arg(n);
    expected << "Image4"
             << "Image3"
             << "Image2"
             << "Image1";
    QCOMPARE(stacking, expected);

    QStringList focusOrder;
    QWidget *widget = quiz.control("Option1");
    // The walk starts at `Option1` and skips widgets that take no focus, recording the next ten
    // that do.
    for (int i = 0; i < 10; ++i, widget = widget->nextInFocusChain()) {
        while (widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
        focusOrder << widget->objectName();
    }
    QCOMPARE(focusOrder,
        (QStringList { "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
            "Command1", "Command2", "Command3" }));
}

// Every frame and option is enabled by hand, since at start-up they are all disabled. The level
// options and the answer options must then each be exclusive only within their own group.
void StartupTest::optionGroupsAreSeparate()
{
    QuizDriver quiz;
    for (QWidget *frame : quiz.window().findChildren<QGroupBox *>())
        frame->setEnabled(true);
    for (int n = 1; n <= 7; ++n)
        quiz.control(QStringLiteral("Option%1").arg(n))->setEnabled(true);

    quiz.click("Option2");
    quiz.click("Option6");
    QVERIFY(quiz.button("Option2")->isChecked());
    QVERIFY(quiz.button("Option6")->isChecked());
    quiz.click("Option4");
    QVERIFY(!quiz.button("Option6")->isChecked());
    QVERIFY(quiz.button("Option4")->isChecked());
    QVERIFY(quiz.button("Option2")->isChecked());
    quiz.click("Option3");
    QVERIFY(!quiz.button("Option2")->isChecked());
    QVERIFY(quiz.button("Option4")->isChecked());
    // A selected option is drawn pressed in: its top-left edge is darker than an unselected one's.
    const QColor pressed = quiz.seenColour("Option3", QPoint(1, 1));
    const QColor raised = quiz.seenColour("Option1", QPoint(1, 1));
    QVERIFY(pressed.lightness() < raised.lightness());
}

void StartupTest::resizingMovesNothing()
{
    QuizDriver quiz;
    const QString before = quiz.snapshot();
    const QRect frame = quiz.control("Frame3")->geometry();
    // The fixed size ignores the resize request, so neither the size, a frame's place nor the
    // snapshot changes.
    quiz.window().resize(1000, 700);
    QCOMPARE(quiz.window().size(), QSize(800, 539));
    QCOMPARE(quiz.control("Frame3")->geometry(), frame);
    QCOMPARE(quiz.snapshot(), before);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
