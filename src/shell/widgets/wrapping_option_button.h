#pragma once

#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QString>

namespace tavelin {

// Where an option button draws its caption: `area` on the button, the text
// laid out at 1/`squeeze` of that width and squeezed sideways to fit it, so
// that a word too wide for the designed width is still shown whole.
struct OptionCaption {
    QRect area;
    double squeeze = 1;
};
OptionCaption optionCaption(const QRadioButton &button);

// An option button whose caption wraps at word boundaries within its width,
// as the designs' longer captions do ("Feet/Inch's       (#'##)" on two lines).
// The caption is fitted when it is written or the button's font or size
// changes, never while it paints.
class WrappingOptionButton : public QRadioButton {
    Q_OBJECT
public:
    WrappingOptionButton(const QString &text, QWidget *parent);

    // Writes a caption and fits it at once.
    void setCaption(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void fit();

    OptionCaption caption_;
    QString fittedText_;
    QSize fittedSize_;
};

} // namespace tavelin
