// The Qt side of the seam: what the core asks of the toolkit.
#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <map>
#include <string>

#include "core/toolkit.h"

namespace fw {
class LanguageText;
enum class TextId : int;
}

namespace fw::gui {

class PreviewRegistry;
class ObjectsViewer;

class QtToolkit : public ToolkitServices {
public:
    int panelTabStripHeight() override;
    int panelCurrentPage(int32_t panelWidget) override;
    int panelTabAt(int32_t panelWidget, int x, int y) override;
    uint8_t objectTreeItemState(int treeIndex) override;
    Picture loadPicture(const std::string& path) override;
    void releasePicture(int32_t pictureId) override;
    Picture placeholderPicture() override;
    int64_t fileSize(const std::string& path) override;
    Answer ask(Question question, const std::string& detail) override;
    std::string requestFile(Question question, const std::string& suggestion) override;
    std::string requestFolder(Question question, const std::string& suggestion) override;
    std::optional<FontChoice> requestFont(const FontChoice& current) override;

    // Where panel previews are looked up by their widget numbers; without
    // it every panel shows its first page.
    void setPreviews(const PreviewRegistry* previews) { m_previews = previews; }

    // The texts the message boxes and requesters show; without them they
    // show the built-in English ones. The table must outlive the toolkit
    // (or be replaced first).
    void setTexts(const LanguageText* texts) { m_texts = texts; }

    // Stand-ins for the modal boxes: when set, ask, requestFile and
    // requestFolder call them instead of showing a box, so that a test
    // answers "the overwrite question" without a window to click.
    using Answerer = std::function<Answer(Question, const std::string& detail)>;
    using FileChooser = std::function<std::string(Question, const std::string& suggestion)>;
    void setAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // Where the Objects viewer's item states are asked; without it every
    // item counts as collapsed.
    void setObjectsViewer(const ObjectsViewer* viewer) { m_objectsViewer = viewer; }

    // The image behind a picture id, or nullptr.
    const QImage* picture(int32_t pictureId) const;
    // The same as a pixmap for previews, made once and let go of with the
    // picture (so that a picture let go of is never shown again); a null
    // pixmap when the id holds no picture.
    QPixmap pixmap(int32_t pictureId);

private:
    // A message's text as the loaded catalog's code page spells it.
    QString text(TextId id) const;

    const PreviewRegistry* m_previews = nullptr;
    const LanguageText* m_texts = nullptr;
    Answerer m_answerer;
    FileChooser m_fileChooser;
    const ObjectsViewer* m_objectsViewer = nullptr;
    int m_tabStripHeight = -1;  // measured once; the style does not change while running
    struct LoadedPicture {
        QImage image;
        QPixmap pixmap;  // made when a preview first asks
    };
    std::map<int32_t, LoadedPicture> m_pictures;
    int32_t m_nextPicture = 2;  // 1 is the placeholder
};

}  // namespace fw::gui
