// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "QuestionBank.h"

namespace {

// Texts that more than one card shows are stored once.
constexpr QStringView notEnoughData = u"для ответа не хватает данных";
// Hard questions 8 and 10 share these texts and differ only in the right letter. Frequency is the
// inverse of the period, so doubling the period halves it: A. Centripetal acceleration is 4π²R/T²,
// so doubling T divides it by four: B.
constexpr AnswerTexts frequencyChanges { u"уменьшится в 2 раза", u"уменьшится в 4 раза",
    u"увеличится в 2 раза", u"увеличится в 4 раза" };

// Each card gives, in order, the question, the answers for letters A to D, the right letter and
// the number of the picture Form1 shows with it. The card at index n − 1 is question n, so
// reordering the cards reorders the quiz. For example, the hour hand turns twice a day and ends
// where it began, so its displacement over a day is 0: question 6 is right at D.
constexpr QuestionBank::LevelCards simpleCards {
    QuestionCard { u"По графику определите путь и перемещение тела",
        AnswerTexts { u"путь - 5 м, перемещение - 4 м", u"путь - 4 м, перемещение - 5 м",
            u"путь - 7 м, перемещение - 5 м", u"путь - 5 м, перемещение - 7 м" },
        AnswerLetter::C, 5 },
    QuestionCard { u"Выберите список, в котором только векторные величины",
        AnswerTexts { u"скорость, перемещение, сила", u"скорость, пройденный путь, сила",
            u"скорость, перемещение, работа", u"пройденный путь, перемещение, мощность" },
        AnswerLetter::A, 6 },
    QuestionCard { u"При равноускоренном движении векторы скорости и ускорения…",
        AnswerTexts { u"коллинеарные, направлены в разные стороны",
            u"коллинеарные, направлены в одну сторону", u"не коллинеарные", u"перпендикулярны друг другу" },
        AnswerLetter::B, 7 },
    QuestionCard { u"Вычислите ускорение велосипедиста", AnswerTexts { u"2,0", u"1,5", u"1,0", u"0,5" },
        AnswerLetter::D, 8 },
    QuestionCard { u"Скорость тела в данной точке траектории называется…",
        AnswerTexts { u"угловая скорость", u"средняя скорость", u"мгновенная скорость", u"скорость" },
        AnswerLetter::C, 9 },
    QuestionCard { u"Каково перемещение часовой стрелки длиной R за сутки?",
        AnswerTexts { u"48R", u"24R", u"12R", u"0" }, AnswerLetter::D, 10 },
    QuestionCard { u"С какой высоты упало тело?", AnswerTexts { u"1 м", u"5 м", u"10 м", u"15 м" },
        AnswerLetter::B, 11 },
    QuestionCard { u"Время одного полного оборота точки по окружности называется…",
        AnswerTexts { u"период", u"частота", u"амплитуда", u"фаза" }, AnswerLetter::A, 12 },
    QuestionCard { u"Сравните угловые скорости минутных стрелок двух часов.",
        AnswerTexts { u"скорость больше у более длинной стрелки", u"скорость больше у менее длинной стрелки",
            u"скорости стрелок одинаковы", notEnoughData },
        AnswerLetter::C, 13 },
    QuestionCard { u"Когда на тело, движущееся по окружности действует ускорение?",
        AnswerTexts { u"только при увеличении скорости", u"действует всегда",
            u"только при уменьшении скорости", u"или при увеличении, или при уменьшении скорости" },
        AnswerLetter::B, 14 },
};

// Picture numbers run on without a gap from one level to the next: simple 5 to 14, medium 15 to
// 24, hard 25 to 34. Question q of a level therefore uses picture 5 + 10·levelIndex + q − 1;
// medium question 3 gives 5 + 10 + 2 = 17. Form1 reads the card's field rather than this sum, so
// only these tables keep the pattern. Pictures 35 to 39 hold the grades and the end of a level, so
// a card pointing there would show one of those as its question.
constexpr QuestionBank::LevelCards mediumCards {
    QuestionCard { u"Определите проекции вектора перемещения ",
        AnswerTexts { u"на X-7, на Y-6", u"на X-5, на Y-5", u"на X-4, на Y-2", u"на X-3, на Y-2" },
        AnswerLetter::A, 15 },
    QuestionCard { u"Определите проекцию суммы этих векторов на ось Х",
        AnswerTexts { u"7", u"6", u"4", u"2" }, AnswerLetter::D, 16 },
    QuestionCard {
        u"Вычислите ускорение тела", AnswerTexts { u"1", u"2,5", u"3", u"4,5" }, AnswerLetter::B, 17 },
    QuestionCard { u"Какова скорость тела в точку С?",
        AnswerTexts { u"11 м/с", u"12,5 м/с", u"14 м/с", u"15,5 м/с" }, AnswerLetter::C, 18 },
    QuestionCard { u"Охарактеризуйте движение тел 1,2 и 3",
        AnswerTexts { u"все двигаются равномерно", u"все двигаются неравномерно",
            u"тело 1 - равномерно, 2 и 3 - равноускоренно", u"тела 1 и 3 - равноускоренно, 2 - равномерно" },
        AnswerLetter::D, 19 },
    QuestionCard { u"Перемещение численно равно… (см. график)",
        AnswerTexts {
            u"длине отрезка АБ", u"длине отрезка БВ", u"площади трапеции АБВГ", u"произведению БВ на ВГ" },
        AnswerLetter::C, 20 },
    QuestionCard { u"Сравните время падения камня на полюсе и экваторе",
        AnswerTexts { u"на полюсе меньше чем на экваторе", u"на экваторе меньше чем на полюсе",
            u"время падения одинаково", notEnoughData },
        AnswerLetter::A, 21 },
    QuestionCard { u"При движении по окружности мгновенная скорость направлена…",
        AnswerTexts { u"вдоль кривой движения", u"вдоль касательной",
            u"вдоль радиус-вектора по направлению от центра",
            u"вдоль радиус-вектора по направлению к центру" },
        AnswerLetter::B, 22 },
    QuestionCard { u"Какова линейная скорость зубьев пилы?",
        AnswerTexts { u"12,56 м/с", u"15,43 м/с", u"16,74 м/с", u"19,25 м/с" }, AnswerLetter::A, 23 },
    QuestionCard { u"При движении по окружности на тело действует ускорение…",
        AnswerTexts { u"направленное по касательной", u"направленное вдоль кривой",
            u"направленное по радиус-вектору от центра", u"направленное по радиус-вектору к центру" },
        AnswerLetter::D, 24 },
};

// The shared notEnoughData text sits at D in simple question 9 and medium question 7 but at A in
// hard question 9. Reusing a text therefore does not fix its letter; each card's own right letter
// decides.
constexpr QuestionBank::LevelCards hardCards {
    QuestionCard { u"Найдите соответствие между графиком и уравнением",
        AnswerTexts { u"x = 50 - 5t", u"x = 50 + 5t", u"x = 50 - 10t", u"x = 50 + 10t" }, AnswerLetter::C,
        25 },
    QuestionCard { u"Вычислите проекции суммы векторов по их координатам:",
        AnswerTexts { u"на X-12, на Y-12", u"на X-8, на Y-8", u"на X-8, на Y-12", u"на X-12, на Y-8" },
        AnswerLetter::D, 26 },
    QuestionCard { u"В какой точке скорость достигает своего максимума?",
        AnswerTexts { u"А", u"Б", u"В", u"Г" }, AnswerLetter::B, 27 },
    QuestionCard { u"Какова скорость автомобиля на 3 секунде после старта?",
        AnswerTexts { u"26,4 км/ч", u"28,4 км/ч", u"30,4 км/ч", u"32,4 км/ч" }, AnswerLetter::D, 28 },
    QuestionCard { u"Сколько времени понадобится пловцу, чтобы переплыть реку?",
        AnswerTexts { u"25,5 с", u"30 с", u"31,5 с", u"33 с" }, AnswerLetter::A, 29 },
    QuestionCard { u"По графику перемещения сравните скорости тел",
        AnswerTexts { u"скорости тел одинаковы", u"скорость первого в 4 раза больше второго",
            u"скорость первого в 2 раза больше второго", u"скорость второго в 2 раза больше первого" },
        AnswerLetter::C, 30 },
    QuestionCard { u"На какой высоте скорость тела сократится вдвое?",
        AnswerTexts { u"3,5 м", u"3,75 м", u"4,5 м", u"4,75 м" }, AnswerLetter::B, 31 },
    QuestionCard { u"Как изменится частота, если период обращения увеличить в 2 раза?", frequencyChanges,
        AnswerLetter::A, 32 },
    QuestionCard { u"Сравните скорости точек окружностей.",
        AnswerTexts { notEnoughData, u"скорость точек меньшего колеса больше",
            u"скорость точек большего колеса больше", u"скорости точек одинаковы" },
        AnswerLetter::D, 33 },
    QuestionCard { u"При увеличении периода обращения в 2 раза центростремительное ускорение…",
        frequencyChanges, AnswerLetter::B, 34 },
};

} // namespace

// Returns a reference to one of the three static tables, so the reference stays valid for the
// whole run and no copy is made.
const QuestionBank::LevelCards &QuestionBank::cards(QuizLevel level)
{
    switch (level) {
    case QuizLevel::Simple:
        return simpleCards;
    case QuizLevel::Medium:
        return mediumCards;
    case QuizLevel::Hard:
        // Hard leaves the switch so that the return below covers it. Any value outside the three
        // enumerators, such as static_cast<QuizLevel>(7), takes the same path, so the function
        // always returns a table and never ends without a return.
        break;
    }
    return hardCards;
}

// Every caller, including AnswerKey, comes through here, so this is the one place that checks the
// question number.
const QuestionCard &QuestionBank::card(QuizLevel level, int question)
{
    // The question number counts from 1 and the index from 0. A question of 0 becomes a huge
    // size_t and 11 is past the end; for both, at() throws std::out_of_range instead of reading
    // outside the array.
    return cards(level).at(static_cast<std::size_t>(question - 1));
}
