// A designer started in a fresh temporary folder for a GUI test, with the
// toolkit's message boxes and requesters answered from scripted queues and
// every question recorded. Running out of scripted answers fails the test.
#pragma once

#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/files/settings.h"
#include "core/toolkit.h"
#include "gui/shell/designer.h"
#include "gui/workbench/main_window.h"

namespace fw::test {

// The bytes of a file; "" when it is missing.
inline std::string readBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes.data(), qint64(bytes.size()));
}

class DesignerSession {
public:
    DesignerSession() : m_folder(std::make_shared<QTemporaryDir>()) {}
    // A second session in the same folder, as starting the program again.
    explicit DesignerSession(const DesignerSession& earlier) : m_folder(earlier.m_folder) {}

    std::string folder() const { return m_folder->path().toStdString(); }
    std::string file(const std::string& name) const { return folder() + "/" + name; }

    bool start(const std::string& projectFile = {}) {
        designer = std::make_unique<gui::Designer>(folder());
        // Answered from the start: opening the command line's file may ask.
        gui::QtToolkit& toolkit = designer->toolkit();
        toolkit.setAnswerer([this](Question q, const std::string& detail) {
            asked.push_back(q);
            details.push_back(detail);
            if (answers.empty()) {
                outOfAnswers = true;
                return Answer::Cancel;
            }
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        });
        toolkit.setFileChooser([this](Question q, const std::string& suggestion) {
            asked.push_back(q);
            details.push_back(suggestion);
            if (files.empty()) {
                outOfAnswers = true;
                return std::string();
            }
            std::string f = files.front();
            files.pop_front();
            return f;
        });
        if (!designer->start(projectFile)) return false;
        return QTest::qWaitForWindowExposed(&designer->mainWindow());
    }

    // A settings file that starts the main window at the screen's corner, of
    // a size that shows the whole furniture, in the layout asked for, so
    // that the start is not a first one.
    void writeLayoutSettings(bool mdi) const {
        writeBytes(file("Formwright.prefs"),
                   std::string("PreferenceVersion = 400\r\n[Global]\r\nMainWindowX = 0\r\nMainWindowY = 0\r\n"
                               "MainWindowWidth = 1100\r\nMainWindowHeight = 850\r\nUseMDI = ") +
                       (mdi ? "1" : "0") + "\r\n");
    }

    Project& project() { return designer->project(); }

    // What saving now writes equals what reading those bytes back and
    // saving again gives.
    bool invariantHolds() {
        const std::string bytes = project().fileBytes();
        SilentListener silent;
        Project again(designer->toolkit(), silent);
        again.setCatalog(project().model().catalog);
        again.setMdiLayout(project().model().mdiLayout);
        again.openBytes(bytes);
        return again.fileBytes() == bytes;
    }

    std::unique_ptr<gui::Designer> designer;
    std::deque<Answer> answers;
    std::deque<std::string> files;
    std::vector<Question> asked;
    std::vector<std::string> details;
    bool outOfAnswers = false;

private:
    std::shared_ptr<QTemporaryDir> m_folder;
};

// Draws a gadget on the current window as a finished drag would.
inline bool drawGadget(Project& project, GadgetKind kind, int16_t x, int16_t y) {
    DrawnObject drawn;
    drawn.kind = kind;
    drawn.x = x, drawn.y = y, drawn.width = 100, drawn.height = 30;
    return project.drawObject(drawn).has_value();
}

}  // namespace fw::test
