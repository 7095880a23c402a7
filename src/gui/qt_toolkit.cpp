#include "gui/qt_toolkit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "core/encoding.h"
#include "core/path_text.h"
#include "core/files/language_text.h"
#include "core/files/save_names.h"
#include "gui/design/preview_registry.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"

namespace fw::gui {

int QtToolkit::panelTabStripHeight() {
    // Negative means not measured yet. The measuring builds a widget, so the first call needs a
    // running QApplication.
    if (m_tabStripHeight < 0) {
        // Measure a real tab panel with one tab, as the previews will draw it.
        QTabWidget probe;
        // The panel takes ownership of the page, so both go at the end of this block.
        probe.addTab(new QWidget, QStringLiteral("Tab 1"));
        // The size hint is used because the probe is never shown, so its tab bar has no laid-out
        // height to read.
        m_tabStripHeight = probe.tabBar()->sizeHint().height();
    }
    return m_tabStripHeight;
}

int QtToolkit::panelCurrentPage(int32_t panelWidget) {
    const auto* panel = m_previews ? qobject_cast<const QTabWidget*>(m_previews->widget(panelWidget)) : nullptr;
    // A panel without tabs reports index -1, which is raised to 0. An unknown widget number, or
    // one that is no tab widget, gives 0 as well.
    return panel ? std::max(0, panel->currentIndex()) : 0;
}

int QtToolkit::panelTabAt(int32_t panelWidget, int x, int y) {
    const auto* panel = m_previews ? qobject_cast<const QTabWidget*>(m_previews->widget(panelWidget)) : nullptr;
    if (!panel) return -1;
    const QTabBar* bar = panel->tabBar();
    // The point comes in the panel's coordinates while tabAt wants the bar's own. A point beside
    // the tabs gives -1, the same as a missing panel.
    return bar->tabAt(bar->mapFrom(panel, QPoint(x, y)));
}

uint8_t QtToolkit::objectTreeItemState(int treeIndex) {
    return m_objectsViewer ? m_objectsViewer->itemState(treeIndex) : 0;
}

Picture QtToolkit::loadPicture(const std::string& path) {
    // The name is source text: the file it names is that text in UTF-8.
    QImage image(pathToQString(sourceTextAsPath(path)));
    // A file that can't be read as an image gives a default Picture and uses up no id.
    if (image.isNull()) return {};
    // Ids only count up, so one that was released is not handed out again and an old id finds
    // nothing.
    const int32_t id = m_nextPicture++;
    // The size has to be read before the next line moves the image into the map.
    Picture picture{id, image.width(), image.height()};
    m_pictures.emplace(id, LoadedPicture{std::move(image), {}});
    return picture;
}

void QtToolkit::releasePicture(int32_t pictureId) {
    // The placeholder is shared by every object without a picture of its own.
    if (pictureId != 1) m_pictures.erase(pictureId);
}

Picture QtToolkit::placeholderPicture() {
    // The placeholder is made on the first request, so until then looking up id 1 finds no
    // picture.
    auto it = m_pictures.find(1);
    if (it == m_pictures.end()) {
        // A framed square with a diagonal: "a picture goes here".
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor(0xf0, 0xf0, 0xf0));
        for (int i = 0; i < 32; ++i) {
            image.setPixelColor(i, 0, Qt::darkGray);
            image.setPixelColor(i, 31, Qt::darkGray);
            image.setPixelColor(0, i, Qt::darkGray);
            image.setPixelColor(31, i, Qt::darkGray);
            // Set after the frame's pixels of the same round, so the two corners the diagonal
            // meets, (0, 0) and (31, 31), end up in its lighter gray.
            image.setPixelColor(i, i, Qt::gray);
        }
        it = m_pictures.emplace(1, LoadedPicture{std::move(image), {}}).first;
    }
    return Picture{1, it->second.image.width(), it->second.image.height()};
}

// The pointer leads into the map. Adding other pictures leaves it valid, but releasing this id
// makes it dangle.
const QImage* QtToolkit::picture(int32_t pictureId) const {
    auto it = m_pictures.find(pictureId);
    return it == m_pictures.end() ? nullptr : &it->second.image;
}

QPixmap QtToolkit::pixmap(int32_t pictureId) {
    auto it = m_pictures.find(pictureId);
    if (it == m_pictures.end()) return {};
    // A null pixmap doubles as the mark for "not converted yet".
    if (it->second.pixmap.isNull()) it->second.pixmap = QPixmap::fromImage(it->second.image);
    return it->second.pixmap;
}

// An empty file gives 0, which keeps it apart from the -1 of a missing one.
int64_t QtToolkit::fileSize(const std::string& path) {
    const QFileInfo info(pathToQString(sourceTextAsPath(path)));
    // A folder is no picture file: typing a path passes through folders.
    return info.isFile() ? int64_t(info.size()) : -1;
}
QString QtToolkit::text(TextId id) const {
    if (m_texts) return uiText(*m_texts, id);
    return QString::fromUtf8(cp1252ToUtf8(englishText(id)));
}

namespace {

QString fromBytes(const std::string& bytes) { return QString::fromUtf8(cp1252ToUtf8(bytes)); }

// Any other button code counts as Cancel, so an unexpected one can't be taken for a Yes.
Answer answerOf(int button) {
    switch (button) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default: return Answer::Cancel;
    }
}

// "Text (*.a)|*.a|All (*.*)|*.*" as the requester's list of filters: the
// shown names, each with its patterns, one filter a line.
QString dialogFilters(const QString& filterList) {
    QStringList filters;
    const QStringList parts = filterList.split(QLatin1Char('|'));
    // Names and patterns come in pairs; a last piece without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString shown = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The requester reads the patterns from the parentheses of the name.
        const qsizetype open = shown.indexOf(QLatin1Char('('));
        // The name's own parentheses are cut off and rebuilt from the patterns. "Image
        // (*.bmp,*.png)|*.bmp;*.png" becomes "Image (*.bmp *.png)", with the spaces Qt expects
        // between patterns.
        if (open >= 0) shown = shown.left(open).trimmed();
        // Filling both places in one call keeps a "%2" inside a translated name from being
        // replaced.
        filters << QStringLiteral("%1 (%2)").arg(shown, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace

// What detail holds depends on the question: a path for SaveFailed, a message for the refusals,
// several texts in one string for OpenedElsewhere, and nothing that is read for those with fixed
// wording.
Answer QtToolkit::ask(Question question, const std::string& detail) {
    if (m_answerer) return m_answerer(question, detail);
    const QString title = QString::fromLatin1(kProgramTitle.data(), int(kProgramTitle.size()));
    // This is null when no window of the program is active; the box then opens without a parent.
    QWidget* parent = QApplication::activeWindow();
    switch (question) {
        case Question::SaveBeforeQuit:
            return answerOf(QMessageBox::question(parent, title, text(TextId::ProjectChangedMessage),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                  QMessageBox::Cancel));
        case Question::ConfirmDiscard:
            return answerOf(QMessageBox::question(parent, title, text(TextId::NewProjectMessage),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
        case Question::ConfirmReplace:
            return answerOf(QMessageBox::warning(parent, title, text(TextId::FileExistsMessage),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
        case Question::SaveFailed:
            // The message runs straight on into the file's name.
            QMessageBox::critical(parent, title, text(TextId::CantSaveFileMessage) + shownPath(detail));
            return Answer::Ok;
        // These only inform: the answer is Ok however the box was closed.
        case Question::PasteRefused:
        case Question::OpenRefused:
        case Question::PictureNameRefused:
            QMessageBox::warning(parent, title, m_texts ? uiText(*m_texts, detail) : fromBytes(detail));
            return Answer::Ok;
        case Question::SaveRefused:
            QMessageBox::critical(parent, title, m_texts ? uiText(*m_texts, detail) : fromBytes(detail));
            return Answer::Ok;
        case Question::RestoreInterruptedSave:
            // Opening the whole copy is what the cut-off save was for.
            return answerOf(QMessageBox::question(parent, title, m_texts ? uiText(*m_texts, detail) : fromBytes(detail),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
        case Question::FileChangedOnDisk:
        case Question::OverwriteNewerFile:
            // Neither is what the user asked for: No leaves things as they are.
            return answerOf(QMessageBox::question(parent, title, m_texts ? uiText(*m_texts, detail) : fromBytes(detail),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
        case Question::SettingsSetAside:
            QMessageBox::information(parent, text(TextId::PrefsWrongMessage), text(TextId::PrefsReplacedMessage));
            return Answer::Ok;
        case Question::OpenedElsewhere: {
            // The message and the labels of the two ways out.
            QStringList parts;
            // Splits detail at the separator character. With "A", "B" and "C" joined by it, from
            // goes 0, 2, 4 and then 6, past the size of 5. The <= keeps an empty last part when
            // detail ends in a separator, and gives one empty part for an empty detail.
            for (std::size_t from = 0; from <= detail.size();) {
                std::size_t to = detail.find('\x1F', from);
                if (to == std::string::npos) to = detail.size();
                const std::string part = detail.substr(from, to - from);
                parts << (m_texts ? uiText(*m_texts, part) : fromBytes(part));
                from = to + 1;
            }
            while (parts.size() < 3) parts << QString();
            QMessageBox box(QMessageBox::Question, title, parts[0], QMessageBox::Cancel, parent);
            QPushButton* readOnly = box.addButton(parts[1], QMessageBox::YesRole);
            QPushButton* other = box.addButton(parts[2], QMessageBox::NoRole);
            // Going to the other is the way that keeps one version of the file.
            box.setDefaultButton(other);
            box.exec();
            // Buttons with labels of their own have no standard code to pass to answerOf, so the
            // clicked button is compared instead. Yes stands for the first label and No for the
            // second; closing the box gives Cancel.
            if (box.clickedButton() == readOnly) return Answer::Yes;
            if (box.clickedButton() == other) return Answer::No;
            return Answer::Cancel;
        }
        default:
            return Answer::Cancel;
    }
}

std::string QtToolkit::requestFile(Question question, const std::string& suggestion) {
    if (m_fileChooser) return m_fileChooser(question, suggestion);
    QWidget* parent = QApplication::activeWindow();
    // Unlike the picture functions, this takes the suggestion as a file system path already, not
    // as source text.
    const QString start = pathToQString(suggestion);
    QString chosen;
    switch (question) {
        case Question::ChooseProjectToOpen:
            chosen = QFileDialog::getOpenFileName(
                parent, QString(), start, dialogFilters(QStringLiteral("Korvex Source (*.kx)|*.kx|All (*.*)|*")));
            break;
        case Question::ChooseProjectToSave: {
            // Asking before replacing is the Save-as command's own question.
            chosen = QFileDialog::getSaveFileName(parent, QString(), start,
                                                  dialogFilters(text(TextId::SourceFileType) +
                                                                QStringLiteral(" (*.kx)|*.kx|All (*.*)|*")),
                                                  nullptr, QFileDialog::DontConfirmOverwrite);
            break;
        }
        case Question::ChooseImage:
            chosen = QFileDialog::getOpenFileName(
                parent, QString(), start,
                dialogFilters(QStringLiteral("Image (*.bmp,*.png,*.jpg,*.ico)|*.bmp;*.png;*.jpg;*.ico")));
            break;
        default:
            // A question that isn't about choosing a file gives the same empty string as a
            // cancelled requester.
            return {};
    }
    // The file system's own bytes: converting them to the project's code
    // page would name another file, or none.
    return chosen.isEmpty() ? std::string() : pathFromQString(chosen);
}

std::string QtToolkit::requestFolder(Question question, const std::string& suggestion) {
    if (m_fileChooser) return m_fileChooser(question, suggestion);
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(),
                                                             pathToQString(suggestion));
    return folder.isEmpty() ? std::string() : pathFromQString(folder);
}

std::optional<FontChoice> QtToolkit::requestFont(const FontChoice& current) {
    QFont start(QString::fromUtf8(cp1252ToUtf8(current.name)));
    // A size of 0 or less leaves Qt's default size, since setPointSize accepts only positive
    // numbers.
    if (current.size > 0) start.setPointSize(current.size);
    // The style bits are 0x100 bold, 0x200 italic and 0x4 underline, so 0x104 opens the dialog
    // with bold and underline set. The same three are put together again below, and other bits in
    // current.style are not carried over.
    start.setBold(current.style & 0x100);
    start.setItalic(current.style & 0x200);
    start.setUnderline(current.style & 0x4);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, QApplication::activeWindow());
    // No value means cancelled, which differs from confirming the font unchanged.
    if (!ok) return std::nullopt;
    FontChoice choice;
    choice.name = utf8ToCp1252(chosen.family().toStdString());
    choice.size = chosen.pointSize();
    choice.style = (chosen.bold() ? 0x100u : 0u) | (chosen.italic() ? 0x200u : 0u) | (chosen.underline() ? 0x4u : 0u);
    // QFont holds no colour, so the caller's goes back as it came.
    choice.colour = current.colour;
    return choice;
}

}  // namespace fw::gui
