#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The exercises' message and their buttons "Zkontrolovat", "Nápověda (H)"
// and "Konec (Esc)", standing over the picture where the exercise leaves
// room: under the chart's third column, or under the listing.
class BuildYourselfPanel : public QWidget {
  public:
    struct Handlers {
        std::function<void()> check;
        std::function<void()> hint;
        std::function<void()> leave;
    };

    // The keys given to the panel and its buttons go through `keyFilter`
    // first, so that they work there as over the rest of the exercise.
    BuildYourselfPanel(QWidget& picture, Handlers handlers, QObject& keyFilter);

    QString message() const;
    // Told to a screen reader as well.
    void showMessage(const QString& text);
    QPushButton& checkButton() const { return *m_checkButton; }
    // The buttons in the keys' order.
    QList<QPushButton*> buttons() const { return {m_checkButton, m_hintButton, m_leaveButton}; }
    void retranslate();
    // At the picture's zoom, in its font at the panel's size.
    void layOut(bool underListing, double zoom, const QFont& pictureFont);

  private:
    QPushButton* addButton(const char* name, std::function<void()> handler, QObject& keyFilter);

    QLabel* m_messageLabel;
    QPushButton* m_checkButton;
    QPushButton* m_hintButton;
    QPushButton* m_leaveButton;
};
