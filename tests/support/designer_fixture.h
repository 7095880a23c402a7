// A designer started in a fresh temporary working folder, for GUI tests:
// the layout and the form of new projects come from a settings file
// written there first. Helpers draw objects through the door and check that
// the file body reads back as itself.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "core/design/project.h"
#include "core/files/settings.h"
#include "gui/qt_toolkit.h"
#include "gui/shell/designer.h"
#include "gui/workbench/main_window.h"

namespace fw::test {

struct DesignerFixture {
    QTemporaryDir folder;
    std::unique_ptr<gui::Designer> designer;

    // Starts with the project file given, or a new project.
    bool start(bool mdi, bool useAny = false, bool objectWindow = false, const std::string& projectFile = {}) {
        if (!folder.isValid()) return false;
        Settings settings;
        settings.useMDI = mdi ? 1 : 0;
        settings.useKXAny = useAny ? 1 : 0;
        settings.objectWindow = objectWindow ? 1 : 0;
        settings.mainWindow = {0, 0, 1100, 900};
        // The file says the viewer had a window of its own when it had one.
        LiveWindows live;
        live.objectsViewer = {.exists = objectWindow, .rect = settings.objectViewerWindow};
        if (!saveSettings(folder.path().toStdString(), settings, Catalog::builtIn().entries, live))
            return false;
        designer = std::make_unique<gui::Designer>(folder.path().toStdString());
        if (!designer->start(projectFile)) return false;
        return QTest::qWaitForWindowExposed(&designer->mainWindow());
    }

    Project& project() { return designer->project(); }
    const DesignModel& model() { return designer->project().model(); }

    Project::Line draw(const DrawnObject& drawn) {
        auto line = project().drawObject(drawn);
        return line.value_or(model().lines.end());
    }

    // The first object line whose constant is the name.
    Project::Line named(const std::string& name) {
        for (auto it = model().lines.begin(); it != model().lines.end(); ++it)
            if (it->isObject && it->constant == name && it->kind != GadgetKind::PanelTab) return it;
        return model().lines.end();
    }

    // Lines of the file body holding the text.
    int linesWith(const std::string& part) {
        int n = 0;
        for (const DesignLine& l : model().lines)
            if (l.text.find(part) != std::string::npos) ++n;
        return n;
    }

    // The file body equals what opening those bytes and saving gives.
    bool readsBackAsItself() {
        const std::string bytes = project().fileBytes();
        gui::QtToolkit toolkit;
        SilentListener silent;
        Project again(toolkit, silent);
        again.openBytes(bytes);
        return again.fileBytes() == bytes;
    }
};

}  // namespace fw::test
