// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
//
// Random pupils: seeded runs of clicks, mostly on live controls and some on controls that are
// not, through whole tests at random levels, retakes and level switches. After every click the
// window must show what a simple model of the quiz says, and a click on a dead control must
// change nothing. A failing run prints its seed: QUIZ_SEED=<seed> replays just that one.
#include "AnswerKey.h"
#include "GradeScale.h"
#include "QuestionBank.h"
#include "QuizDriver.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Each phase decides which controls `Model::isLive` treats as taking a click.
enum class Phase { Startup, ChoiceOfLevel, LevelChosen, Question, LevelFinished, Graded };

// What the quiz should be showing, kept apart from the window's own state.
struct Model {
    // The quiz starts before "Ok" is pressed.
    Phase phase = Phase::Startup;
    // Stays -1 until a level option is clicked, then indexes `step` and `score`; `mismatch` treats
    // every level other than this one as unplayed.
    int level = -1; // the selected level option
    // Never reset by "Ok" or grading, as the window keeps the last answer checked into the next
    // test.
    int answer = -1; // the selected answer option
    // Steps of the three levels, indexed by level: 0 before the first press, 1 to 10 during
    // questions, 11 when finished.
    std::array<int, 3> step {};
    // Kept through grading so the grade picture can be chosen, and cleared only by "Ok".
    std::array<int, 3> score {};
    std::array<int, 10> cells {}; // 0 unmarked, 1 right, 2 wrong

    // Every phase has at least one live name among `liveCandidates`: "Ok" in start-up and graded,
    // the three level options in the choice of level, and the grade button once a level is
    // finished.
    bool isLive(const QString &name) const
    {
        switch (phase) {
        case Phase::Startup:
        case Phase::Graded:
            return name == QLatin1String("Command3");
        case Phase::ChoiceOfLevel:
            return isLevelOption(name);
        case Phase::LevelChosen:
            return isLevelOption(name) || name == QLatin1String("Command2");
        case Phase::Question:
            return answerIndex(name) >= 0 || name == QLatin1String("Command2");
        case Phase::LevelFinished:
            return name == QLatin1String("Command1");
        }
        return false;
    }

    // Called only for live names, so the step button is never pressed here while `level` is still
    // -1.
    void click(const QString &name)
    {
        if (name == QLatin1String("Command3")) {
            phase = Phase::ChoiceOfLevel;
            score = {};
        } else if (isLevelOption(name)) {
            // The level comes from the option's last digit: "Option3" gives 2. Every level's step
            // restarts, which covers reclicking the selected level.
            level = name.back().digitValue() - 1;
            phase = Phase::LevelChosen;
            step = {};
        } else if (answerIndex(name) >= 0) {
            answer = answerIndex(name);
        } else if (name == QLatin1String("Command2")) {
            // The first press only shows question 1. Later presses mark the question shown before
            // them. At step 10 with the key letter selected, cell 10 turns right, the score rises
            // by one and the step becomes 11, finishing the level.
            int &current = step[level];
            if (current > 0) {
                const bool right = answer == letterIndex(AnswerKey::rightLetter(quizLevel(), current));
                cells[current - 1] = right ? 1 : 2;
                score[level] += right ? 1 : 0;
            }
            ++current;
            phase = current == 11 ? Phase::LevelFinished : Phase::Question;
        } else if (name == QLatin1String("Command1")) {
            // Cells and steps are cleared, but scores are not, so the graded picture still
            // reflects this test.
            phase = Phase::Graded;
            step = {};
            cells = {};
        }
    }

    QuizLevel quizLevel() const { return static_cast<QuizLevel>(level); }

    // Mirrors the picture the window should have on top. In the graded phase it is 33 plus the
    // grade, so a grade of 5 gives picture 38.
    int seenPicture() const
    {
        switch (phase) {
        case Phase::Startup:
        case Phase::ChoiceOfLevel:
            return 1;
        case Phase::LevelChosen:
            return 2 + level;
        case Phase::Question:
            return QuestionBank::card(quizLevel(), step[level]).picture;
        case Phase::LevelFinished:
            return 39;
        case Phase::Graded:
            return 33 + GradeScale::gradeFor(quizLevel(), score[level]);
        }
        return 0;
    }

    // During questions one cell per step is shown, all ten when the level is finished, and none
    // otherwise.
    int cellsShown() const
    {
        return phase == Phase::Question ? step[level] : phase == Phase::LevelFinished ? 10 : 0;
    }

    static bool isLevelOption(const QString &name)
    {
        return name == QLatin1String("Option1") || name == QLatin1String("Option2")
            || name == QLatin1String("Option3");
    }
    // "Option4" to "Option7" map to answers 0 to 3. Any other option number, or a name not
    // starting with "Option" (read as 0), gives -1.
    static int answerIndex(const QString &name)
    {
        const int number = name.startsWith(QLatin1String("Option")) ? name.mid(6).toInt() : 0;
        return number >= 4 && number <= 7 ? number - 4 : -1;
    }
};

// Every control that can be live in some phase; picked at random regardless of phase, some of
// these are dead at the moment.
const QStringList liveCandidates { "Command1", "Command2", "Command3", "Option1", "Option2", "Option3",
    "Option4", "Option5", "Option6", "Option7" };
// Controls that are never live in any phase.
const QStringList deadCandidates { "Label1", "Label3", "Label16", "Image1", "Frame2", "Frame3" };

} // namespace

class RandomPupilTest : public QObject {
    Q_OBJECT

private slots:
    void randomPupils();

private:
    // Returns false at the first disagreement, after printing the seed and the recent clicks.
    bool runPupil(quint32 seed, int clicks);
    // Returns an empty string when the window agrees with the model, otherwise a description of
    // the first difference found.
    QString mismatch(QuizDriver &quiz, const Model &model);
};

QString RandomPupilTest::mismatch(QuizDriver &quiz, const Model &model)
{
    Form1 &window = quiz.window();
    for (int level = 0; level < 3; ++level) {
        const auto quizLevel = static_cast<QuizLevel>(level);
        if (window.step(quizLevel) != model.step[level] || window.score(quizLevel) != model.score[level])
            return QStringLiteral("counters of level %1: step %2 score %3, expected %4 and %5")
                .arg(level)
                .arg(window.step(quizLevel))
                .arg(window.score(quizLevel))
                .arg(model.step[level])
                .arg(model.score[level]);
        // With `model.level` at -1, this requires all three levels' counters to be zero.
        if (level != model.level && (window.step(quizLevel) != 0 || window.score(quizLevel) != 0))
            return QStringLiteral("a level not played has counters");
    }
    const bool okShown = quiz.isShown("Command3");
    // Exactly one of two states is allowed: "Ok" alone, or the grade and step buttons both shown
    // without it.
    if (okShown == (quiz.isShown("Command1") || quiz.isShown("Command2"))
        || (!okShown && !quiz.isShown("Command1")) || (!okShown && !quiz.isShown("Command2")))
        return QStringLiteral("either «Ok» or both other buttons must be shown");
    if (int(quiz.isShown("Image2")) + int(quiz.isShown("Image3")) + int(quiz.isShown("Image4")) > 1)
        return QStringLiteral("two rules pictures shown");
    const int seen = quiz.seenPicture();
    if (seen != model.seenPicture())
        return QStringLiteral("picture seen %1, expected %2").arg(seen).arg(model.seenPicture());

    const QImage shot = window.grab().toImage();
    const QColor colours[] = { QColor(213, 214, 223), QColor(0, 128, 0), QColor(192, 0, 0) };
    for (int question = 1; question <= 10; ++question) {
        const bool shown = quiz.isShown(QStringLiteral("Label%1").arg(5 + question));
        if (shown != (question <= model.cellsShown()))
            return QStringLiteral("cell %1 %2").arg(question).arg(shown ? "shown" : "hidden");
        // Cell n is sampled 4 px inside its left edge at y 492: cell 1 at x 44, cell 10 at x 692.
        // The model's 0, 1 or 2 indexes the neutral, right and wrong colours.
        if (shown && shot.pixelColor(40 + 72 * (question - 1) + 4, 492) != colours[model.cells[question - 1]])
            return QStringLiteral("cell %1 has the wrong colour").arg(question);
    }
    return {};
}

bool RandomPupilTest::runPupil(quint32 seed, int clicks)
{
    QuizDriver quiz;
    quiz.useTestPictures();
    Model model;
    QRandomGenerator random(seed);
    QStringList history;
    for (int click = 0; click < clicks; ++click) {
        QString name;
        // One click in eight goes to a never-live control.
        if (random.bounded(8) == 0) {
            name = deadCandidates[random.bounded(int(deadCandidates.size()))];
        } else {
            QStringList live;
            for (const QString &candidate : liveCandidates) {
                if (model.isLive(candidate))
                    live << candidate;
            }
            // Now and then a control that is not live, to see that it takes no click.
            name = random.bounded(6) == 0 ? liveCandidates[random.bounded(int(liveCandidates.size()))]
                                          : live[random.bounded(int(live.size()))];
        }
        history << name;
        const bool live = model.isLive(name);
        // A snapshot is needed only to prove that a dead click changed nothing; live clicks are
        // checked against the model instead.
        const QString before = live ? QString() : quiz.snapshot();
        quiz.click(name);
        QString problem;
        if (live) {
            model.click(name);
            problem = mismatch(quiz, model);
        } else if (quiz.snapshot() != before) {
            problem = QStringLiteral("a click on %1, which is not live, changed the window").arg(name);
        }
        if (!problem.isEmpty()) {
            qWarning("seed %u, click %d: %s\n  last clicks: %s", seed, click, qPrintable(problem),
                qPrintable(history.mid(qMax(0, history.size() - 15)).join(u' ')));
            return false;
        }
    }
    return true;
}

// Every seed runs even after a failure, so each failing seed is printed.
void RandomPupilTest::randomPupils()
{
    const QByteArray replay = qgetenv("QUIZ_SEED");
    if (!replay.isEmpty()) {
        // A replayed run takes 400 clicks instead of 160; a value that is not a number converts to
        // 0 and replays seed 0.
        QVERIFY(runPupil(replay.toUInt(), 400));
        return;
    }
    int failures = 0;
    for (quint32 seed = 1; seed <= 24; ++seed)
        failures += runPupil(seed, 160) ? 0 : 1;
    QCOMPARE(failures, 0);
}

QTEST_MAIN(RandomPupilTest)
#include "tst_random_pupil.moc"
