// File names beyond plain ASCII through the real file requester: what the
// user types there is the name the file gets on disk, byte for byte, and
// the Recent Files item it makes and the Open requester find it again.
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "support/designer_session.h"

using namespace fw;
using fw::test::DesignerSession;

namespace {

// Types the text into the requester's file name field, each character as a
// key press of its own, and clicks the requester's Save or Open button
// until it closes, once the requester is shown.
// Returns whether it was: a requester that never came fails the test.
class RequesterTypist {
public:
    explicit RequesterTypist(QString typed) : m_typed(std::move(typed)) {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { typeWhenShown(); });
        m_poll.start();
    }
    bool typed() const { return m_done; }
    ~RequesterTypist() { m_poll.stop(); }

private:
    void typeWhenShown() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!field || !buttons) return;
        // The requester may still set its own start name after it shows.
        if (!m_done || field->text() != m_typed) {
            // The field's completions pop up as the folder is read, at
            // times of their own, and take the keys and clicks meant for
            // the requester.
            field->setCompleter(nullptr);
            field->setFocus();
            field->clear();
            for (QChar c : m_typed)
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            m_done = true;
            return;
        }
        // The requester's Save or Open button, until the requester closes
        // (a click while the folder's completions are shown closes those).
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    QString m_typed;
    QTimer m_poll;
    bool m_done = false;
};

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".kx") out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The widget requester, which a test can drive; the desktop's own
        // would be another process.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void theRealRequesterSavesAndOpensTheNameAsTyped() {
        // One designer for every name: under the offscreen platform a
        // requester of a second designer in the same process takes no click.
        DesignerSession s;
        s.writeLayoutSettings(false);
        QVERIFY(s.start());
        s.designer->toolkit().setFileChooser({});
        const std::string folder = s.folder() + "/projects";
        QVERIFY(std::filesystem::create_directory(folder));
        // The requester reads double quotes as a list of names; an
        // apostrophe is a name's own.
        const QString names[] = {QString::fromUtf8("\u00FC" "bung.kx"), QString::fromUtf8("\u03A9mega.kx"),
                                 QStringLiteral("it's a form.kx")};
        std::vector<std::string> onDisk;
        for (const QString& name : names) {
            QVERIFY(test::drawGadget(s.project(), GadgetKind::Button, 10, 10));
            const std::string bytes = name.toStdString();  // the UTF-8 name
            const std::string path = folder + "/" + bytes;
            const QString typed = QString::fromStdString(folder) + QLatin1Char('/') + name;
            {
                RequesterTypist typist(typed);
                s.designer->commands().mainMenuAction(gui::Command::SaveAs)->trigger();
                QVERIFY(typist.typed());
            }
            onDisk.push_back(bytes);
            std::sort(onDisk.begin(), onDisk.end());
            QCOMPARE(namesIn(folder), onDisk);
            QCOMPARE(s.designer->files().currentFileName(), path);
            QVERIFY(s.designer->mainWindow().windowTitle().endsWith(name));
            const std::string saved = test::readBytes(path);
            QCOMPARE(saved, s.project().fileBytes());

            // A new project, then the Recent Files item the save made, then
            // the Open requester with the name typed again.
            s.designer->files().discardProject(false);
            QVERIFY(s.project().fileBytes() != saved);
            QAction* recent = s.designer->commands().mainMenuAction(gui::Command::FirstRecentFile);
            QVERIFY(recent);
            QCOMPARE(recent->text(), QStringLiteral("1  ") + name);
            recent->trigger();
            QCOMPARE(s.designer->files().currentFileName(), path);
            QCOMPARE(s.project().fileBytes(), saved);

            s.designer->files().discardProject(false);
            {
                RequesterTypist typist(typed);
                s.designer->commands().mainMenuAction(gui::Command::OpenProject)->trigger();
                QVERIFY(typist.typed());
            }
            QCOMPARE(s.designer->files().currentFileName(), path);
            QCOMPARE(s.project().fileBytes(), saved);
            QVERIFY(s.invariantHolds());
        }
        QVERIFY(s.asked.empty());
    }
};

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
