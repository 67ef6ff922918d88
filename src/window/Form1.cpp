// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "AnswerKey.h"
#include "Colours.h"
#include "EngravedCaptionStyle.h"
#include "GradeScale.h"
#include "PictureBox.h"

#include <QColor>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QScreen>

namespace {

void loadEmbeddedFonts()
{
    static const bool loaded = [] {
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/PTS55F.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/PTS75F.ttf"));
        return true;
    }();
    Q_UNUSED(loaded);
}

QString readStyleSheet()
{
    QFile file(QStringLiteral(":/src/window/Form1.qss"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

template <typename Widget> Widget *child(const QWidget *parent, const QString &kind, int number)
{
    return parent->findChild<Widget *>(kind + QString::number(number));
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    buildWindow();
    loadPictures();
    connectHandlers();
    OnFormLoad();
    centreOnScreen();
}

void Form1::buildWindow()
{
    loadEmbeddedFonts();
    ui.setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(readStyleSheet());
    auto *captions = new EngravedCaptionStyle(this);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyle(captions);
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon/dvizhenie-tel.xpm")));
    // A fixed window: it can be moved, minimised and closed, not resized or maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 539);

    for (int number = 1; number <= pictureCount; ++number)
        pictures_[number - 1] = child<PictureBox>(this, QStringLiteral("Image"), number);
    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question)
        progressCells_[question - 1] = child<QLabel>(this, QStringLiteral("Label"), 5 + question);
    levelOptions_ = { ui.Option1, ui.Option2, ui.Option3 };
    answerOptions_ = { ui.Option4, ui.Option5, ui.Option6, ui.Option7 };
    answerLabels_ = { ui.Label2, ui.Label3, ui.Label4, ui.Label5 };

    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question)
        setCellColour(question, NeutralCellColour);
}

void Form1::loadPictures()
{
    for (int number = 1; number <= pictureCount; ++number)
        picture(number)->loadPicture(QStringLiteral(":/pictures/Image%1.jpg").arg(number));
}

void Form1::centreOnScreen()
{
    const QScreen *where = screen();
    if (where)
        move(where->availableGeometry().center() - rect().center());
}

void Form1::connectHandlers()
{
    connect(ui.Command3, &QAbstractButton::clicked, this, &Form1::OnOkClick);
    connect(ui.Option1, &QAbstractButton::clicked, this, &Form1::OnSimpleLevelClick);
    connect(ui.Option2, &QAbstractButton::clicked, this, &Form1::OnMediumLevelClick);
    connect(ui.Option3, &QAbstractButton::clicked, this, &Form1::OnHardLevelClick);
    connect(ui.Command2, &QAbstractButton::clicked, this, &Form1::OnStepClick);
    connect(ui.Command1, &QAbstractButton::clicked, this, &Form1::OnGradeClick);
    ui.Command3->installEventFilter(this);
}

// "Ok" lies over the right part of "оценка": a pupil who double-clicks "оценка" there grades the
// test with the first click, and the second would land on the "Ok" that grading has just shown,
// throwing the grade away unseen. So "Ok" takes no second click of a double-click; the first
// click of one aimed at "Ok" itself still presses it.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.Command3 && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QWidget::eventFilter(watched, event);
}

// Tab and Shift+Tab visit every live control in tab order, each option button included. The
// toolkit makes an exclusive group a single tab stop (it drops the tab focus of the unselected
// buttons), which would keep a pupil without a mouse from reaching the other levels and answers.
bool Form1::focusNextPrevChild(bool next)
{
    QWidget *const start = focusWidget() ? focusWidget() : this;
    QWidget *candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != this && candidate->focusPolicy() != Qt::NoFocus && candidate->isVisible()
            && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}

// Start-up: only "Ok" is live and only the title picture is shown.
void Form1::OnFormLoad()
{
    for (int number = 2; number <= pictureCount; ++number)
        picture(number)->hide();
    for (QGroupBox *frame : { ui.Frame1, ui.Frame2, ui.Frame3 })
        frame->setEnabled(false);
    for (QAbstractButton *option : levelOptions_)
        option->setEnabled(false);
    for (QAbstractButton *option : answerOptions_)
        option->setEnabled(false);
    ui.Command1->hide();
    ui.Command2->hide();
    ui.Command1->setEnabled(false);
    ui.Command2->setEnabled(false);
    for (QLabel *cell : progressCells_)
        cell->hide();
}

// "Ok": back to the choice of level, with the scores of the last test forgotten.
void Form1::OnOkClick()
{
    ui.Command3->hide();
    ui.Command1->show();
    ui.Command1->setEnabled(false);
    ui.Command2->show();
    ui.Command2->setText(QStringLiteral("начать"));
    ui.Frame1->setEnabled(true);
    for (QAbstractButton *option : levelOptions_)
        option->setEnabled(true);
    for (int grade = GradeScale::lowestGrade; grade <= GradeScale::highestGrade; ++grade)
        picture(firstGradePicture + grade - GradeScale::lowestGrade)->hide();
    for (LevelCounters &counters : counters_)
        counters.score = 0;
}

void Form1::OnSimpleLevelClick() { chooseLevel(QuizLevel::Simple); }
void Form1::OnMediumLevelClick() { chooseLevel(QuizLevel::Medium); }
void Form1::OnHardLevelClick() { chooseLevel(QuizLevel::Hard); }

// A level click shows that level's rules and makes the step button live. The level stays
// changeable until the first press of the step button.
void Form1::chooseLevel(QuizLevel chosen)
{
    rulesPicture(chosen)->show();
    for (QuizLevel level : allQuizLevels) {
        if (level != chosen)
            rulesPicture(level)->hide();
    }
    ui.Command2->setEnabled(true);
    for (LevelCounters &counters : counters_)
        counters.step = 0;
}

// The step button: the first press starts the chosen level, the next nine show the following
// questions, the eleventh ends the level. Each press after the first marks the question left.
void Form1::OnStepClick()
{
    ui.Frame1->setEnabled(false);
    for (QAbstractButton *option : levelOptions_)
        option->setEnabled(false);
    ui.Frame2->setEnabled(true);
    ui.Frame3->setEnabled(true);
    for (QAbstractButton *option : answerOptions_)
        option->setEnabled(true);
    ui.Command2->setText(QStringLiteral("ввод"));

    for (QuizLevel level : allQuizLevels) {
        if (levelOption(level)->isChecked())
            ++counters_[levelIndex(level)].step;
    }
    for (QuizLevel level : allQuizLevels) {
        const int current = step(level);
        if (current >= 1 && current <= QuestionBank::questionsPerLevel)
            showQuestion(level, current);
    }
    for (QuizLevel level : allQuizLevels) {
        if (step(level) == finishedStep)
            finishLevel();
    }
    // Marking comes last, so the eleventh press marks question 10 from the answer options it has
    // just disabled: a disabled option keeps its selection.
    for (QuizLevel level : allQuizLevels) {
        const int current = step(level);
        if (current >= 2 && current <= finishedStep)
            markQuestion(level, current - 1);
    }
}

// Earlier questions' cells and pictures stay shown; the new picture lies above them all.
void Form1::showQuestion(QuizLevel level, int question)
{
    const QuestionCard &card = QuestionBank::card(level, question);
    progressCell(question)->show();
    picture(card.picture)->show();
    ui.Label1->setText(card.question.toString());
    for (std::size_t letter = 0; letter < answerLabels_.size(); ++letter)
        answerLabels_[letter]->setText(card.answers[letter].toString());
}

void Form1::finishLevel()
{
    ui.Command2->setEnabled(false);
    ui.Command1->setEnabled(true);
    ui.Frame2->setEnabled(false);
    ui.Frame3->setEnabled(false);
    for (QAbstractButton *option : answerOptions_)
        option->setEnabled(false);
    picture(endOfLevelPicture)->show();
    ui.Label1->clear();
    for (QLabel *label : answerLabels_)
        label->clear();
}

// Only the option of the right letter is looked at: another selection, or none, is wrong.
void Form1::markQuestion(QuizLevel level, int question)
{
    if (answerOption(AnswerKey::rightLetter(level, question))->isChecked()) {
        setCellColour(question, RightAnswerColour);
        ++counters_[levelIndex(level)].score;
    } else {
        setCellColour(question, WrongAnswerColour);
    }
}

void Form1::OnGradeClick()
{
    for (QLabel *cell : progressCells_)
        cell->hide();
    ui.Command1->hide();
    ui.Command2->hide();
    ui.Command3->show();
    for (int number = 2; number <= pictureCount; ++number)
        picture(number)->hide();
    for (int question = 1; question <= QuestionBank::questionsPerLevel; ++question)
        setCellColour(question, NeutralCellColour);
    for (LevelCounters &counters : counters_)
        counters.step = 0;
    // Each level shows the grade picture of its count. The levels not played have no right
    // answers and show grade 2; a higher grade lies above a lower one, so the grade seen is the
    // played level's.
    for (QuizLevel level : allQuizLevels) {
        const int grade = GradeScale::gradeFor(level, score(level));
        picture(firstGradePicture + grade - GradeScale::lowestGrade)->show();
    }
}

void Form1::setCellColour(int question, QRgb colour)
{
    progressCell(question)->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColor(colour).name()));
}

QAbstractButton *Form1::levelOption(QuizLevel level) const { return levelOptions_[levelIndex(level)]; }

QAbstractButton *Form1::answerOption(AnswerLetter letter) const
{
    return answerOptions_[letterIndex(letter)];
}

QLabel *Form1::progressCell(int question) const
{
    return progressCells_.at(static_cast<std::size_t>(question - 1));
}

PictureBox *Form1::rulesPicture(QuizLevel level) const { return picture(2 + levelIndex(level)); }
