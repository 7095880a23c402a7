/*
 * Two separate conversions live here: project text goes byte by byte through the Windows-1252
 * table, while paths go through QFile's file name encoding. Mixing them would garble names with
 * non-ASCII letters.
 */
#include "gui/text_convert.h"

#include <QFile>

#include "core/encoding.h"
#include "core/path_text.h"

namespace fw::gui {

QString toQString(std::string_view text) {
    QString out(qsizetype(text.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : text) {
        // Plain char may be signed, so a byte such as 0xE9 would otherwise compare as negative and
        // pass for ASCII.
        const auto byte = static_cast<unsigned char>(c);
        *to++ = QChar(byte < 0x80 ? char16_t(byte) : cp1252CodePoint(byte));
    }
    return out;
}

QString shownText(std::string_view text) {
    if (text.size() <= kLongestShownText) return toQString(text);
    // Cut before converting, so the cost stays bounded; the result has 16384 characters plus the
    // mark.
    QString cut = toQString(text.substr(0, kLongestShownText));
    cut += QChar(0x2026);
    return cut;
}

std::string fromQString(const QString& text) {
    std::string out;
    // Large enough for any input, since each byte written uses up one or two UTF-16 units. An "a"
    // and a surrogate pair are three units and end as two bytes.
    out.resize(std::size_t(text.size()));
    std::size_t n = 0;
    const QChar* from = text.constData();
    const QChar* const end = from + text.size();
    while (from < end) {
        char32_t cp = from->unicode();
        // A pair of surrogates is one character the code page has no byte for.
        if (from->isHighSurrogate() && from + 1 < end && from[1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(*from, from[1]);
            ++from;
        }
        ++from;
        out[n++] = cp < 0x80 ? char(cp) : cp1252Byte(cp);
    }
    out.resize(n);
    return out;
}

QString pathToQString(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}

std::string pathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString shownPath(std::string_view path) { return QString::fromStdString(pathAsUtf8(path)); }

}  // namespace fw::gui
