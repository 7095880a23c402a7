// Lines and captions of hundreds of kilobytes, as files no designer wrote
// hold them: the Code Viewer and the previews show them cut, since Qt would
// lay out every character before showing any, while the model and the file
// keep every byte and copying a cut line gives all of it.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

#include <memory>
#include <string>

#include "core/design/project.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/workbench/code_viewer.h"
#include "support/designer_session.h"

using namespace fw;
using namespace fw::gui;

namespace {

constexpr std::size_t kLong = 200000;

const DesignLine* named(const DesignModel& model, const std::string& constant) {
    for (const DesignLine& l : model.lines)
        if (l.isObject && l.constant == constant) return &l;
    return nullptr;
}

QTextBlock blockWith(const CodeViewer& viewer, const QString& part) {
    for (QTextBlock b = viewer.document()->begin(); b.isValid(); b = b.next())
        if (b.text().contains(part)) return b;
    return {};
}

}  // namespace

class LongTextsTest : public QObject {
    Q_OBJECT

private slots:
    void longTextsAreShownCutAndKeptWhole() {
        const std::string caption(kLong, 'c');
        const std::string comment = "; " + std::string(kLong, 'x');
        test::DesignerSession s;
        const std::string file = s.file("long.kx");
        test::writeBytes(file, "Procedure Open_Window_0()\r\n"
                               "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"Window 0\", #KX_Window_SystemMenu)\r\n"
                               "    ButtonGadget(#Button_0, 10, 10, 100, 24, \"" + caption + "\")\r\n" +
                                   comment + "\r\n  EndIf\r\nEndProcedure\r\n");
        QVERIFY(s.start(file));
        Designer& d = *s.designer;
        const DesignLine* button = named(d.project().model(), "#Button_0");
        QVERIFY(button);
        QCOMPARE(button->caption, caption);

        // The preview shows the caption's beginning and a mark.
        auto* preview = qobject_cast<QPushButton*>(d.previewOf(*button));
        QVERIFY(preview);
        QCOMPARE(std::size_t(preview->text().size()), kLongestShownText + 1);
        QVERIFY(preview->text().endsWith(QChar(0x2026)));
        QVERIFY(QString::fromLatin1(caption.c_str()).startsWith(preview->text().chopped(1)));

        // So does the viewer's line; every other line is whole.
        CodeViewer& viewer = d.codeViewer();
        const QTextBlock cut = blockWith(viewer, QStringLiteral("; xxxx"));
        QVERIFY(cut.isValid());
        QCOMPARE(std::size_t(cut.text().size()), kLongestShownText + 1);
        QVERIFY(cut.text().endsWith(QChar(0x2026)));
        const QTextBlock after = cut.next();
        QCOMPARE(after.text().trimmed(), QStringLiteral("EndIf"));
        const std::string shownComment = fromQString(cut.text().left(cut.text().indexOf(QLatin1Char(';')))) + comment;
        const std::string shownAfter = fromQString(after.text());

        // Copying the cut line with the one after it gives both whole; a
        // part of its beginning gives that part.
        struct Selection {
            int from, to;
            std::string copied;
        };
        const Selection selections[] = {
            {cut.position(), after.position() + after.length() - 1, shownComment + "\r\n" + shownAfter},
            {cut.position(), cut.position() + 10, shownComment.substr(0, 10)},
            {cut.position() + 5, cut.position() + cut.length() - 1, shownComment.substr(5)},
        };
        for (const Selection& selection : selections) {
            QTextCursor cursor(viewer.document());
            cursor.setPosition(selection.from);
            cursor.setPosition(selection.to, QTextCursor::KeepAnchor);
            viewer.setTextCursor(cursor);
            QApplication::clipboard()->clear();
            // The viewer's own Copy, from its context menu (the key goes to
            // the designer's object Copy).
            std::unique_ptr<QMenu> menu(viewer.createStandardContextMenu());
            QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
            QVERIFY(copy && copy->isEnabled());
            copy->trigger();
            const QMimeData* data = QApplication::clipboard()->mimeData();
            QVERIFY(data);
            QString expected = toQString(selection.copied);
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QCOMPARE(data->text(), expected);
        }

        // Nothing of either is lost on the way to the file.
        const std::string bytes = d.project().fileBytes();
        QVERIFY(bytes.find("\"" + caption + "\"") != std::string::npos);
        QVERIFY(bytes.find(comment + "\r\n") != std::string::npos);
        QVERIFY(s.invariantHolds());
    }
};

QTEST_MAIN(LongTextsTest)
#include "long_texts_test.moc"
