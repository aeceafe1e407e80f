#pragma once

#include <QFont>
#include <QLabel>
#include <QStringList>

// A label that never asks for more width than its neighbours leave it: a
// text longer than its room is shown in as many lines as its height holds
// (one, unless it wraps), the last one ending in "…", and stays whole for
// screen readers and in the tooltip. A long message so never widens the
// window beyond the screen.
class ElidingLabel : public QLabel {
  public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is shortened at the label's present size.
    bool isElided() const;

    struct FittedText {
        QStringList lines;
        bool shortened = false;
    };
    // The lines a text is shown in within a width, at most `maxLines` of
    // them: wrapped at spaces, the last ending in "…" when the text goes on.
    static FittedText fittedText(const QString& text, const QFont& font, int width, int maxLines);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    FittedText shownText() const;
    int lineRoom() const;
};
