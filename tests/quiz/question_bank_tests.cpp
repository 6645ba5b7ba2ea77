/*
 * Checks the standard question bank entry by entry against kBank, a table of number, kind and
 * exact answer, and then checks properties of the whole bank. The parameterized BankEntry test
 * verifies each entry's number, answer, characters and length. It also checks that the question's
 * wording fits the row's Kind: an opening phrase, three lettered options, or a length hint
 * matching lengthHint's word sizes. Further tests count kinds and answers, quote a few entries
 * word for word, and allow only one repeated question. They also use namingOf with kEverydayNames
 * to keep a question from naming another entry's answer. The last tests cover numbers outside the
 * bank and rows read through parseContentTable.
 */
#include "data/content_table.h"
#include "quiz/question_bank.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

using tavelin::QuestionBank;

namespace {

// The form of an entry: the kind of question and, for the kinds that have
// one, how its opening or length hint is written.
enum class Kind {
    // The order of these enumerators matters. Tests use kind <= Lettered to select the
    // true-or-false and lettered kinds, and kind >= Words to select the six word kinds, so a new
    // kind has to sit in the matching group.
    TrueOrFalse,         // "True or false ?"
    TrueOfFalse,         // "True of false ?"
    TrueOrFalseNoBlank,  // "True or false?"
    TrueOrFalseCapital,  // "True or False ?"
    Lettered,            // (a), (b), (c); answered by the letter
    Numeric,             // "How many", a # per digit
    Words,               // "(7) ?" at the end
    WordsNoBlank,        // "(10,5)?"
    WordsTwoBlanks,      // "(13,5)  ?"
    WordsNoQuestionMark, // "(12)" at the very end
    WordsInRemark,       // "... - 4,4) ?"
    // Checked by the absence of any bracket holding only digits, commas or #, and by a final "?".
    WordsNoHint,
};

// number is the 1-based entry number and answer is the exact stored text, compared character for
// character.
struct Row {
    int number;
    Kind kind;
    const char *answer;
};

// Short aliases keep each of kBank's two hundred rows on a compact line.
constexpr Kind TF = Kind::TrueOrFalse, TOF = Kind::TrueOfFalse, TF_ = Kind::TrueOrFalseNoBlank,
               TFC = Kind::TrueOrFalseCapital, L = Kind::Lettered, N = Kind::Numeric,
               W = Kind::Words, W_ = Kind::WordsNoBlank, W__ = Kind::WordsTwoBlanks,
               WNQ = Kind::WordsNoQuestionMark, WR = Kind::WordsInRemark, NH = Kind::WordsNoHint;

// GoogleTest calls this to name a failing parameter, for example entry 1 "Maltose".
void PrintTo(const Row &row, std::ostream *os) {
    *os << "entry " << row.number << " \"" << row.answer << '"';
}

// clang-format off
const Row kBank[] = {
    {1, W, "Maltose"}, {2, W, "Niacin"}, {3, L, "C"}, {4, W, "Polyunsaturated Fatty Acids"}, {5, TF, "False"},
    {6, L, "C"}, {7, W, "Aspartic Acid"}, {8, W, "Coeliac Disease"}, {9, TF, "True"}, {10, L, "C"},
    {11, W, "Osteoporosis"}, {12, W, "Glucose"}, {13, L, "C"}, {14, WNQ, "Pyridoxamine"}, {15, W, "Ketogenic Diet"},
    {16, TF, "True"}, {17, W, "Cobalamin"}, {18, W, "Peptide bonds"}, {19, W, "Lignin"}, {20, W, "Triglycerides"},
    {21, W, "Incomplete Proteins"}, {22, W, "Pteroylglutamic Acid"}, {23, TF, "True"}, {24, W_, "Intestinal Flora"}, {25, W, "Potassium"},
    {26, TF, "False"}, {27, W, "Galactosemia"}, {28, W, "Protein"}, {29, W, "Ergocalciferol"}, {30, TF, "True"},
    {31, W, "Ascorbic Acid"}, {32, W, "Body Mass Index"}, {33, L, "A"}, {34, W, "Vitamin E"}, {35, W, "Ovolactovegetarians"},
    {36, TF, "True"}, {37, W, "Glycogen"}, {38, L, "B"}, {39, W, "Iodine"}, {40, W, "Guar"},
    {41, W, "Lactose"}, {42, W, "Hypercalcaemia"}, {43, W, "Vitamin A"}, {44, W, "Protein"}, {45, L, "B"},
    {46, W, "Monosodium glutamate"}, {47, TF, "True"}, {48, L, "A"}, {49, W, "Osteomalacia"}, {50, W, "Phenylalanine"},
    {51, L, "B"}, {52, TF, "False"}, {53, W, "Mucilage"}, {54, L, "B"}, {55, TF, "False"},
    {56, W, "Thiamin"}, {57, TF, "True"}, {58, W, "Sucrose"}, {59, L, "C"}, {60, TF, "False"},
    {61, NH, "Avidin"}, {62, W, "Vitamin B3"}, {63, L, "B"}, {64, TF_, "False"}, {65, L, "B"},
    {66, W, "Hemi Cellulose"}, {67, TF, "False"}, {68, W, "Vitamin D2"}, {69, L, "B"}, {70, W, "Coronary Heart Disease"},
    {71, W, "Sucrose"}, {72, W, "Pectin"}, {73, W, "Vitamin B9"}, {74, W, "Water"}, {75, TF, "True"},
    {76, W, "Large Intestine"}, {77, W, "Deoxyribonucleic Acid"}, {78, W, "Linoleic Acid"}, {79, L, "A"}, {80, W, "Vitamin D"},
    {81, W, "Dextrose"}, {82, TOF, "True"}, {83, W, "Encephalopathy"}, {84, W, "Water"}, {85, W, "Haemoglobin"},
    {86, N, "13"}, {87, W, "Beta Carotene"}, {88, W__, "International Units"}, {89, L, "A"}, {90, W, "Gum"},
    {91, L, "B"}, {92, W, "Phenylketonurics"}, {93, W, "Maltose"}, {94, W, "Cyanocobalamin"}, {95, W, "Nicotinic Acid"},
    {96, W, "Salt"}, {97, W, "Esophagus"}, {98, L, "A"}, {99, W, "Protein"}, {100, W, "Vitamin A"},
    {101, W, "Starch"}, {102, W, "Tryptophane"}, {103, W, "Linolenic Acid"}, {104, TF, "True"}, {105, W, "Lactose Intolerance"},
    {106, TF_, "True"}, {107, W, "Small Intestine"}, {108, L, "B"}, {109, NH, "Haem Iron"}, {110, W, "Selenium"},
    {111, TF, "False"}, {112, L, "C"}, {113, W, "Folate"}, {114, W, "Recommended Daily Allowance"}, {115, L, "A"},
    {116, L, "C"}, {117, W, "Thiamin"}, {118, W, "High Density Lipoprotein"}, {119, W, "Vegans"}, {120, L, "C"},
    {121, TOF, "False"}, {122, W, "Glucose"}, {123, W, "Riboflavin"}, {124, L, "B"}, {125, TOF, "True"},
    {126, W, "Ribonucleic Acid"}, {127, W, "Glucose"}, {128, L, "C"}, {129, L, "A"}, {130, W, "Chlorine"},
    {131, NH, "Gelatin"}, {132, W, "Niacinamide"}, {133, W, "Lactovegetarians"}, {134, WNQ, "Monosodium Glutamate"}, {135, W, "Low Density Lipoprotein"},
    {136, W, "Arachidonic Acid"}, {137, TF, "False"}, {138, L, "B"}, {139, W, "Pyridoxal"}, {140, W, "Glucose"},
    {141, W, "Complete Protein"}, {142, W, "Vitamin A"}, {143, W, "Sodium Bicarbonate"}, {144, W, "Sodium"}, {145, N, "4"},
    {146, W, "Cholecalciferol"}, {147, TF, "False"}, {148, L, "A"}, {149, W, "Glucose"}, {150, W, "Cellulose"},
    {151, W, "Vitamin B3"}, {152, L, "B"}, {153, W, "Basal Metabolic Rate"}, {154, TF, "False"}, {155, WR, "Heme Iron"},
    {156, W, "Cardiovascular Disease"}, {157, W, "Gluconeogenesis"}, {158, N, "9"}, {159, W, "Calcium"}, {160, TF, "True"},
    {161, W, "Folacin"}, {162, L, "A"}, {163, TF, "True."}, {164, W, "Niacin Equivalents"}, {165, TF, "False"},
    {166, L, "B"}, {167, W, "Vitamin K"}, {168, W, "Retinol Equivalents"}, {169, W, "Hydrochloric Acid"}, {170, W, "Colon"},
    {171, L, "C"}, {172, TF, "False"}, {173, L, "A"}, {174, W, "Saturated Fatty Acids"}, {175, TOF, "True"},
    {176, W, "Heme Iron"}, {177, W, "Very Low Density Lipoprotein"}, {178, WNQ, "Vitamin c"}, {179, TF, "False"}, {180, W, "Nicotinamide"},
    {181, L, "C"}, {182, TF, "False"}, {183, W, "Vitamin D3"}, {184, W, "Pectin"}, {185, L, "B"},
    {186, W, "Recommended Dietary Intake"}, {187, W, "Pyridoxine"}, {188, TF, "True"}, {189, L, "C"}, {190, W, "Monounsaturated Fatty Acids"},
    {191, TF, "True"}, {192, L, "C"}, {193, W, "Glutathione Peroxidase"}, {194, TFC, "False"}, {195, W, "Zinc"},
    {196, WR, "Riboflavin"}, {197, W, "Vegemite"}, {198, L, "A"}, {199, W, "Pantothenic Acid"}, {200, TFC, "True"},
};
// clang-format on

// Questions outside 30..193 characters, and the longest of the rest.
const std::map<int, qsizetype> kExactLengths{{16, 193}, {38, 313},  {79, 207},
                                             {98, 222}, {120, 249}, {138, 219}};

// Phrases whose later words keep a small letter.
const std::set<int> kLowerCaseWords{18, 46, 178};

// Accepts only characters from space to tilde, so a tab, line feed or accented letter fails. An
// empty string passes.
bool isPrintableAscii(const QString &s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= ' ' && c <= '~'; });
}

// "(7)" for "Maltose", "15,5,5" for "Polyunsaturated Fatty Acids".
QString lengthHint(const QString &answer) {
    // Splits on single blanks and returns the bare counts without brackets; callers add the
    // brackets and the rest of the tail. A doubled blank would produce a 0 count.
    QStringList counts;
    for (const QString &word : answer.split(' '))
        counts << QString::number(word.size());
    return counts.join(',');
}

// Every test here reads the same standard bank.
const QuestionBank &bank() {
    return QuestionBank::standard();
}

class BankEntry : public testing::TestWithParam<Row> {};

TEST_P(BankEntry, HasItsNumberAnswerFormAndLength) {
    const Row &row = GetParam();
    // The bank is indexed by row number below, so a wrong size must stop the test before that
    // read.
    ASSERT_EQ(bank().size(), 200);
    // entries() is 0-based: entry n sits at index n - 1.
    const QuestionBank::Entry &entry = bank().entries()[std::size_t(row.number - 1)];
    EXPECT_EQ(entry.number, row.number);
    const QString question = bank().question(row.number);
    const QString answer = bank().answer(row.number);
    EXPECT_EQ(question, entry.question);
    EXPECT_EQ(answer.toStdString(), row.answer);

    EXPECT_TRUE(isPrintableAscii(question)) << question.toStdString();
    EXPECT_TRUE(isPrintableAscii(answer));
    EXPECT_GE(answer.size(), 1);
    EXPECT_LE(answer.size(), 28);
    // The six entries in kExactLengths must have their listed length exactly; for example, entry
    // 38 must have 313 characters. Every other question must lie between 30 and 193 characters.
    if (auto exact = kExactLengths.find(row.number); exact != kExactLengths.end()) {
        EXPECT_EQ(question.size(), exact->second);
    } else {
        EXPECT_GE(question.size(), 30);
        EXPECT_LE(question.size(), 193);
    }

    const QString hint = lengthHint(answer);
    // The expectation lives inside the lambda so that each failure prints both the question and
    // the tail it lacked.
    const auto endsWith = [&](const QString &tail) {
        EXPECT_TRUE(question.endsWith(tail))
            << question.toStdString() << "\n should end " << tail.toStdString();
    };
    switch (row.kind) {
    case Kind::TrueOrFalse:
    case Kind::TrueOfFalse:
    case Kind::TrueOrFalseNoBlank:
    case Kind::TrueOrFalseCapital: {
        const char *opening = row.kind == TF    ? "True or false ? "
                              : row.kind == TOF ? "True of false ? "
                              : row.kind == TF_ ? "True or false? "
                                                : "True or False ? ";
        EXPECT_TRUE(question.startsWith(QLatin1String(opening))) << question.toStdString();
        // "True." is allowed because entry 163 stores its answer with a full stop.
        EXPECT_TRUE(answer == "True" || answer == "False" || answer == "True.");
        break;
    }
    case Kind::Lettered: {
        // indexOf returns -1 for a missing option. Together, a >= 0 and a < b < c require all
        // three options, in order.
        const qsizetype a = question.indexOf("(a)"), b = question.indexOf("(b)"),
                        c = question.indexOf("(c)");
        EXPECT_TRUE(a >= 0 && a < b && b < c) << question.toStdString();
        EXPECT_TRUE(answer == "A" || answer == "B" || answer == "C");
        break;
    }
    case Kind::Numeric:
        EXPECT_TRUE(question.contains("How many"));
        EXPECT_TRUE(std::all_of(answer.begin(), answer.end(), [](QChar c) { return c.isDigit(); }));
        // A numeric hint has one # per digit; for example, entry 86's answer "13" requires the
        // question to end "(##) ?".
        endsWith('(' + QString(answer.size(), '#') + ") ?");
        break;
    case Kind::Words:
        endsWith('(' + hint + ") ?");
        break;
    case Kind::WordsNoBlank:
        endsWith('(' + hint + ")?");
        break;
    case Kind::WordsTwoBlanks:
        endsWith('(' + hint + ")  ?");
        break;
    case Kind::WordsNoQuestionMark:
        endsWith('(' + hint + ')');
        break;
    case Kind::WordsInRemark: {
        // For example, entry 155, "Heme Iron", must end " - 4,4) ?". The bracket check requires
        // that the last "(" is first closed by the ")" three characters from the end, so the
        // remark and the hint share one bracket.
        endsWith(" - " + hint + ") ?");
        const qsizetype open = question.lastIndexOf('(');
        EXPECT_GE(open, 0);
        EXPECT_EQ(question.indexOf(')', open), question.size() - 3) << "one bracket holds it all";
        break;
    }
    case Kind::WordsNoHint:
        // The pattern matches a bracket holding only digits, commas or #, which is the form every
        // length hint takes.
        EXPECT_FALSE(question.contains(QRegularExpression(R"(\([\d,#]+\))")));
        endsWith("?");
        break;
    }

    // Word answers must not contain doubled or edge blanks. Each word must start with a capital
    // unless the entry is in kLowerCaseWords, such as 178, "Vitamin c".
    if (row.kind >= Kind::Words) {
        EXPECT_FALSE(answer.contains("  "));
        EXPECT_FALSE(answer.startsWith(' ') || answer.endsWith(' '));
        if (!kLowerCaseWords.contains(row.number)) {
            for (const QString &word : answer.split(' '))
                EXPECT_TRUE(word.front().isUpper()) << row.answer;
        }
    }
}

// Names each case Entry1 to Entry200 after its row number.
INSTANTIATE_TEST_SUITE_P(QuestionBank, BankEntry, testing::ValuesIn(kBank),
                         [](const testing::TestParamInfo<Row> &info) {
                             return "Entry" + std::to_string(info.param.number);
                         });

// Checks that both the bank and kBank itself run from 1 to 200 in order.
TEST(QuestionBank, HoldsTwoHundredEntriesInOrder) {
    ASSERT_EQ(bank().size(), 200);
    for (int n = 1; n <= 200; ++n)
        EXPECT_EQ(bank().entries()[std::size_t(n - 1)].number, n);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(kBank[i].number, i + 1) << "the table itself is in order";
}

// Only true-or-false and lettered answers are tallied. For example, 27 + 4 + 2 + 2 = 35
// true-or-false rows match 17 True, 17 False and 1 "True.", and 38 lettered rows match 11 + 14 +
// 13.
TEST(QuestionBank, KindsAndAnswersCountAsListed) {
    std::map<Kind, int> kinds;
    std::map<std::string, int> answers;
    for (const Row &row : kBank) {
        ++kinds[row.kind];
        if (row.kind <= Kind::Lettered)
            ++answers[row.answer];
    }
    EXPECT_EQ(kinds[TF], 27);
    EXPECT_EQ(kinds[TOF], 4);
    EXPECT_EQ(kinds[TF_], 2);
    EXPECT_EQ(kinds[TFC], 2);
    EXPECT_EQ(kinds[L], 38);
    EXPECT_EQ(kinds[N], 3);
    EXPECT_EQ(kinds[W] + kinds[W_] + kinds[W__] + kinds[WNQ] + kinds[WR] + kinds[NH], 124);
    EXPECT_EQ(kinds[NH], 3);
    EXPECT_EQ(answers["True"], 17);
    EXPECT_EQ(answers["False"], 17);
    EXPECT_EQ(answers["True."], 1);
    EXPECT_EQ(answers["A"], 11);
    EXPECT_EQ(answers["B"], 14);
    EXPECT_EQ(answers["C"], 13);
}

// Entry 5 keeps two blanks after its "?", and entry 163 keeps the full stop in its answer.
TEST(QuestionBank, QuotedEntriesAreExact) {
    const struct {
        int number;
        const char *question;
        const char *answer;
    } quoted[] = {
        {1, "What is the name given to the sugar found in sprouting grains (7) ?", "Maltose"},
        {3,
         "The predominant type of fat found in almonds is (a) saturated fat; (b) polyunsaturated "
         "fat; or (c) monounsaturated fat.",
         "C"},
        {4, "For what does the acronym PUFA stand for (15,5,5) ?", "Polyunsaturated Fatty Acids"},
        {5, "True or false ?  Excess fat can be sweated off in the sauna.", "False"},
        {163, "True or false ? Lean shoulder ham yields about one third the energy of spam.",
         "True."},
    };
    for (const auto &entry : quoted) {
        EXPECT_EQ(bank().question(entry.number).toStdString(), entry.question);
        EXPECT_EQ(bank().answer(entry.number).toStdString(), entry.answer);
    }
}

TEST(QuestionBank, RepeatsWhereListed) {
    // Entries 60 and 179 share both question and answer; this pair is the one exception allowed
    // below.
    EXPECT_EQ(bank().question(60), bank().question(179));
    EXPECT_EQ(bank().answer(60), bank().answer(179));
    // Apart from that one pair, no question is asked twice in the same words.
    std::map<QString, int> asked;
    for (const auto &entry : bank().entries()) {
        // The key is simplified and lowercased, so questions that differ only in blanks or letter
        // case count as the same. emplace leaves the earlier entry in place and reports its
        // number.
        const auto [earlier, isNew] =
            asked.emplace(entry.question.simplified().toLower(), entry.number);
        if (!isNew && !(earlier->second == 60 && entry.number == 179))
            ADD_FAILURE() << "entries " << earlier->second << " and " << entry.number
                          << " ask the same";
    }
    std::set<QString> answers, ignoringCase;
    for (const auto &entry : bank().entries()) {
        answers.insert(entry.answer);
        ignoringCase.insert(entry.answer.toLower());
    }
    // One pair of answers differs only in letter case: "Monosodium glutamate" (entry 46) and
    // "Monosodium Glutamate" (entry 134). That pair accounts for 117 distinct answers against 116
    // when case is ignored.
    EXPECT_EQ(answers.size(), 117u);
    EXPECT_EQ(ignoringCase.size(), 116u);
}

// "Vegans" is named by "vegan", "Phenylketonurics" by "phenylketonuria": a
// long last word counts in any form that differs only in its last letters.
QRegularExpression namingOf(const QString &answer) {
    // Each word is escaped, and the words are joined by \s+ so that any run of blanks matches. A
    // last word of six or more letters loses a final "s" and then one more letter, and may be
    // followed by up to two word characters. For example, "Vegans" becomes "Vega\w{0,2}", which
    // matches "vegan". Shorter words stay exact, and the \b anchors keep "Guar" from matching
    // "guard".
    QStringList words = answer.split(' ');
    for (QString &word : words)
        word = QRegularExpression::escape(word);
    QString &last = words.back();
    if (last.size() >= 6) {
        if (last.endsWith('s'))
            last.chop(1);
        last.chop(1);
        last += "\\w{0,2}";
    }
    return QRegularExpression("\\b" + words.join("\\s+") + "\\b",
                              QRegularExpression::CaseInsensitiveOption);
}

// Answers that questions on other points cannot do without naming, each with
// the reason. Every other answer of a word-or-phrase entry, one that several
// entries share included, stays unnamed in every other entry's question.
const std::map<QString, const char *> kEverydayNames{
    {"protein", "collagen, gelatin and avidin are proteins, built from amino acids"},
    {"water", "drinking water, water-soluble vitamins and photosynthesis need the word"},
    {"glucose", "dextrose renames it; maltose and galactose are described through it"},
    {"starch", "the carbohydrate whose digestion another entry asks about"},
    {"vitamin a", "beta carotene and retinol units are defined by it"},
    {"vitamin c", "statements on its sources, storage and losses name it"},
    {"vitamin d", "its forms, sources and part in taking up calcium name it"},
    {"vitamin e", "a statement on how rare its lack is names it"},
    {"niacin", "its forms and units name it"},
    {"calcium", "blood levels, clotting and food sources name it"},
    {"sodium", "salt, its sources and baking soda are described through it"},
    {"salt", "sea salt and table salt are what some statements are about"},
};

// A question must not hand over the answer of another entry. The quiz may
// start at any tenth question and goes on from 1 after 200, so an entry's
// question may be read before or after it. A lettered question may offer an
// answer among its options.
TEST(QuestionBank, NoQuestionNamesTheAnswerOfAnotherEntry) {
    // Non-word kinds are skipped because their answers are letters or True and False. The
    // lowercase form is looked up because kEverydayNames keys are lowercase.
    for (const Row &answered : kBank) {
        const QString answer = QString::fromLatin1(answered.answer).toLower();
        if (answered.kind < Kind::Words || kEverydayNames.contains(answer))
            continue;
        const QRegularExpression named = namingOf(answer);
        for (const Row &asking : kBank) {
            if (asking.number == answered.number)
                continue;
            QString question = bank().question(asking.number);
            // A lettered question is cut before "(a)", so its options may offer the answer of
            // another entry.
            if (asking.kind == Kind::Lettered)
                question.truncate(question.indexOf("(a)"));
            EXPECT_FALSE(question.contains(named))
                << "entry " << asking.number << " names \"" << answered.answer
                << "\", the answer of " << answered.number;
        }
    }
}

// Worked cases for namingOf. "Tryptophane" becomes "Tryptophan\w{0,2}" and matches "tryptophan".
// "Linoleic Acid" does not match "linolenic acid" because only the last word is loosened.
TEST(QuestionBank, NamingCoversOtherFormsOfALongLastWord) {
    struct Case {
        const char *answer, *text;
        bool named;
    } cases[] = {
        {"Vegans", "A vegan eats", true},
        {"Phenylketonurics", "people with phenylketonuria", true},
        {"Tryptophane", "made from tryptophan", true},
        {"Large Intestine", "the large  intestines", true},
        {"Chlorine", "sodium chloride", false},
        {"Guar", "guard", false},
        {"Gum", "gums", false},
        {"Linoleic Acid", "linolenic acid", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QString(c.text).contains(namingOf(c.answer)), c.named)
            << c.answer << " in " << c.text;
}

TEST(QuestionBank, HasNoEntryOutsideOneToTwoHundred) {
    // Numbers outside 1 to 200 give empty questions and answers; negative and large numbers are
    // included.
    for (int n : {-1, 0, 201, 32767}) {
        EXPECT_TRUE(bank().question(n).isEmpty());
        EXPECT_TRUE(bank().answer(n).isEmpty());
    }
}

TEST(QuestionBank, ReadsRowsWithOrWithoutCarriageReturnsKeepingSpaces) {
    // Three columns per row. The first row ends with a carriage return and line feed, the blank
    // line adds no entry, and blanks inside or around fields are kept as they are.
    const QuestionBank read = QuestionBank::fromRows(
        tavelin::parseContentTable(QStringLiteral("1\tFirst  (5) ?\tFirst\r\n"
                                                  "\n"
                                                  "2\t Second \t Two words \n"),
                                   3, "test"));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.question(1), "First  (5) ?");
    EXPECT_EQ(read.answer(1), "First");
    EXPECT_EQ(read.question(2), " Second ");
    EXPECT_EQ(read.answer(2), " Two words ");
}

} // namespace
