/*
 * Loads the quiz's questions once from a three-column content table and looks them up by 1-based
 * position.
 */
#include "quiz/question_bank.h"

#include "data/content_table.h"

namespace tavelin {

const QuestionBank &QuestionBank::standard() {
    // The bank is read on the first call and shared afterwards.
    static const QuestionBank bank = fromRows(contentTable(":/content/quiz/questions.tsv", 3));
    return bank;
}

QuestionBank QuestionBank::fromRows(const std::vector<ContentRow> &rows) {
    QuestionBank bank;
    for (const ContentRow &row : rows)
        bank.entries_.push_back({row.number(0), row.text(1), row.text(2)});
    return bank;
}

QString QuestionBank::question(int n) const {
    // For example, n of 0 or size() + 1 gives an empty question instead of indexing outside the
    // vector.
    return n >= 1 && n <= size() ? entries_[std::size_t(n - 1)].question : QString();
}

QString QuestionBank::answer(int n) const {
    return n >= 1 && n <= size() ? entries_[std::size_t(n - 1)].answer : QString();
}

} // namespace tavelin
