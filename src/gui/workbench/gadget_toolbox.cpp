/*
 * Supplies the list of toolbox kinds, arranges their buttons in rows and paints the frame around
 * them. The main window makes one button per entry, then calls flowToolbox for each new width and
 * uses the returned value as the frame's height.
 */
#include "gui/workbench/gadget_toolbox.h"

#include <QPainter>

#include "gui/workbench/tool_button.h"

namespace fw::gui {

namespace {

// The order here is the order of the buttons on screen, and each art name selects that button's
// pictures.
constexpr ToolboxEntry kEntries[] = {
    {GadgetKind::Button, "button"},           {GadgetKind::String, "string"},
    {GadgetKind::CheckBox, "checkbox"},       {GadgetKind::Panel, "panel"},
    {GadgetKind::Frame3D, "frame3d"},         {GadgetKind::Text, "text"},
    {GadgetKind::Option, "option"},           {GadgetKind::Web, "web"},
    {GadgetKind::ButtonImage, "buttonimage"}, {GadgetKind::Tree, "tree"},
    {GadgetKind::ListView, "listview"},       {GadgetKind::ListIcon, "listicon"},
    {GadgetKind::ComboBox, "combobox"},       {GadgetKind::Spin, "spin"},
    {GadgetKind::TrackBar, "trackbar"},       {GadgetKind::ProgressBar, "progressbar"},
    {GadgetKind::Image, "image"},             {GadgetKind::IPAddress, "ipaddress"},
    {GadgetKind::ScrollBar, "scrollbar"},     {GadgetKind::HyperLink, "hyperlink"},
    {GadgetKind::Editor, "editor"},           {GadgetKind::Container, "container"},
    {GadgetKind::ExplorerTree, "explorertree"}, {GadgetKind::ExplorerList, "explorerlist"},
    {GadgetKind::Splitter, "splitter"},       {GadgetKind::ScrollArea, "scrollarea"},
    {GadgetKind::ExplorerCombo, "explorercombo"}, {GadgetKind::Date, "date"},
    {GadgetKind::Calendar, "calendar"},       {GadgetKind::Scintilla, "scintilla"},
};

}  // namespace

std::span<const ToolboxEntry> toolboxEntries() { return kEntries; }

// With width 180 the limit is 143, so a row holds x = 5, 40, 75 and 110; 30 buttons fill seven
// rows and start an eighth at y = 220, which is returned. With width 116 three fit, ten rows are
// filled exactly and the result is 295.
int flowToolbox(ToolButtonList& buttons, int width) {
    int x = kToolboxLeft;
    int y = kToolboxTop;
    const auto& list = buttons.buttons();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The list also holds the toolbar's buttons, which must keep their places.
        if (list[i].group != kToolboxGroup || list[i].window != kMainWindowNumber) continue;
        buttons.moveToolButton(i, QPoint(x, y));
        x += kToolboxColumnStep;
        if (x > width - 37) {
            x = kToolboxLeft;
            y += kToolboxRowStep;
        }
    }
    return y;
}

ToolboxFrame::ToolboxFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    // Mouse events pass through to the client area below, which uses them for the buttons' hover
    // and clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToolboxFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Half the text height makes the top line run through the middle of the title.
    const int top = metrics.height() / 2;
    // At height 100 the dark box ends at row 98, leaving row 99 for the light one.
    const QRect box(0, top, width() - 1, height() - top - 2);
    // An etched line: dark, with a light line one pixel below and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    const int textWidth = metrics.horizontalAdvance(m_title);
    const QRect label(8, 0, textWidth + 6, metrics.height());
    // Wipes the line behind the title, so it must come after both boxes and before the text.
    painter.fillRect(label, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(label, Qt::AlignCenter, m_title);
}

}  // namespace fw::gui
