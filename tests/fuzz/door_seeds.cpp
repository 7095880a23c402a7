// Writes the door fuzz target's seeds: every project file named on the
// command line followed by each of a few operation sequences, so the fuzzer
// starts from real projects and from operations that do something in them.
//   fuzz_door_seeds OUTPUT_FOLDER FILE.kx...
// Seeds are made when the fuzzer runs, from the files as they are then;
// nothing of them is kept in the source tree.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/door_input.h"

namespace {

using fw::fuzz::DoorOp;
using fw::fuzz::DoorTail;

struct Tail {
    const char* name;
    DoorTail tail;
};

std::vector<Tail> tails() {
    std::vector<Tail> out;
    out.push_back({"open", DoorTail()});
    {
        // Pick an object, drag it, nudge it, take it back and again.
        DoorTail t;
        t.op(DoorOp::Select).object(1).byte(1);
        t.op(DoorOp::Gesture).pointIn(1, 6, 6).pointIn(1, 30, 20).byte(0).byte(0);
        t.op(DoorOp::Nudge).byte(1).small(1).small(0);
        t.op(DoorOp::Gesture).pointIn(1, 0, 0).pointIn(1, 40, 40).byte(0).byte(0);
        t.op(DoorOp::Undo).op(DoorOp::Redo).op(DoorOp::Undo);
        out.push_back({"move", t});
    }
    {
        // One of each kind on the toolbox, some into what is already there.
        DoorTail t;
        for (int kind = 0; kind < 40; ++kind) {
            t.op(DoorOp::Draw).byte(uint8_t(kind));
            if (kind % 3 == 0)
                t.pointIn(kind, 12, 30);
            else
                t.pointAt(int16_t(10 + (kind % 6) * 60), int16_t(10 + (kind / 6) * 40));
            t.byte(uint8_t(40 + kind % 5 * 10)).byte(uint8_t(20 + kind % 3 * 10));
        }
        out.push_back({"draw", t});
    }
    {
        // Pages, columns and captions.
        DoorTail t;
        t.op(DoorOp::AddTab).object(0).rawText("Page");
        t.op(DoorOp::AddColumn).object(0).word(11).byte(80);
        t.op(DoorOp::AddItem).object(2);
        t.op(DoorOp::SetCaption).object(3).word(7);
        t.op(DoorOp::Typing).object(4).byte(3).byte('a').byte('b').byte(8);
        t.op(DoorOp::ShowPanelPage).object(0).byte(1);
        t.op(DoorOp::Undo).op(DoorOp::Undo);
        out.push_back({"items", t});
    }
    {
        // The properties panel: names, forms, texts, boxes, flags, locks,
        // fonts and pictures.
        DoorTail t;
        t.op(DoorOp::ObjectProperties).object(2).byte(1).byte(3).object(2).byte('x');
        t.op(DoorOp::ObjectProperties).object(3).byte(2 | 4 | 8).word(1).small(10).small(-5).small(4).small(0);
        t.op(DoorOp::WindowProperties).window(0).byte(1 | 2).rawText("Main").rawText("The main window");
        t.op(DoorOp::SetFlags).object(4).byte(1);
        t.op(DoorOp::SetWindowFlags).window(0).byte(2);
        t.op(DoorOp::SetLock).object(5).byte(1);
        t.op(DoorOp::SetFont).object(6).byte(1).byte(12).byte(1);
        t.op(DoorOp::SetImage).object(0).byte(0);
        t.op(DoorOp::SetImage).object(1).byte(1);
        out.push_back({"properties", t});
    }
    {
        // The Edit menu.
        DoorTail t;
        t.op(DoorOp::SelectAll).op(DoorOp::Copy).op(DoorOp::Paste).byte(0).byte(1);
        t.op(DoorOp::Select).object(3).byte(1).op(DoorOp::Cut).op(DoorOp::Paste).byte(1).byte(0);
        t.op(DoorOp::Select).object(0).byte(0).op(DoorOp::LockSelection).byte(1).op(DoorOp::Delete);
        t.op(DoorOp::Undo).op(DoorOp::Undo).op(DoorOp::Redo);
        out.push_back({"edit", t});
    }
    {
        // More windows, options, and lines of the file pasted.
        DoorTail t;
        t.op(DoorOp::AddWindow).rawText("Second").byte(100).byte(80);
        t.op(DoorOp::Draw).byte(0).pointAt(20, 20).byte(80).byte(24);
        t.op(DoorOp::SetCurrentWindow).window(0);
        t.op(DoorOp::SetOptions).byte(1 | 4 | 8);
        t.op(DoorOp::Paste).byte(2).byte(1).byte(10).byte(6);
        t.op(DoorOp::RevealObject).object(7);
        t.op(DoorOp::ApplyFont).byte(2).byte(9).byte(2);
        out.push_back({"windows", t});
    }
    {
        // The drag of a handle and a rubber band, in the MDI layout.
        DoorTail t(1);
        t.op(DoorOp::Select).object(2).byte(1);
        t.op(DoorOp::Gesture).pointIn(2, 4, 4).pointIn(2, 20, 30).byte(0).byte(0);
        t.op(DoorOp::Gesture).pointAt(1, 1).pointAt(300, 200).byte(2).byte(0);
        t.op(DoorOp::Nudge).byte(2).small(1).small(1);
        t.op(DoorOp::Delete).op(DoorOp::Undo);
        out.push_back({"mdi", t});
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_door_seeds OUTPUT_FOLDER FILE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::vector<Tail> all = tails();
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "fuzz_door_seeds: cannot read %s\n", argv[i]);
            return 1;
        }
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string stem = fs::path(argv[i]).parent_path().filename().string() + "-" + fs::path(argv[i]).stem().string();
        for (const Tail& t : all) {
            std::ofstream out(folder / (stem + "-" + t.name), std::ios::binary | std::ios::trunc);
            const std::string bytes = fw::fuzz::doorInput(file, t.tail);
            out.write(bytes.data(), std::streamsize(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "fuzz_door_seeds: cannot write into %s\n", folder.c_str());
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d seeds in %s\n", written, folder.c_str());
    return 0;
}
