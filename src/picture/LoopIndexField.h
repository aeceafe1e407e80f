#pragma once

#include <QString>

class QLineEdit;

// The narrow field that shows the loop index i during a run, or says that i
// has no value yet while the chart is being built.
class LoopIndexField {
  public:
    explicit LoopIndexField(QLineEdit& field) : m_field(field) {}

    void showIndex(int loopIndex);
    // The word for "no value yet", in the language in force.
    void showUnknown();
    void clear();
    // After a language switch: the word for "no value yet" follows it.
    void retranslate();

    struct Shown {
        QString text;
        int cursor = 0;
    };
    Shown shown() const;
    void restore(const Shown& shown);

  private:
    QLineEdit& m_field;
    // The word that the field was last given for "no value yet".
    QString m_unknownWord;
};
