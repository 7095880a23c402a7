// The makers of the preview widgets, one family of kinds per file. A maker
// builds its kind's widget inside `parent` with the line's contents and
// flags, and fills in the numbers of any containers it made; the factory
// then places it, makes it inert, numbers it and sets its font.
#pragma once

#include <QString>

#include <string>

#include "core/model/built_in_flags.h"
#include "core/model/design_model.h"
#include "gui/design/preview_factory.h"

class QWidget;

namespace fw::gui {

struct PreviewRequest {
    const DesignModel& model;
    const DesignLine& line;
    QWidget* parent;
    PreviewFactory& factory;
    PreviewResult& result;
    int depth;  // Splitter nesting
};

using PreviewMaker = QWidget* (*)(PreviewRequest&);

// The maker of a kind; nullptr for lines that get no widget of their own.
PreviewMaker previewMakerFor(GadgetKind kind);

// The widget side of the code page: every byte is one character. A text too
// long to lay out is cut (shownText).
QString qtText(const std::string& bytes);

// Buttons and texts: Button, String, CheckBox, Option, Text, HyperLink, IPAddress.
QWidget* makeButton(PreviewRequest&);
QWidget* makeString(PreviewRequest&);
QWidget* makeCheckBox(PreviewRequest&);
QWidget* makeOption(PreviewRequest&);
QWidget* makeText(PreviewRequest&);
QWidget* makeHyperLink(PreviewRequest&);
QWidget* makeIPAddress(PreviewRequest&);

// Lists: Tree, ListView, ListIcon, ComboBox and the three Explorer kinds.
QWidget* makeTree(PreviewRequest&);
QWidget* makeListView(PreviewRequest&);
QWidget* makeListIcon(PreviewRequest&);
QWidget* makeComboBox(PreviewRequest&);
QWidget* makeExplorerTree(PreviewRequest&);
QWidget* makeExplorerList(PreviewRequest&);
QWidget* makeExplorerCombo(PreviewRequest&);

// Containers: Panel, Frame3D, Container, ScrollArea, Splitter.
QWidget* makePanel(PreviewRequest&);
QWidget* makeFrame3D(PreviewRequest&);
QWidget* makeContainer(PreviewRequest&);
QWidget* makeScrollArea(PreviewRequest&);
QWidget* makeSplitter(PreviewRequest&);

// Ranges: Spin, TrackBar, ProgressBar, ScrollBar.
QWidget* makeSpin(PreviewRequest&);
QWidget* makeTrackBar(PreviewRequest&);
QWidget* makeProgressBar(PreviewRequest&);
QWidget* makeScrollBar(PreviewRequest&);

// Pictures: ButtonImage, Image.
QWidget* makeButtonImage(PreviewRequest&);
QWidget* makeImage(PreviewRequest&);

// Editors and the rest: Editor, Scintilla, Web, Date, Calendar.
QWidget* makeEditor(PreviewRequest&);
QWidget* makeScintilla(PreviewRequest&);
QWidget* makeWeb(PreviewRequest&);
QWidget* makeDate(PreviewRequest&);
QWidget* makeCalendar(PreviewRequest&);

// The date mask of a Date object ("%mm/%dd/%yyyy") as a display format.
QString dateDisplayFormat(const std::string& mask);

}  // namespace fw::gui
