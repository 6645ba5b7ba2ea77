#include "quiz/question_bank.h"

#include <QFile>
#include <QList>

namespace tavelin {

const QuestionBank &QuestionBank::standard() {
    static const QuestionBank bank = [] {
        QFile file(QStringLiteral(":/content/quiz/questions.tsv"));
        return file.open(QIODevice::ReadOnly) ? fromTsv(file.readAll()) : QuestionBank();
    }();
    return bank;
}

QuestionBank QuestionBank::fromTsv(const QByteArray &text) {
    QuestionBank bank;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            continue;
        bool isNumber = false;
        const int number = fields[0].toInt(&isNumber);
        if (!isNumber)
            continue;
        bank.entries_.push_back(
            {number, QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2])});
    }
    return bank;
}

QString QuestionBank::question(int n) const {
    return n >= 1 && n <= size() ? entries_[std::size_t(n - 1)].question : QString();
}

QString QuestionBank::answer(int n) const {
    return n >= 1 && n <= size() ? entries_[std::size_t(n - 1)].answer : QString();
}

} // namespace tavelin
