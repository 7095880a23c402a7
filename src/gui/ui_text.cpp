/*
 * Catalog bytes are decoded by their code page, all overloads ending in the one that takes it
 * explicitly. The mnemonic helpers then work on the decoded text, adding Qt's "&" marks and taking
 * them out again.
 */
#include "gui/ui_text.h"

#include "core/files/catalog_code_page.h"
#include "gui/text_convert.h"

namespace fw::gui {

QString uiText(const LanguageText& texts, TextId id) { return uiText(texts, std::string_view(texts[id])); }

QString uiText(const LanguageText& texts, std::string_view catalogBytes) {
    return uiText(texts.codePage(), catalogBytes);
}

QString uiText(CodePage codePage, std::string_view catalogBytes) {
    if (codePage == CodePage::Windows1252) return toQString(catalogBytes);
    const std::string utf8 = catalogTextToUtf8(catalogBytes, codePage);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// With `taken` holding "s", "Save\tCtrl+S" becomes "S&ave\tCtrl+S" and `taken` becomes "sa".
// Letters are compared in lower case; if none is free, the text gets no mark and `taken` stays
// unchanged.
QString withMnemonic(const QString& text, QString& taken) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? text : text.left(tab);
    const QString rest = tab < 0 ? QString() : text.mid(tab);
    qsizetype mark = -1;
    for (qsizetype i = 0; i < label.size() && mark < 0; ++i)
        if (label[i].isLetterOrNumber() && !taken.contains(label[i].toLower())) mark = i;
    QString out;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (i == mark) out += QLatin1Char('&');
        out += label[i];
        // Doubled, because Qt would read a single "&" as a mark.
        if (label[i] == QLatin1Char('&')) out += QLatin1Char('&');
    }
    if (mark >= 0) taken += label[mark].toLower();
    return out + rest;
}

QString withoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the "&" and keeps what follows: "S&ave" gives "Save", "A && B" gives "A & B". A
        // lone "&" at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;  // "&&" stands for "&"; "&x" marks x
        }
        out += text[i];
    }
    return out;
}

}  // namespace fw::gui
