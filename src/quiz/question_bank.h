#pragma once

#include <QString>
#include <vector>

namespace tavelin {

class ContentRow;

// The quiz's fixed questions and the answers it expects, in the order asked.
class QuestionBank {
public:
    struct Entry {
        int number = 0;
        QString question;
        QString answer;
    };

    // The 200 entries compiled into the program.
    static const QuestionBank &standard();

    // One entry a row: number, question, answer.
    static QuestionBank fromRows(const std::vector<ContentRow> &rows);

    int size() const { return int(entries_.size()); }
    const std::vector<Entry> &entries() const { return entries_; }

    // Entry n counts from 1; outside 1..size() there is no entry and both
    // texts are empty.
    QString question(int n) const;
    QString answer(int n) const;

private:
    std::vector<Entry> entries_;
};

} // namespace tavelin
