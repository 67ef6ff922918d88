// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT

// Fills one picture template at build time:
//     picture_template <template.svg> <ImageN> <output.svg>
// The rules pictures take their tables from GradeScale, so the table a pupil reads
// before a level is the one that grades it. Fields in a template look like @NAME@.

#include "GradeScale.h"

#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using Fields = std::map<std::string, std::string>;

struct RulesPicture {
    std::string_view name;
    QuizLevel level;
    std::string_view levelName;
};

constexpr std::array rulesPictures { RulesPicture { "Image2", QuizLevel::Simple, "простой" },
    RulesPicture { "Image3", QuizLevel::Medium, "средний" },
    RulesPicture { "Image4", QuizLevel::Hard, "сложный" } };

struct GradePicture {
    std::string_view name;
    int grade;
    int height;
};

// Image36 is one pixel shorter than its neighbours; the window stretches them all alike.
constexpr std::array gradePictures { GradePicture { "Image35", 2, 576 }, GradePicture { "Image36", 3, 575 },
    GradePicture { "Image37", 4, 576 }, GradePicture { "Image38", 5, 576 } };

// The table always has a row for every grade; a level that stops short leaves the rest empty.
constexpr int tableRows = GradeScale::highestGrade - GradeScale::lowestGrade + 1;

std::string gradeWord(int grade)
{
    constexpr std::array words { "два", "три", "четыре", "пять" };
    return words.at(static_cast<std::size_t>(grade - GradeScale::lowestGrade));
}

// Russian counts: два/три/четыре балла, but пять баллов.
std::string pointsNoun(int grade) { return grade >= 5 ? "баллов" : "балла"; }

Fields rulesFields(const RulesPicture &picture)
{
    const int best = GradeScale::bestGrade(picture.level);
    Fields fields { { "LEVEL", std::string(picture.levelName) }, { "BEST", gradeWord(best) },
        { "NOUN", pointsNoun(best) } };
    const auto bands = GradeScale::bands(picture.level);
    for (int row = 0; row < tableRows; ++row) {
        const std::string number = std::to_string(row + 1);
        std::string range, grade;
        if (static_cast<std::size_t>(row) < bands.size()) {
            const GradeBand &band = bands[static_cast<std::size_t>(row)];
            range = std::to_string(band.fewestRight) + "-" + std::to_string(band.mostRight);
            grade = std::to_string(band.grade);
        }
        fields["RANGE" + number] = range;
        fields["GRADE" + number] = grade;
    }
    return fields;
}

Fields gradeFields(const GradePicture &picture)
{
    return { { "NUMERAL", std::to_string(picture.grade) }, { "HEIGHT", std::to_string(picture.height) } };
}

std::optional<Fields> fieldsFor(std::string_view pictureName)
{
    for (const RulesPicture &picture : rulesPictures) {
        if (picture.name == pictureName)
            return rulesFields(picture);
    }
    for (const GradePicture &picture : gradePictures) {
        if (picture.name == pictureName)
            return gradeFields(picture);
    }
    return std::nullopt;
}

// Replaces every @NAME@ of the template. A field the template lacks, or one left
// over that nobody fills, means template and picture do not belong together.
std::optional<std::string> fill(std::string text, const Fields &fields, std::string &problem)
{
    for (const auto &[name, value] : fields) {
        const std::string placeholder = "@" + name + "@";
        std::size_t at = text.find(placeholder);
        if (at == std::string::npos) {
            problem = "the template has no " + placeholder;
            return std::nullopt;
        }
        for (; at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    std::smatch leftover;
    if (std::regex_search(text, leftover, std::regex("@[A-Z0-9]+@"))) {
        problem = "the template's " + leftover.str() + " is not filled for this picture";
        return std::nullopt;
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::cerr << "usage: picture_template <template.svg> <ImageN> <output.svg>\n";
        return 2;
    }
    const std::string templatePath = argv[1];
    const std::string pictureName = argv[2];
    const std::string outputPath = argv[3];

    const std::optional<Fields> fields = fieldsFor(pictureName);
    if (!fields) {
        std::cerr << "picture_template: no template fields for picture " << pictureName << '\n';
        return 1;
    }

    std::ifstream input(templatePath, std::ios::binary);
    std::ostringstream text;
    if (!input || !(text << input.rdbuf())) {
        std::cerr << "picture_template: cannot read template " << templatePath << '\n';
        return 1;
    }

    std::string problem;
    const std::optional<std::string> picture = fill(text.str(), *fields, problem);
    if (!picture) {
        std::cerr << "picture_template: " << templatePath << ", " << pictureName << ": " << problem << '\n';
        return 1;
    }

    std::ofstream output(outputPath, std::ios::binary);
    if (!(output << *picture) || !output.flush()) {
        std::cerr << "picture_template: cannot write " << outputPath << '\n';
        return 1;
    }
    return 0;
}
