/*
 * Applies one randomly chosen edit to the builder's project on each call, with every choice drawn
 * from the caller's generator. It first collects the objects of the current window, then rolls one
 * of fourteen cases; a case that needs an object picks it from that list. The edits go through the
 * project's own methods, so the model is only read here. A case with nothing to act on falls
 * through without a change.
 */
#include "support/random_changes.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "support/object_fields.h"

namespace fw::test {

namespace {

using Line = Project::Line;
using K = GadgetKind;

}  // namespace

void randomChange(ProjectBuilder& p, std::mt19937& rng) {
    // Gives 0 to n - 1. n must be at least 1, since the distribution is undefined for an empty
    // range.
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // Gathered anew on each call, because an earlier change may have deleted lines and left old
    // iterators dangling.
    std::vector<Line> objects;
    for (auto it = p.model.lines.begin(); it != p.model.lines.end(); ++it)
        if (it->isObject && it->windowNumber == p.model.currentWindowNumber) objects.push_back(it);
    auto anyObject = [&]() -> std::optional<Line> {
        if (objects.empty()) return std::nullopt;
        return objects[std::size_t(pick(int(objects.size())))];
    };
    static const K kinds[] = {K::Button, K::String,   K::CheckBox,   K::Panel, K::Container, K::ListIcon, K::ComboBox,
                              K::Image,  K::Splitter, K::ScrollArea, K::Text,  K::TrackBar,  K::Frame3D};
    // Cases 0 to 2 all draw, so three rolls in fourteen bring new objects for the other cases to
    // work on.
    switch (pick(14)) {
    case 0:
    case 1:
    case 2: {
        // Drawn on the window or into a container, tab or scroll area.
        int32_t parent = 0;
        int16_t x = int16_t(pick(40) * 10), y = int16_t(pick(30) * 10);
        if (auto o = anyObject(); o && pick(2) == 0 &&
                                  ((*o)->kind == K::PanelTab || (*o)->kind == K::Container || (*o)->kind == K::ScrollArea)) {
            parent = (*o)->containerId;
            // A tab page keeps the rolled position. A Container or ScrollArea at 100, 50 gets the
            // new object at 105, 55.
            if ((*o)->kind != K::PanelTab) x = int16_t((*o)->x + 5), y = int16_t((*o)->y + 5);
        }
        // The 13 must equal the length of kinds. Widths run from 20 to 110 and heights from 20 to
        // 90, in tens.
        p.project.drawObject({.kind = kinds[pick(13)], .x = x, .y = y, .width = int16_t(20 + pick(10) * 10),
                              .height = int16_t(20 + pick(8) * 10), .parent = parent});
        break;
    }
    case 3:
        if (auto o = anyObject()) {
            p.project.select(*o, true);
            p.project.applyGeometry(Rect{(*o)->x + 10 * (pick(5) - 2), (*o)->y + 10 * (pick(5) - 2),
                                         (*o)->width + 10 * pick(3), (*o)->height});
        }
        break;
    case 4:
        if (auto o = anyObject()) {
            p.project.select(*o, true);
            p.project.nudge(pick(3) - 1, pick(3) - 1, 0, 0, SurfaceSettings{});
        }
        break;
    case 5:
        if (auto o = anyObject()) {
            p.project.select(*o, true);
            if (pick(2) == 0)
                if (auto second = anyObject()) p.project.select(*second, false);
            p.project.deleteSelection();
        }
        break;
    case 6:
        if (auto o = anyObject()) p.project.setCaption(*o, "Text " + std::to_string(pick(100)));
        break;
    case 7:
        if (auto o = anyObject()) {
            p.project.select(*o, true);
            p.project.addItem();
        }
        break;
    case 8:
        if (auto o = anyObject()) p.project.setLock(*o, !(*o)->locked);
        break;
    case 9:
        if (auto o = anyObject())
            p.project.setFont(*o, {pick(2) ? "Arial" : "Tahoma", 8 + pick(4), uint32_t(pick(2) * 0x100), 0});
        break;
    case 10:
        // One roll in four adds a window. The others switch to a listed window, possibly the
        // current one, and do nothing while there is only one.
        if (pick(4) == 0)
            p.project.addWindow("Window " + std::to_string(pick(100)), 300, 200, 0xCC0000);
        else if (p.model.windows.size() > 1)
            p.project.setCurrentWindow(std::next(p.model.windows.begin(), pick(int(p.model.windows.size())))->number);
        break;
    case 11: {
        if (auto o = anyObject(); o && ((*o)->kind == K::Image)) {
            const std::string file = "picture" + std::to_string(pick(3)) + ".png";
            // Listed before setImage, because the toolkit loads an empty picture for an unlisted
            // path. Id 0 makes it number each load.
            p.toolkit.pictures[file] = Picture{0, 30, 30};
            p.project.setImage(*o, file);
        } else {
            ProjectOptions options = p.model.options;
            options.includeXPSkins = 1 - options.includeXPSkins;
            // Event procedures are only switched on here, never off again.
            if (pick(3) == 0) options.eventProcedures = 1;
            p.project.setOptions(options);
        }
        break;
    }
    case 12:
        // A rename through the properties, sometimes with a change of form.
        if (auto o = anyObject()) {
            Project::ObjectFields f = fieldsOf(**o);
            f.name += std::string(1, char('a' + pick(26)));
            if (pick(4) == 0) f.useAny = !f.useAny;
            p.project.applyObjectProperties(*o, f);
        }
        break;
    case 13:
        if (auto o = anyObject()) {
            Project::ObjectFields f = fieldsOf(**o);
            f.text += "x";
            p.project.applyObjectProperties(*o, f);
        }
        break;
    }
}

}  // namespace fw::test
