// Editors and the rest: the multi-line editors, the web gadget, the date
// and calendar gadgets.
#include <QCalendarWidget>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QTextEdit>

#include <Qsci/qsciscintilla.h>

#include <string_view>

#include "gui/design/deferred_preview.h"
#include "gui/design/preview_kinds.h"
#include "gui/design/preview_widgets.h"

namespace fw::gui {

namespace {

constexpr uint32_t kEditorReadOnly = builtInFlag(GadgetKind::Editor, "#KX_Editor_ReadOnly");
constexpr uint32_t kDateUpDown = builtInFlag(GadgetKind::Date, "#KX_Date_UpDown");

struct DateToken {
    std::string_view mask;
    const char* format;
};

// Longest tokens first, so that "%yyyy" is not read as "%yy" and "yy".
constexpr DateToken kDateTokens[] = {
    {"%yyyy", "yyyy"}, {"%yy", "yy"}, {"%mm", "MM"}, {"%dd", "dd"}, {"%hh", "HH"}, {"%ii", "mm"}, {"%ss", "ss"},
};

}  // namespace

QString dateDisplayFormat(const std::string& mask) {
    // Everything but the tokens is shown as written: quoted, since letters
    // would otherwise be read as fields.
    QString format;
    QString literal;
    auto flush = [&] {
        if (literal.isEmpty()) return;
        format += QLatin1Char('\'') + QString(literal).replace(QLatin1String("'"), QLatin1String("''")) +
                  QLatin1Char('\'');
        literal.clear();
    };
    const std::string_view text(mask);
    std::size_t at = 0;
    while (at < text.size()) {
        const DateToken* found = nullptr;
        for (const DateToken& token : kDateTokens)
            if (text.substr(at, token.mask.size()) == token.mask) {
                found = &token;
                break;
            }
        if (found) {
            flush();
            format += QLatin1String(found->format);
            at += found->mask.size();
        } else {
            literal += qtText(std::string(1, text[at]));
            ++at;
        }
    }
    flush();
    return format;
}

QWidget* makeEditor(PreviewRequest& r) {
    const bool readOnly = r.line.flagBits & kEditorReadOnly;
    return new DeferredPreview(r.parent, [text = qtText(r.line.caption), readOnly](QWidget* parent) {
        auto* editor = new QTextEdit(parent);
        editor->setAcceptRichText(false);
        if (!text.isEmpty()) editor->setPlainText(text);
        if (readOnly) editor->setReadOnly(true);
        return editor;
    });
}

QWidget* makeScintilla(PreviewRequest& r) {
    // It stands in for the source-code editor component: empty.
    return new DeferredPreview(r.parent, [](QWidget* parent) { return new QsciScintilla(parent); });
}

QWidget* makeWeb(PreviewRequest& r) { return new AddressView(qtText(r.line.caption), r.parent); }

QWidget* makeDate(PreviewRequest& r) {
    // The moment the object was made, as when the preview was a date field
    // from the start.
    const bool popup = !(r.line.flagBits & kDateUpDown);
    return new DeferredPreview(r.parent, [when = QDateTime::currentDateTime(), mask = r.line.caption,
                                          popup](QWidget* parent) {
        auto* date = new QDateTimeEdit(when, parent);
        if (!mask.empty()) date->setDisplayFormat(dateDisplayFormat(mask));
        // Without the up-down flag the date drops a calendar down.
        date->setCalendarPopup(popup);
        return date;
    });
}

QWidget* makeCalendar(PreviewRequest& r) {
    return new DeferredPreview(r.parent, [day = QDate::currentDate()](QWidget* parent) {
        auto* calendar = new QCalendarWidget(parent);
        calendar->setSelectedDate(day);
        return calendar;
    });
}

}  // namespace fw::gui
