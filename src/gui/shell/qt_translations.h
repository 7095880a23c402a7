// Qt's own texts in the program's language: the buttons of the message
// boxes (Yes, No, Cancel, OK) and the file and font requesters come from
// Qt, not from the catalog, and Qt ships their translations as "qtbase"
// files in its translations folder (Debian: qt6-translations-l10n).
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <string_view>

namespace fw::gui {

class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Puts Qt's translation for the catalog language (its folder name, as
    // "CurrentLanguage" gives it) in place of the last one. English, a
    // language Qt has no translation for and a missing translations folder
    // leave Qt's English texts. True when a translation was installed.
    bool apply(std::string_view language);
    // The file installed, or "" for none.
    QString installedFile() const;

    // Qt's locale names for a catalog language, the best first; none for
    // English and for a language this program does not know.
    static QStringList localeNames(std::string_view language);
    // Where Qt's translations are looked for.
    static QString folder();

private:
    std::unique_ptr<QTranslator> m_translator;
};

}  // namespace fw::gui
