/*
 * Converts the chosen path to source text; when that yields nothing, it shows a message naming the
 * path before handing the empty result back.
 */
#include "core/files/picture_name.h"

#include "core/path_text.h"
#include "core/files/file_text.h"

namespace fw {

std::optional<std::string> chosenPictureName(std::string_view path, std::string_view language,
                                             ToolkitServices& toolkit) {
    std::optional<std::string> text = pathAsSourceText(path);
    if (!text)
        toolkit.ask(Question::PictureNameRefused, fileMessage(FileText::PictureNameNotInCodePage, language, path));
    return text;
}

}  // namespace fw
