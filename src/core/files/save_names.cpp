/*
 * Splits and builds project names as plain text; only the overwrite check looks at the disk.
 * Folder and file parts share one search for the last separator, so joining them gives the path
 * back.
 */
#include "core/files/save_names.h"

#include <filesystem>
#include <system_error>

#include "core/text.h"

namespace fw {

namespace {

std::size_t lastSeparator(std::string_view path) {
    // i stays one above the index tested, so the unsigned counter can stop at 0 without wrapping.
    for (std::size_t i = path.size(); i > 0; --i)
        if (isPathSeparator(path[i - 1])) return i - 1;
    return std::string_view::npos;
}

}  // namespace

bool isPathSeparator(char c) { return c == '/' || c == '\\'; }

bool hasFilePart(std::string_view path) { return !path.empty() && !isPathSeparator(path.back()); }

std::string folderPart(std::string_view path) {
    const std::size_t at = lastSeparator(path);
    return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string filePart(std::string_view path) {
    const std::size_t at = lastSeparator(path);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string saveAsFileName(std::string_view answer) {
    std::string name(answer);
    // The size test keeps short answers from wrapping below zero. "plan.txt" becomes
    // "plan.txt.kx", while "PLAN.KX" stays.
    if (!equalsIgnoreCase(answer.substr(answer.size() < 3 ? 0 : answer.size() - 3), ".kx")) name += ".kx";
    return name;
}

std::string saveAsStartPath(std::string_view currentFileName, std::string_view sourceDirectory) {
    return currentFileName.empty() ? std::string(sourceDirectory) : folderPart(currentFileName);
}

bool needsOverwriteQuestion(const std::string& path) {
    std::error_code ec;
    // With the error code nothing is thrown: a missing or unreadable path gives false.
    return std::filesystem::is_regular_file(path, ec);
}

std::string mainWindowTitle(std::string_view currentFileName) {
    std::string title(kProgramTitle);
    if (!currentFileName.empty()) {
        title += " - ";
        title += currentFileName;
    }
    return title;
}

}  // namespace fw
