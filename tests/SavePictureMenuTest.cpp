#include "MainWindowFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <vector>

// "Uložit obrázek…" from the menu: a size, then a file, each in its dialog;
// the status bar then says where the picture went, and a name whose suffix
// is no picture's is refused in a message.
namespace {

class SavePictureMenuTest : public MainWindowFixture {
  protected:
    // Answers the modal dialogs that the action opens, one after another.
    void saveAnswering(std::vector<std::function<void(QWidget*)>> answers) {
        answerNext(std::make_shared<decltype(answers)>(std::move(answers)), 0);
        action("savePictureAction")->trigger();
    }
    // The file dialog gets a file name typed in, and its format chosen.
    static std::function<void(QWidget*)> typeFileName(const QString& path, int format = 0) {
        return [path, format](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            files->selectNameFilter(files->nameFilters().at(format));
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        };
    }
    static void accept(QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); }

    QTemporaryDir folder;

  private:
    void answerNext(std::shared_ptr<std::vector<std::function<void(QWidget*)>>> answers,
                    std::size_t next) {
        if (next == answers->size()) {
            return;
        }
        QTimer::singleShot(0, window.get(), [this, answers, next] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << "dialog " << next;
            answerNext(answers, next + 1);
            (*answers)[next](dialog);
        });
    }
};

TEST_F(SavePictureMenuTest, TheStatusBarSaysWhereThePictureWent) {
    const QString path = folder.filePath(QStringLiteral("obraz.png"));
    saveAnswering({accept, typeFileName(path)});
    EXPECT_EQ(QImageReader(path).size(), TForm1::pictureSize * 2);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Obrázek uložen do souboru „%1“").arg(QDir::toNativeSeparators(path)));
}

// A name typed without a suffix takes the one of the format chosen in the
// dialog; one with a suffix is written in the format it names.
TEST_F(SavePictureMenuTest, TheNamesSuffixChoosesTheFormat) {
    const struct {
        const char* typed;
        int format;
        const char* written;
        QByteArray readAs;
    } rows[] = {{"bez-pripony", 1, "bez-pripony.jpg", "jpeg"},
                {"obraz.bmp", 0, "obraz.bmp", "bmp"},
                {"obraz.JPEG", 0, "obraz.JPEG", "jpeg"}};
    for (const auto& row : rows) {
        saveAnswering(
            {accept, typeFileName(folder.filePath(QString::fromUtf8(row.typed)), row.format)});
        const QString written = folder.filePath(QString::fromUtf8(row.written));
        EXPECT_EQ(QImageReader(written).format(), row.readAs) << row.typed;
        EXPECT_TRUE(window->statusBar()->currentMessage().endsWith(
            QStringLiteral("„%1“").arg(QDir::toNativeSeparators(written))))
            << row.typed;
    }
}

TEST_F(SavePictureMenuTest, ANameThatIsNoPicturesIsRefusedInAMessage) {
    const QString path = folder.filePath(QStringLiteral("obraz.txt"));
    QString said;
    saveAnswering({accept, typeFileName(path), [&said](QWidget* dialog) {
                       auto* message = qobject_cast<QMessageBox*>(dialog);
                       ASSERT_NE(message, nullptr);
                       said = message->text();
                       message->accept();
                   }});
    EXPECT_TRUE(said.startsWith(QStringLiteral("Obrázek nelze uložit do souboru „obraz.txt“")))
        << said.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

} // namespace
