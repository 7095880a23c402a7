#include "gui/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "core/text.h"

namespace fw::gui {

namespace {

struct LanguageLocales {
    const char* language;  // the catalog folder's name
    const char* locales;   // Qt's names, the best first, separated by blanks
};

// Portuguese is translated as spoken in Portugal; Qt may only ship Brazil's,
// which is still far closer than English.
constexpr LanguageLocales kLocales[] = {
    {"Deutsch", "de"},       {"Dutch", "nl"},   {"Francais", "fr"},
    {"Greek", "el"},         {"Italian", "it"}, {"Spanish", "es"},
    {"Portuguese", "pt_PT pt pt_BR"},
};

}  // namespace

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
}

QStringList QtTranslations::localeNames(std::string_view language) {
    for (const LanguageLocales& entry : kLocales)
        if (equalsIgnoreCase(entry.language, language))
            return QString::fromLatin1(entry.locales).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {};
}

QString QtTranslations::folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool QtTranslations::apply(std::string_view language) {
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    for (const QString& locale : localeNames(language)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("qtbase_") + locale, folder())) continue;
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
        return true;
    }
    return false;
}

QString QtTranslations::installedFile() const { return m_translator ? m_translator->filePath() : QString(); }

}  // namespace fw::gui
